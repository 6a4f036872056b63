// Sound packs, directories and streaming frames for the pack and stream tests.
#include "pack_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "lib/sound/streaming.h"
#include "platform/bytes.h"

namespace soundtest {
namespace {

// Full paths of the directories MakeProgramDirectory has made; PackTest::TearDown removes each
// with everything in it and empties the list, so nothing carries over into the next test.
std::vector<std::string> gDirectories;

}  // namespace

// The 18 bytes are, all little-endian: format tag 1, channels, rate, bytes per second, block
// align, bits and a zero extra-size field. For example, 2 channels of 16 bits at 22050 Hz give a
// block align of 4 and 88200 bytes per second.
std::vector<std::uint8_t> PcmRecord(const WaveLayout& layout) {
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(layout.channels * layout.bits / 8);
    std::vector<std::uint8_t> record;
    platform::AppendLe16(record, 1);
    platform::AppendLe16(record, layout.channels);
    platform::AppendLe32(record, layout.rate);
    platform::AppendLe32(record, layout.rate * blockAlign);
    platform::AppendLe16(record, blockAlign);
    platform::AppendLe16(record, layout.bits);
    platform::AppendLe16(record, 0);
    return record;
}

std::vector<std::uint8_t> SampleBytes(const WaveLayout& layout,
                                      const std::vector<std::int16_t>& samples) {
    // The WAVE file's data chunk is what MakeWave puts behind its 44 bytes.
    const std::vector<std::uint8_t> file = MakeWave(layout, samples);
    return std::vector<std::uint8_t>(file.begin() + 44, file.end());
}

// Record and data are written as given, with no check against each other, so tests can forge
// members. With "A.WAV", an 18-byte record and 100 data bytes the member is 4+5+1+4+18+100 = 132
// bytes, and HeadSize sits at offsets 10 to 13.
std::vector<std::uint8_t> RawPackMember(const std::string& name,
                                        const std::vector<std::uint8_t>& record,
                                        const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    platform::AppendLe32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), name.begin(), name.end());
    // resize adds one value-initialised byte, which is the terminator the pack walk looks for.
    out.resize(out.size() + 1);  // the name's 0 byte
    platform::AppendLe32(out, static_cast<std::uint32_t>(record.size()));
    out.insert(out.end(), record.begin(), record.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> PackMember(const std::string& name, const WaveLayout& layout,
                                     const std::vector<std::int16_t>& samples) {
    return RawPackMember(name, PcmRecord(layout), SampleBytes(layout, samples));
}

// The process id keeps directories of test processes that run at once apart: process 4321 with
// "se" gives "d4321_se". The name returned is relative, for joining with the other helpers here.
std::string MakeProgramDirectory(const std::string& name) {
    const std::string unique = "d" + std::to_string(getpid()) + "_" + name;
    std::filesystem::create_directories(ProgramDirectory() + unique);
    gDirectories.push_back(ProgramDirectory() + unique);
    return unique;
}

// The temporary stream is closed at the end of the statement, so the file is complete once the
// call returns. An existing file is truncated, and a failure to open is not reported.
void WriteFileAt(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(ProgramDirectory() + relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A missing file reads as an empty vector.
std::vector<std::uint8_t> ReadProgramFile(const std::string& relative) {
    std::ifstream in(ProgramDirectory() + relative, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Samples are interleaved, frames × channels of them. Each is the top 16 bits of a 32-bit mix of
// index and seed: for index 0 with seed 1, 2654476264 >> 16 = 40504, which becomes -25032 as
// int16.
std::vector<std::int16_t> Pattern(int frames, int channels, int seed) {
    std::vector<std::int16_t> out;
    out.reserve(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames * channels; ++i) {
        const std::uint32_t mixed = (static_cast<std::uint32_t>(i) + 1u) * 2654435761u +
                                    static_cast<std::uint32_t>(seed) * 40503u;
        out.push_back(static_cast<std::int16_t>(mixed >> 16));
    }
    return out;
}

// The base class tears down first, then the directories are removed.
void PackTest::TearDown() {
    SoundTest::TearDown();
    for (const std::string& path : gDirectories) std::filesystem::remove_all(path);
    gDirectories.clear();
}

// Each frame is one vertical blank of Advance followed by one Streaming call, in that order.
void PackTest::StreamFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Advance(1);
        ymSound::Streaming();
    }
}

}  // namespace soundtest
