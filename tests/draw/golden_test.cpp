// The library's software copies and vector drawing against stored pictures
// (tests/golden/):
// one table row per drawing and depth, each drawn by the real code on a
// 48 x 32 headless screen over the same checkered background. A new row
// fails until its picture is looked at and adopted (see support/golden.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/draw/shapes.h"
#include "platform/gdi/bitmap.h"
#include "support/golden.h"
#include "support/headless_app.h"

namespace {

using ymDraw::backSurface;

constexpr int kScreenW = 48, kScreenH = 32;
constexpr int kSpriteW = 16, kSpriteH = 12;

// 0xRRGGBB as the device contexts' 0x00BBGGRR.
std::uint32_t Colorref(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// Light checks of 4 x 4 pixels, so copies, holes and tints stand out.
void PaintBackground() {
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            const bool light = (x / 4 + y / 4) % 2 == 0;
            platform::gdi::SetPixel(backSurface, x, y, Colorref(light ? 0xD8E0E8 : 0xA0B0C0));
        }
    }
}

// A 16 x 12 object in colour ramps (red grows to the right, green
// downwards) with black, the colour key, in a corner triangle and a hole
// right of the middle: no two mirror images of it look alike.
int MakeSprite() {
    const int slot = ymDraw::CreateObject(kSpriteW, kSpriteH, 0);
    for (int y = 0; y < kSpriteH; ++y) {
        for (int x = 0; x < kSpriteW; ++x) {
            const bool key = x + y < 4 || (x >= 10 && x < 13 && y >= 4 && y < 8);
            const std::uint32_t rgb =
                key ? 0 : ((0x30 + x * 13) << 16) | ((0x20 + y * 18) << 8) | 0x90;
            platform::gdi::SetPixel(ymDraw::ImageObjects[slot].surface, x, y, Colorref(rgb));
        }
    }
    return slot;
}

void KeyedAcrossTheClipEdge(int sprite) {
    ymDraw::SetClipWindow(4, 4, 44, 28);
    ymDraw::Draw(-2, -1, sprite, 0, 0, kSpriteW, kSpriteH);  // over its top-left corner
    ymDraw::Draw(34, 21, sprite, 0, 0, kSpriteW, kSpriteH);  // over its bottom-right corner
}

void Opaque(int sprite) {
    ymDraw::DrawOpaque(4, 4, sprite, 0, 0, kSpriteW, kSpriteH);
    ymDraw::DrawOpaque(26, 14, sprite, 4, 2, 14, 10);  // a part of it
}

// Modes 0 to 3 (as it is, left-right, upside down, both) in a 2 x 2 grid.
// Works on 16-bit screens only: the 32-bit picture shows the background untouched.
void Mirror(int sprite) {
    for (int mode = 0; mode < 4; ++mode) {
        ymDraw::DrawMirror(4 + mode % 2 * 24, 3 + mode / 2 * 15, mode, sprite, 0, 0, kSpriteW,
                           kSpriteH);
    }
}

// Works on 16-bit screens only: the 32-bit pictures show the background untouched.
void Tint(int) {
    ymDraw::Tint(6, 4, 30, 20, 0);         // half as bright
    ymDraw::Tint(24, 12, 60, 40, 0xF800);  // half as bright and half of red, past the screen
}

// One-pixel lines in every direction, leaving their end points out, cut at
// the screen's edges; a 2- and a 5-pixel pen with their round ends.
void Lines(int) {
    const int red = static_cast<int>(Colorref(0xC00000));
    for (const auto& end : {std::pair{46, 2}, std::pair{46, 16}, std::pair{46, 31},
                            std::pair{30, 31}, std::pair{24, -6}, std::pair{-4, 20}}) {
        ymDraw::DrawLine(20, 12, end.first, end.second, red, 1);
    }
    ymDraw::DrawLine(3, 27, 16, 20, static_cast<int>(Colorref(0x0040C0)), 2);
    ymDraw::DrawLine(30, 26, 50, 22, static_cast<int>(Colorref(0x008000)), 5);
}

// The three fill styles on 14-pixel squares: outline only, the diagonal
// cross over a yellow background, the cross with see-through gaps; the
// hatch is aligned to the screen, not to the squares.
void Polygons(int) {
    for (int style = 0; style <= 2; ++style) {
        const int x = 2 + style * 16, y = 3 + style * 2;
        const platform::POINT square[] = {{x, y}, {x + 13, y}, {x + 13, y + 13}, {x, y + 13}};
        ymDraw::DrawPolygon(square, 4, static_cast<int>(Colorref(0x2020A0)),
                            static_cast<int>(Colorref(0xF0E040)), 1, style);
    }
    // A star in one stroke: its middle stays open by the alternate rule.
    const platform::POINT star[] = {{24, 19}, {30, 31}, {15, 23}, {33, 23}, {18, 31}};
    ymDraw::DrawPolygon(star, 5, static_cast<int>(Colorref(0xA00000)),
                        static_cast<int>(Colorref(0xFFFFFF)), 1, 1);
}

// A filled rectangle with a one-pixel border (width 0) and one with a
// 3-pixel border, two joined Bézier curves, and an inverted band.
void RectanglesCurvesInverting(int) {
    ymDraw::DrawRect(2, 2, 14, 12, static_cast<int>(Colorref(0x80E080)),
                     static_cast<int>(Colorref(0x004000)), 0);
    ymDraw::DrawRect(18, 3, 30, 13, static_cast<int>(Colorref(0xE08080)),
                     static_cast<int>(Colorref(0x400000)), 3);
    const platform::POINT curve[] = {{2, 30},  {8, 14},  {20, 14}, {24, 24},
                                     {28, 34}, {40, 30}, {46, 16}};
    ymDraw::DrawBezier(curve, 7, static_cast<int>(Colorref(0x6000A0)), 1);
    ymDraw::InvertRect(34, 2, 46, 12);
}

struct GoldenCase {
    const char* name;  // the picture is tests/golden/NAME.bmp
    int depth;
    void (*draw)(int sprite);
};

const GoldenCase kGoldens[] = {
    {"blit_keyed_clip_16", 16, KeyedAcrossTheClipEdge},
    {"blit_keyed_clip_32", 32, KeyedAcrossTheClipEdge},
    {"blit_opaque_16", 16, Opaque},
    {"blit_opaque_32", 32, Opaque},
    {"mirror_16", 16, Mirror},
    {"mirror_32", 32, Mirror},
    {"tint_16", 16, Tint},
    {"tint_32", 32, Tint},
    {"shapes_lines_16", 16, Lines},
    {"shapes_lines_32", 32, Lines},
    {"shapes_polygons_16", 16, Polygons},
    {"shapes_polygons_32", 32, Polygons},
    {"shapes_rects_curves_invert_16", 16, RectanglesCurvesInverting},
    {"shapes_rects_curves_invert_32", 32, RectanglesCurvesInverting},
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, MatchesItsStoredPicture) {
    const GoldenCase& c = GetParam();
    setenv("YM_DISPLAY_DEPTH", std::to_string(c.depth).c_str(), 1);
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(kScreenW, kScreenH, 0), 1);
    ASSERT_EQ(backSurface->format.bitsPerPixel, c.depth);
    PaintBackground();
    c.draw(MakeSprite());
    EXPECT_TRUE(test::MatchesGolden(c.name, *backSurface));
}

INSTANTIATE_TEST_SUITE_P(Draw, Golden, ::testing::ValuesIn(kGoldens),
                         [](const ::testing::TestParamInfo<GoldenCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
