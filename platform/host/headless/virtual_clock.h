// The headless host's clock. Time moves only when the display waits for a
// vertical blank (one refresh of a 60 Hz display), when a busy wait spins,
// or when an idle program waits for scripted input. Nothing here sleeps.
#pragma once

#include <cstdint>

namespace platform::headless {

inline constexpr int kRefreshRate = 60;

// The wrapping millisecond counter; starts at YM_CLOCK_START (default 0).
std::uint32_t Now();
// Seconds since 1970: YM_TIME (default 0) plus the virtual time elapsed.
std::int64_t CalendarTime();

// Vertical blanks seen so far: the frame number of the input script.
std::uint64_t Refreshes();
// Moves the clock to the next vertical blank.
void AdvanceOneRefresh();
// Moves the clock by whole milliseconds (busy waits).
void AdvanceMs(std::uint32_t ms);

// Called after every move of the clock with the old and new counter values;
// the headless audio device renders the time in between. One listener per slot.
using TimeListener = void (*)(std::uint32_t fromMs, std::uint32_t toMs);
void SetTimeListener(int slot, TimeListener listener);
inline constexpr int kTimeListenerSlots = 4;

}  // namespace platform::headless
