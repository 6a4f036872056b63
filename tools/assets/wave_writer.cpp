// RIFF layout: "RIFF" size "WAVE", a 16-byte "fmt " chunk, then "data".
#include "tools/assets/wave_writer.h"

#include <fstream>

#include "platform/bytes.h"

namespace assets {

namespace {

using platform::AppendLe16;
using platform::AppendLe32;

// Copies only the four characters of the tag; the array parameter takes a string literal whole,
// and its terminating zero is left out.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWave(const std::string& path, const std::vector<int16_t>& samples, uint32_t sampleRate) {
    constexpr uint32_t kChannels = 1;
    constexpr uint32_t kBytesPerSample = 2;
    // Two bytes per sample: 1000 samples give 2000 data bytes.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * kBytesPerSample;

    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk's header and
    // body (8 + 16) and the data chunk's header and samples; for 1000 samples, 4 + 24 + 2008 =
    // 2036.
    AppendLe32(out, 4 + (8 + 16) + (8 + dataSize));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    AppendLe32(out, 16);
    AppendLe16(out, 1);  // PCM
    AppendLe16(out, kChannels);
    AppendLe32(out, sampleRate);
    // At 22050 Hz this is 22050 × 1 × 2 = 44100.
    AppendLe32(out, sampleRate * kChannels * kBytesPerSample);  // bytes per second
    AppendLe16(out, kChannels * kBytesPerSample);               // block align
    AppendLe16(out, 16);                                        // bits per sample
    PutTag(out, "data");
    AppendLe32(out, dataSize);
    // Each sample goes out as its two's-complement bits, low byte first.
    for (int16_t s : samples) AppendLe16(out, static_cast<uint16_t>(s));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The stream tests false after a failed open or write, so either one returns false.
    return static_cast<bool>(file);
}

}  // namespace assets
