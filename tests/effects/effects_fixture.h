// Set-up for the effect tests: a headless screen at a chosen depth, objects
// filled from a function, and pixel values made from 5-bit or full channels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "draw/draw_fixture.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "platform/display/pixel_format.h"

namespace test {

using PixelFunction = std::function<std::uint32_t(int x, int y)>;

// Opens the headless window and a w × h screen on a desktop of `depth` bits
// (15, 16, 24 or 32), surfaces in system memory.
inline void OpenScreenAtDepth(int depth, int w, int h) {
    setenv("YM_DISPLAY_DEPTH", std::to_string(depth).c_str(), 1);
    OpenWindow();
    ASSERT_EQ(ymDraw::Screen(w, h, 0), 1);
}

inline void Paint(platform::display::Surface* s, const PixelFunction& pixel) {
    for (int y = 0; y < s->height; ++y) {
        for (int x = 0; x < s->width; ++x) SetPixelValue(s, x, y, pixel(x, y));
    }
}

// A new w × h image object whose pixel (x, y) is pixel(x, y).
inline int MakeObject(int w, int h, const PixelFunction& pixel) {
    const int slot = ymDraw::CreateObject(w, h, 0);
    EXPECT_NE(slot, 0);
    Paint(ymDraw::ImageObjects[slot].surface, pixel);
    return slot;
}

inline void PaintBack(const PixelFunction& pixel) {
    Paint(ymDraw::backSurface, pixel);
}

inline std::uint32_t Back(int x, int y) {
    return Pixel(ymDraw::backSurface, x, y);
}

// The screen's pixel of three 5-bit channels, and of three full channels.
inline std::uint32_t Five(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const ymDraw::PixelFormatInfo& f = ymDraw::ScreenPixelFormat;
    return (r << f.redShift5) | (g << f.greenShift5) | (b << f.blueShift5);
}
inline std::uint32_t Full(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const ymDraw::PixelFormatInfo& f = ymDraw::ScreenPixelFormat;
    return (r << f.redShift) | (g << f.greenShift) | (b << f.blueShift);
}

// The screen's pixel of a 0xRRGGBB colour, converted as the device contexts
// convert colours.
inline std::uint32_t PixelOfRgb(std::uint32_t rgb) {
    const std::uint32_t colorref = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return platform::display::PixelFromColor(ymDraw::backSurface->format, colorref);
}

// A fixed-seed pseudo-random pixel value for the screen's format, never 0
// unless `allowZero`.
inline std::uint32_t RandomPixel(std::uint32_t& seed, bool allowZero = true) {
    for (;;) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint32_t v =
            (seed >> 8) & (ymDraw::ScreenPixelFormat.redMask | ymDraw::ScreenPixelFormat.greenMask |
                           ymDraw::ScreenPixelFormat.blueMask);
        if (v != 0 || allowZero) return v;
    }
}

}  // namespace test
