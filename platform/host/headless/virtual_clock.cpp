#include "platform/host/headless/virtual_clock.h"

#include <cstdlib>

namespace platform::headless {
namespace {

struct Clock {
    std::uint32_t start = 0;
    std::int64_t calendarStart = 0;
    std::uint64_t refreshes = 0;
    std::uint64_t extraMs = 0;  // busy-wait milliseconds, outside the refresh grid
    TimeListener listeners[kTimeListenerSlots] = {};
};

std::int64_t EnvNumber(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoll(value, nullptr, 10) : 0;
}

Clock& TheClock() {
    static Clock clock = [] {
        Clock c;
        c.start = static_cast<std::uint32_t>(EnvNumber("YM_CLOCK_START"));
        c.calendarStart = EnvNumber("YM_TIME");
        return c;
    }();
    return clock;
}

// Milliseconds since the start: whole refreshes at 1000/60 ms each, rounded
// down, plus the busy-wait milliseconds.
std::uint64_t ElapsedMs() {
    const Clock& c = TheClock();
    return c.refreshes * 1000 / kRefreshRate + c.extraMs;
}

void Notify(std::uint32_t from) {
    const std::uint32_t to = Now();
    if (to == from) return;
    for (TimeListener listener : TheClock().listeners) {
        if (listener != nullptr) listener(from, to);
    }
}

}  // namespace

std::uint32_t Now() {
    return TheClock().start + static_cast<std::uint32_t>(ElapsedMs());
}

std::int64_t CalendarTime() {
    return TheClock().calendarStart + static_cast<std::int64_t>(ElapsedMs() / 1000);
}

std::uint64_t Refreshes() {
    return TheClock().refreshes;
}

void AdvanceOneRefresh() {
    const std::uint32_t from = Now();
    ++TheClock().refreshes;
    Notify(from);
}

void AdvanceMs(std::uint32_t ms) {
    const std::uint32_t from = Now();
    TheClock().extraMs += ms;
    Notify(from);
}

void SetTimeListener(int slot, TimeListener listener) {
    if (slot >= 0 && slot < kTimeListenerSlots) TheClock().listeners[slot] = listener;
}

}  // namespace platform::headless
