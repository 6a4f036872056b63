// The host edge of the joystick: which pads are plugged in, and what one of
// them reads now. One instance per backend, in the backend's row
// (host/host.h); the bookkeeping above it (joystick numbers, hot-plugging,
// reading flags, dead zone) lives once, in platform/joystick/joystick.cpp.
#pragma once

#include <cstdint>

namespace platform::joystick {

// One pad's state as the multimedia joystick reports it.
struct PadReading {
    // Stick position, 0 (left, up) to 65535 (right, down); a pad at rest
    // reads about 32767 on both axes.
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    // Bit n - 1 set while button n is down (buttons 1 to 32).
    std::uint32_t buttons = 0;
};

// The most pads the host keeps track of at once; only two get numbers.
inline constexpr int kMaxPads = 8;

struct JoystickEdge {
    // Called by the shared reading before every reading, on the main thread.
    // Brings the host's view up to date (a pad plugged in since the last call
    // is taken up, a pulled one is let go) and writes the ids of the pads
    // plugged in now, oldest first, at most `capacity` (kMaxPads). An id
    // names one pad from plugging to pulling and is never given to another.
    // Returns the number written; 0 when the host has no joystick service.
    int (*listPads)(std::uint32_t* ids, int capacity);
    // Called right after listPads, main thread: the pad's state now. Returns
    // false when no pad with this id is plugged in.
    bool (*readPad)(std::uint32_t id, PadReading* reading);
};

}  // namespace platform::joystick
