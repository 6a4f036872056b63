// Writing one chunk into a stream's ring buffer: a span the lock splits in
// two where it runs past the buffer's end, filled from the pack file or with
// silence.
#pragma once

#include <cstdint>

#include "lib/sound/sound_pack_format.h"
#include "platform/audio/sound_service.h"

namespace ymSound {

// Reads `n` bytes from the pack input's current offset straight into the
// ring at `position` (no chunk is held in between). False when the lock or
// the read fails.
bool ReadChunkIntoRing(platform::audio::SoundBuffer* ring, std::uint32_t position, std::uint32_t n,
                       SoundPackInput& input);

// Writes `n` bytes of `silence` into the ring at `position`.
bool SilenceIntoRing(platform::audio::SoundBuffer* ring, std::uint32_t position, std::uint32_t n,
                     std::uint8_t silence);

}  // namespace ymSound
