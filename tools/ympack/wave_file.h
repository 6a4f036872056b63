// The RIFF WAVE layout ympack writes a sound pack member in.
#pragma once

#include <cstdint>
#include <vector>

namespace ympack {

// The bytes of a WAVE file that come before its samples: "RIFF" and its
// size, "WAVE", a "fmt " chunk holding exactly the `headSize`-byte format
// record (with a pad byte when that is odd) and the header of a "data" chunk
// of `dataSize` bytes. The samples follow, and a 0 pad byte when `dataSize`
// is odd. Empty when the whole file would be larger than a RIFF size can
// say (4 GiB).
std::vector<std::uint8_t> WaveFileStart(const std::uint8_t* record, std::uint32_t headSize,
                                        std::uint32_t dataSize);

}  // namespace ympack
