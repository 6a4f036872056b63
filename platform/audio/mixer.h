// The mixer: every playing buffer resampled, scaled and summed into 16-bit
// output frames, together with the sources that render their own frames (a
// synthesiser, say). Shared by both hosts; the host edge only pulls from it.
#pragma once

#include <cstdint>

namespace platform::audio {

// Renders `frames` output frames (interleaved when the output is stereo) at
// the output rate and advances every playing buffer. Takes the pool mutex;
// called by the output device (SDL's audio thread, or the headless clock).
void RenderOutput(std::int16_t* out, int frames);

// A source that is not a buffer: it renders `frames` frames at the output's
// rate (Hz) and channel count straight into the mix, adding to `mix`
// (interleaved floats in 16-bit sample units, clipped once with everything
// else). Called by RenderOutput with the pool mutex held, so on the output's
// thread: it may touch only its own state and must not block.
using MixSource = void (*)(float* mix, int frames, std::uint32_t rate, int channels, void* context);

inline constexpr int kMixSourceSlots = 4;

// Adds a source to every later mix. Returns its handle, or -1 when all
// kMixSourceSlots are taken. Takes the pool mutex.
int AddMixSource(MixSource source, void* context);
// Once this returns the source is never called again. Takes the pool mutex.
void RemoveMixSource(int handle);

}  // namespace platform::audio
