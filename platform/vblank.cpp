#include "platform/vblank.h"

#include <SDL.h>

#include "platform/host/headless/virtual_clock.h"
#include "platform/host/host.h"

namespace platform {
namespace {

// The SDL host's pacing on the clock at the display's refresh rate.
void WaitForRefreshTick() {
    static Uint64 next = 0;
    int hz = 60;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / static_cast<Uint64>(hz);
    Uint64 now = SDL_GetPerformanceCounter();
    if (next == 0 || now > next + period) next = now;  // start, or fell far behind
    next += period;
    while ((now = SDL_GetPerformanceCounter()) < next) {
        const Uint64 leftMs = (next - now) * 1000 / frequency;
        if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
    }
}

}  // namespace

void WaitForVerticalBlank() {
    if (host::IsHeadless()) {
        headless::AdvanceOneRefresh();
    } else {
        WaitForRefreshTick();
    }
}

}  // namespace platform
