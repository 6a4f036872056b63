// The SDL display edge: the primary surface goes into a streaming texture
// shown by a renderer with vsync. Where vsync is not honoured (Xvfb, some
// drivers) the vertical-blank wait paces on the clock at the display's
// refresh rate instead.
#include <SDL.h>

#include <cstdio>

#include "platform/display/surface.h"

#include "platform/host/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

struct SdlDisplay {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    display::PixelFormat format{};
    // Pacing: the next refresh on the performance counter, and whether the
    // renderer's present has been seen to block for the refresh.
    Uint64 nextTick = 0;
    int slowPresents = 0;
    int measuredPresents = 0;
    bool vsyncHonoured = false;
};

SdlDisplay gSdlDisplay;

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
    if (gSdlDisplay.texture != nullptr) SDL_DestroyTexture(gSdlDisplay.texture);
    if (gSdlDisplay.renderer != nullptr) SDL_DestroyRenderer(gSdlDisplay.renderer);
    gSdlDisplay = SdlDisplay{};
}

// The streaming texture the frames go into, for the renderer in use.
bool MakeTexture() {
    gSdlDisplay.texture =
        SDL_CreateTexture(gSdlDisplay.renderer, TextureFormat(gSdlDisplay.format),
                          SDL_TEXTUREACCESS_STREAMING, gSdlDisplay.width, gSdlDisplay.height);
    if (gSdlDisplay.texture == nullptr) {
        std::fprintf(stderr, "quorvel: no texture for the frames: %s\n", SDL_GetError());
        return false;
    }
    // A scaled window shows every pixel as a square of whole pixels.
    SDL_SetTextureScaleMode(gSdlDisplay.texture, SDL_ScaleModeNearest);
    return true;
}

bool Open(int width, int height, const display::PixelFormat& format) {
    Close();
    SDL_Window* window = TheWindow();
    if (window == nullptr) return false;
    gSdlDisplay.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (gSdlDisplay.renderer == nullptr) {
        std::fprintf(stderr, "quorvel: no renderer for the window: %s\n", SDL_GetError());
        return false;
    }
    gSdlDisplay.width = width;
    gSdlDisplay.height = height;
    gSdlDisplay.format = format;
    if (!MakeTexture()) {
        Close();
        return false;
    }
    return true;
}

void WaitVerticalBlank() {
    // With vsync working the present that follows waits for the blank.
    if (gSdlDisplay.vsyncHonoured) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = RefreshPeriod();
    Uint64 now = SDL_GetPerformanceCounter();
    if (gSdlDisplay.nextTick == 0 || now > gSdlDisplay.nextTick + period)
        gSdlDisplay.nextTick = now;
    gSdlDisplay.nextTick += period;
    while ((now = SDL_GetPerformanceCounter()) < gSdlDisplay.nextTick) {
        const Uint64 leftMs = (gSdlDisplay.nextTick - now) * 1000 / frequency;
        if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
    }
}

void Show(const display::Surface& frame) {
    if (gSdlDisplay.texture == nullptr) return;
    SDL_UpdateTexture(gSdlDisplay.texture, nullptr, frame.pixels, frame.pitch);
    SDL_RenderClear(gSdlDisplay.renderer);
    const int scale = WindowScale();
    const SDL_Rect shown{0, 0, gSdlDisplay.width * scale, gSdlDisplay.height * scale};
    SDL_RenderCopy(gSdlDisplay.renderer, gSdlDisplay.texture, nullptr, &shown);
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(gSdlDisplay.renderer);
    // Over the first frames, find out whether the present blocks for the
    // refresh (a quarter of a period or more, most of the time).
    if (gSdlDisplay.measuredPresents < 60) {
        if (SDL_GetPerformanceCounter() - before > RefreshPeriod() / 4) ++gSdlDisplay.slowPresents;
        if (++gSdlDisplay.measuredPresents == 60)
            gSdlDisplay.vsyncHonoured = gSdlDisplay.slowPresents > 45;
    }
}

}  // namespace

void RendererReset(bool deviceLost) {
    if (gSdlDisplay.renderer == nullptr) return;
    display::LoseVideoSurfaces();
    // A reset device takes its textures with it: the frames need a new one.
    // Until it exists frames are not shown (Show checks).
    if (deviceLost) {
        if (gSdlDisplay.texture != nullptr) SDL_DestroyTexture(gSdlDisplay.texture);
        gSdlDisplay.texture = nullptr;
        MakeTexture();
    }
}

const display::DisplayEdge kDisplayEdge = {
    .open = Open,
    .close = Close,
    .waitVerticalBlank = WaitVerticalBlank,
    .show = Show,
};

}  // namespace platform::sdl
