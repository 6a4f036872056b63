// Shared set-up for the text tests that run on the real screen: the
// headless window and display, whole-surface reads and fills, and colours as
// the back surface's pixel values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "lib/draw/screen.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"
#include "platform/display/surface.h"
#include "platform/gdi/text_dc.h"
#include "support/headless_app.h"

namespace test {

// The game's window and a 400 × 400 display at the given depth; set-up
// builds the font list.
inline void StartScreen(const char* depth = "16") {
    setenv("YM_DISPLAY_DEPTH", depth, 1);
    OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    ASSERT_NE(ymDraw::TextContext.description, nullptr) << "set-up builds the font list";
}

// A copy of a surface's pixels, row by row (pitch dropped).
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> values;
    std::uint32_t At(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Pixels&) const = default;
};

inline Pixels Read(platform::display::Surface* s) {
    namespace dd = platform::display;
    Pixels p;
    std::uint8_t* row = nullptr;
    int pitch = 0;
    EXPECT_EQ(dd::Lock(s, &row, &pitch), dd::DD_OK);
    if (row == nullptr) return p;
    p.width = s->width;
    p.height = s->height;
    const int bytes = s->format.bytesPerPixel;
    for (int y = 0; y < s->height; ++y) {
        for (int x = 0; x < s->width; ++x) {
            p.values.push_back(
                dd::LoadPixel(row + static_cast<std::ptrdiff_t>(y) * pitch + x * bytes, bytes));
        }
    }
    dd::Unlock(s);
    return p;
}

inline void Fill(platform::display::Surface* s, std::uint32_t value) {
    namespace dd = platform::display;
    std::uint8_t* row = nullptr;
    int pitch = 0;
    ASSERT_EQ(dd::Lock(s, &row, &pitch), dd::DD_OK);
    const int bytes = s->format.bytesPerPixel;
    for (int y = 0; y < s->height; ++y) {
        for (int x = 0; x < s->width; ++x)
            dd::StorePixel(row + static_cast<std::ptrdiff_t>(y) * pitch + x * bytes, bytes, value);
    }
    dd::Unlock(s);
}

// A 0x00BBGGRR colour as the back surface's pixel value.
inline std::uint32_t Pixel(platform::COLORREF color) {
    return platform::display::PixelFromColor(ymDraw::backSurface->format, color);
}

}  // namespace test
