// The host edge of the sound service: open and close the output device, and
// wait for output time to pass. The device pulls mixed frames through
// RenderOutput (mixer.h). One instance per backend, in the backend's row
// (host/host.h).
#pragma once

#include <cstdint>

namespace platform::audio {

struct AudioEdge {
    // Opens the output for 16-bit frames at `rate` Hz with `channels` (1 or
    // 2). Returns false when the host has no sound output. Called with the
    // pool mutex not held: the device's callback takes it.
    bool (*open)(std::uint32_t rate, int channels);
    void (*close)();
    // Lets `ms` milliseconds of output play (a real sleep on SDL, virtual
    // time in the headless host).
    void (*waitMs)(std::uint32_t ms);
};

}  // namespace platform::audio
