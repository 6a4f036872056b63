// The host edge of the clock: the millisecond counter, the calendar and the
// step of a busy wait. One instance per backend, in the backend's row
// (host/host.h); the headless one is virtual and moves only when told.
#pragma once

#include <cstdint>

namespace platform::host {

struct ClockEdge {
    std::uint32_t (*ticks)();        // wrapping millisecond counter
    std::int64_t (*calendarTime)();  // seconds since 1970
    void (*idle)();                  // one step of a busy wait
};

}  // namespace platform::host
