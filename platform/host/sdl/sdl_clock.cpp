// The SDL clock edge: SDL's millisecond ticks and the real calendar.
#include <ctime>

#include "platform/host/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

std::uint32_t Ticks() {
    return SDL_GetTicks();
}

std::int64_t Calendar() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

void Idle() {
    SDL_Delay(0);
}

}  // namespace

const host::ClockEdge kClockEdge = {.ticks = Ticks, .calendarTime = Calendar, .idle = Idle};

}  // namespace platform::sdl
