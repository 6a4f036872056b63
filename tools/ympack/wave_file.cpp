// Writing the chunks of a WAVE file around one format record.
#include "tools/ympack/wave_file.h"

#include "platform/bytes.h"

namespace ympack {
namespace {

constexpr std::uint64_t kChunkHeaderBytes = 8;

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<std::uint8_t> WaveFileStart(const std::uint8_t* record, std::uint32_t headSize,
                                        std::uint32_t dataSize) {
    // Every chunk of odd size is followed by a pad byte the size leaves out.
    const std::uint64_t riffSize = 4 + kChunkHeaderBytes + headSize + (headSize & 1u) +
                                   kChunkHeaderBytes + dataSize + (dataSize & 1u);
    if (riffSize > 0xFFFFFFFFu) return {};
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    platform::AppendLe32(out, static_cast<std::uint32_t>(riffSize));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    platform::AppendLe32(out, headSize);
    out.insert(out.end(), record, record + headSize);
    if ((headSize & 1u) != 0) out.push_back(0);
    PutTag(out, "data");
    platform::AppendLe32(out, dataSize);
    return out;
}

}  // namespace ympack
