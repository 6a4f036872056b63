#include "platform/clock.h"

#include "platform/host/host.h"

namespace platform {

std::uint32_t GetTickCount32() {
    return host::Window().ticks();
}

std::time_t GetCalendarTime() {
    return static_cast<std::time_t>(host::Window().calendarTime());
}

void SpinIdle() {
    host::Window().idle();
}

}  // namespace platform
