#include "platform/host/headless/virtual_clock.h"

#include "platform/host/headless/headless_edges.h"
#include "platform/settings.h"

namespace platform::headless {
namespace {

struct Clock {
    std::uint32_t start = 0;
    std::int64_t calendarStart = 0;
    std::uint64_t refreshes = 0;
    std::uint64_t extraMs = 0;  // busy-wait milliseconds, outside the refresh grid
    TimeListener listeners[kTimeListenerSlots] = {};
};

Clock& TheClock() {
    static Clock clock = [] {
        Clock c;
        c.start = static_cast<std::uint32_t>(settings::Number(settings::Id::ClockStart));
        c.calendarStart = settings::Number(settings::Id::Time);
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

namespace {

std::int64_t Calendar() {
    return CalendarTime();
}

// A busy wait moves time by one millisecond per step, so it ends.
void Idle() {
    AdvanceMs(1);
}

}  // namespace

const host::ClockEdge kClockEdge = {.ticks = Now, .calendarTime = Calendar, .idle = Idle};

}  // namespace platform::headless
