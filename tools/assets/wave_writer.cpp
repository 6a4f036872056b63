// RIFF layout: "RIFF" size "WAVE", a 16-byte "fmt " chunk, then "data".
#include "tools/assets/wave_writer.h"

#include <fstream>

namespace assets {

namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWave(const std::string& path, const std::vector<int16_t>& samples, uint32_t sampleRate) {
    constexpr uint32_t kChannels = 1;
    constexpr uint32_t kBytesPerSample = 2;
    const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * kBytesPerSample;

    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put(out, 4 + (8 + 16) + (8 + dataSize), 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, kChannels, 2);
    Put(out, sampleRate, 4);
    Put(out, sampleRate * kChannels * kBytesPerSample, 4);  // bytes per second
    Put(out, kChannels * kBytesPerSample, 2);               // block align
    Put(out, 16, 2);                                        // bits per sample
    PutTag(out, "data");
    Put(out, dataSize, 4);
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace assets
