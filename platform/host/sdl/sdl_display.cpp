// The SDL display edge: the primary surface goes into a streaming texture
// shown by a renderer with vsync. Where vsync is not honoured (Xvfb, some
// drivers) the vertical-blank wait paces on the clock at the display's
// refresh rate instead.
#include <SDL.h>

#include <cstdio>

#include "platform/display/display_edge.h"
#include "platform/host/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

struct SdlDisplay {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Pacing: the next refresh on the performance counter, and whether the
    // renderer's present has been seen to block for the refresh.
    Uint64 nextTick = 0;
    int slowPresents = 0;
    int measuredPresents = 0;
    bool vsyncHonoured = false;
};

SdlDisplay gDisplay;

Uint32 TextureFormat(const display::PixelFormat& format) {
    switch (format.id) {
        case display::FormatId::Rgb555:
            return SDL_PIXELFORMAT_RGB555;
        case display::FormatId::Rgb888:
            return SDL_PIXELFORMAT_BGR24;  // bytes B, G, R
        case display::FormatId::Xrgb8888:
            return SDL_PIXELFORMAT_RGB888;
        default:
            return SDL_PIXELFORMAT_RGB565;
    }
}

Uint64 RefreshPeriod() {
    int hz = 60;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
    return SDL_GetPerformanceFrequency() / static_cast<Uint64>(hz);
}

void Close() {
    if (gDisplay.texture != nullptr) SDL_DestroyTexture(gDisplay.texture);
    if (gDisplay.renderer != nullptr) SDL_DestroyRenderer(gDisplay.renderer);
    gDisplay = SdlDisplay{};
}

bool Open(int width, int height, const display::PixelFormat& format) {
    Close();
    SDL_Window* window = TheWindow();
    if (window == nullptr) return false;
    gDisplay.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (gDisplay.renderer == nullptr) {
        std::fprintf(stderr, "quorvel: no renderer for the window: %s\n", SDL_GetError());
        return false;
    }
    gDisplay.texture = SDL_CreateTexture(gDisplay.renderer, TextureFormat(format),
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
    if (gDisplay.texture == nullptr) {
        std::fprintf(stderr, "quorvel: no texture for the frames: %s\n", SDL_GetError());
        Close();
        return false;
    }
    gDisplay.width = width;
    gDisplay.height = height;
    return true;
}

void WaitVerticalBlank() {
    // With vsync working the present that follows waits for the blank.
    if (gDisplay.vsyncHonoured) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = RefreshPeriod();
    Uint64 now = SDL_GetPerformanceCounter();
    if (gDisplay.nextTick == 0 || now > gDisplay.nextTick + period) gDisplay.nextTick = now;
    gDisplay.nextTick += period;
    while ((now = SDL_GetPerformanceCounter()) < gDisplay.nextTick) {
        const Uint64 leftMs = (gDisplay.nextTick - now) * 1000 / frequency;
        if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
    }
}

void Show(const display::Surface& frame) {
    if (gDisplay.texture == nullptr) return;
    SDL_UpdateTexture(gDisplay.texture, nullptr, frame.pixels, frame.pitch);
    SDL_RenderClear(gDisplay.renderer);
    SDL_RenderCopy(gDisplay.renderer, gDisplay.texture, nullptr, nullptr);
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(gDisplay.renderer);
    // Over the first frames, find out whether the present blocks for the
    // refresh (a quarter of a period or more, most of the time).
    if (gDisplay.measuredPresents < 60) {
        if (SDL_GetPerformanceCounter() - before > RefreshPeriod() / 4) ++gDisplay.slowPresents;
        if (++gDisplay.measuredPresents == 60) gDisplay.vsyncHonoured = gDisplay.slowPresents > 45;
    }
}

}  // namespace
}  // namespace platform::sdl

namespace platform::display {

const DisplayEdge kSdlDisplay = {sdl::Open, sdl::Close, sdl::WaitVerticalBlank, sdl::Show};

}  // namespace platform::display
