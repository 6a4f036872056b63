// The millisecond counter and calendar time, from the host (virtual in headless).
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Milliseconds since the host started: an unsigned 32-bit count that wraps.
std::uint32_t GetTickCount32();

// Seconds since 1970 (the calendar time seeded into rand()).
std::time_t GetCalendarTime();

// One step of a busy wait on the counter. In the headless host this is where
// virtual time moves, so a spinning delay ends there too.
void SpinIdle();

}  // namespace platform
