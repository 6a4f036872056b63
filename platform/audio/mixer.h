// The mixer: every playing buffer resampled, scaled and summed into 16-bit
// output frames. Shared by both hosts; the host edge only pulls from it.
#pragma once

#include <cstdint>

namespace platform::audio {

// Renders `frames` output frames (interleaved when the output is stereo) at
// the output rate and advances every playing buffer. Takes the pool mutex;
// called by the output device (SDL's audio thread, or the headless clock).
void RenderOutput(std::int16_t* out, int frames);

}  // namespace platform::audio
