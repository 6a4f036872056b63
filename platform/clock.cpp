/*
 * Forwards the tick counter, the calendar time and the busy-wait step to the host's clock edge,
 * changing only the calendar value's type.
 */
#include "platform/clock.h"

#include "platform/host/host.h"

namespace platform {

std::uint32_t GetTickCount32() {
    return host::Clock().ticks();
}

std::time_t GetCalendarTime() {
    return static_cast<std::time_t>(host::Clock().calendarTime());
}

void SpinIdle() {
    host::Clock().idle();
}

}  // namespace platform
