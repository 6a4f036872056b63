// Chunks into a stream's ring buffer through the lock's one or two regions.
#include "lib/sound/stream_ring.h"

#include <cstring>

namespace ymSound {
namespace {

namespace audio = platform::audio;

// Locks the span, lets `fill` write each region in turn (the first region's
// length first, the remainder from the buffer's start), unlocks.
template <typename Fill>
bool FillRing(audio::SoundBuffer* ring, std::uint32_t position, std::uint32_t n, Fill fill) {
    void* first = nullptr;
    void* second = nullptr;
    std::uint32_t firstBytes = 0, secondBytes = 0;
    if (audio::Lock(ring, position, n, &first, &firstBytes, &second, &secondBytes) !=
        audio::DS_OK) {
        return false;
    }
    const bool filled =
        fill(static_cast<std::uint8_t*>(first), firstBytes) &&
        (second == nullptr || fill(static_cast<std::uint8_t*>(second), secondBytes));
    audio::Unlock(ring, first, firstBytes, second, secondBytes);
    return filled;
}

}  // namespace

bool ReadChunkIntoRing(audio::SoundBuffer* ring, std::uint32_t position, std::uint32_t n,
                       SoundPackInput& input) {
    return FillRing(ring, position, n, [&](std::uint8_t* region, std::uint32_t bytes) {
        return platform::ReadSource(input, region, bytes);
    });
}

bool SilenceIntoRing(audio::SoundBuffer* ring, std::uint32_t position, std::uint32_t n,
                     std::uint8_t silence) {
    return FillRing(ring, position, n, [&](std::uint8_t* region, std::uint32_t bytes) {
        std::memset(region, silence, bytes);
        return true;
    });
}

}  // namespace ymSound
