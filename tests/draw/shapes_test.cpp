// Vector drawing on the back surface through its device context, read back
// pixel by pixel, at every display depth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/shapes.h"
#include "lib/text/text.h"
#include "platform/display/blit.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/shape_paint.h"

namespace {

namespace dd = platform::display;
using platform::POINT;
using ymDraw::backSurface;

// Colours are written as 0x00BBGGRR, so red lives in the low byte.
constexpr int kRed = 0x0000FF;  // 0x00BBGGRR
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

// This reads through the device-context helper, in the same colour form that Kept returns, so the
// two compare directly.
std::uint32_t ColorAt(int x, int y) {
    return platform::gdi::GetPixel(backSurface, x, y);
}

// The colour a pixel of the back surface keeps of `color`.
std::uint32_t Kept(int color) {
    // Round-tripping through the back surface's format drops the bits a 15- or 16-bit pixel cannot
    // hold, so expected colours match what is stored at any depth.
    const dd::PixelFormat& f = backSurface->format;
    return dd::ColorFromPixel(f, dd::PixelFromColor(f, static_cast<std::uint32_t>(color)));
}

// At 32 bits nothing is lost: 0x00336699 splits into red 0x99, green 0x66 and blue 0x33.
TEST(Shapes, GetPixelSplitsTheColourIntoRedGreenAndBlue) {
    setenv("YM_DISPLAY_DEPTH", "32", 1);
    test::OpenScreen();
    ymDraw::SetPixel(7, 9, 0x00336699);
    int red = 0, green = 0, blue = 0;
    ymDraw::GetPixel(7, 9, &red, &green, &blue);
    EXPECT_EQ(red, 0x99);
    EXPECT_EQ(green, 0x66);
    EXPECT_EQ(blue, 0x33);
    // Outside the surface the colour is all bits set.
    ymDraw::GetPixel(-1, 0, &red, &green, &blue);
    EXPECT_EQ(red + green + blue, 3 * 255);
}

// 16 bits keep the top bits and fill the rest with zeros. Red 0x99 = 10011001 keeps 10011 and
// reads 0x98, green 0x66 keeps 011001 and reads 0x64, and blue 0x33 keeps 00110 and reads 0x30.
TEST(Shapes, OnASixteenBitScreenGetPixelGivesWhatThePixelKeeps) {
    test::OpenScreen();
    ymDraw::SetPixel(0, 0, 0x00336699);
    int red = 0, green = 0, blue = 0;
    ymDraw::GetPixel(0, 0, &red, &green, &blue);
    EXPECT_EQ(red, 0x98);  // five bits of red, six of green, five of blue
    EXPECT_EQ(green, 0x64);
    EXPECT_EQ(blue, 0x30);
}

// Each case below runs once per display depth, each in its own process.
class ShapesAtDepth : public ::testing::TestWithParam<const char*> {
  protected:
    // The depth must be set before the screen opens. white_ is read back after clearing, so it is
    // white as this depth stores it.
    void SetUp() override {
        setenv("YM_DISPLAY_DEPTH", GetParam(), 1);
        test::OpenScreen();
        ymDraw::ClearScreenWhite();
        white_ = ColorAt(399, 399);
    }
    std::uint32_t white_ = 0;
};

// The end point is excluded: a line from 0 to 10 stops at pixel 9, and it is one pixel thick.
TEST_P(ShapesAtDepth, ALineFromZeroToTenSetsPixelsZeroToNine) {
    ymDraw::DrawLine(0, 0, 10, 0, kRed, 1);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(ColorAt(x, 0), Kept(kRed)) << x;
    EXPECT_EQ(ColorAt(10, 0), white_);
    EXPECT_EQ(ColorAt(0, 1), white_);
}

TEST_P(ShapesAtDepth, WiderLinesAreAsWideAsThePen) {
    struct Case {
        int width;
        int firstRow, lastRow;  // rows covered at x = 25
    };
    // Widths 0 and 1 both draw one row. Even widths put the extra row below the line: width 2
    // covers 20–21, width 6 covers 18–23. Odd widths centre on it: width 3 covers 19–21.
    for (const Case c :
         {Case{0, 20, 20}, Case{1, 20, 20}, Case{2, 20, 21}, Case{3, 19, 21}, Case{6, 18, 23}}) {
        ymDraw::ClearScreenWhite();
        ymDraw::DrawLine(10, 20, 40, 20, kBlue, c.width);
        for (int y = 15; y < 26; ++y) {
            const bool inside = y >= c.firstRow && y <= c.lastRow;
            EXPECT_EQ(ColorAt(25, y), inside ? Kept(kBlue) : white_)
                << "width " << c.width << ", row " << y;
        }
        // Wide pens have round ends: they reach past the end point.
        EXPECT_EQ(ColorAt(40, 20) == Kept(kBlue), c.width > 1) << "width " << c.width;
    }
}

// The right and bottom edges are exclusive, so the rectangle covers x 5–14 and y 5–11. The second
// colour draws the one-pixel border and the first fills the inside.
TEST_P(ShapesAtDepth, ARectangleOfWidthZeroHasAOnePixelBorder) {
    ymDraw::DrawRect(5, 5, 15, 12, kGreen, kRed, 0);
    for (int y = 4; y <= 12; ++y) {
        for (int x = 4; x <= 15; ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 5 && y < 12;
            const bool border = inside && (x == 5 || x == 14 || y == 5 || y == 11);
            const std::uint32_t want = border ? Kept(kRed) : inside ? Kept(kGreen) : white_;
            EXPECT_EQ(ColorAt(x, y), want) << x << "," << y;
        }
    }
}

// A 16 × 16 square from (10, 10); its outline runs through (26, y) and (x, 26).
const POINT kSquare[] = {{10, 10}, {26, 10}, {26, 26}, {10, 26}};

// Here the first colour draws both the outline and the hatch, and the second fills the background.
// Style 0 leaves the inside white, style 1 hatches over green, and style 2 hatches over white.
// Unlike the rectangle, the polygon's outline reaches x and y 26; only 27 is outside.
TEST_P(ShapesAtDepth, PolygonFillStylesOutlineHatchOverTheBackgroundOrHatchAlone) {
    for (int style = 0; style <= 2; ++style) {
        SCOPED_TRACE("fill style " + std::to_string(style));
        ymDraw::ClearScreenWhite();
        ymDraw::DrawPolygon(kSquare, 4, kRed, kGreen, 1, style);
        EXPECT_EQ(ColorAt(10, 10), Kept(kRed));
        EXPECT_EQ(ColorAt(26, 18), Kept(kRed));
        EXPECT_EQ(ColorAt(18, 26), Kept(kRed));
        EXPECT_EQ(ColorAt(27, 18), white_);
        for (int y = 11; y < 26; ++y) {
            for (int x = 11; x < 26; ++x) {
                std::uint32_t want = white_;
                if (style != 0 && platform::gdi::DiagonalCrossAt(x, y)) {
                    want = Kept(kRed);
                } else if (style == 1) {
                    want = Kept(kGreen);
                }
                ASSERT_EQ(ColorAt(x, y), want) << x << "," << y;
            }
        }
    }
}

// The hatch follows surface coordinates. (17, 16) lies on neither diagonal, since 1 and 33 are not
// multiples of 8, so it shows the fill.
TEST_P(ShapesAtDepth, TheHatchIsAlignedToTheSurfaceNotToTheShape) {
    const POINT shifted[] = {{13, 11}, {29, 11}, {29, 27}, {13, 27}};
    ymDraw::DrawPolygon(shifted, 4, kRed, kGreen, 1, 1);
    EXPECT_EQ(ColorAt(16, 16), Kept(kRed));  // 16 - 16 is a multiple of 8
    EXPECT_EQ(ColorAt(24, 16), Kept(kRed));
    EXPECT_EQ(ColorAt(20, 20), Kept(kRed));  // 20 + 20 is a multiple of 8
    EXPECT_EQ(ColorAt(17, 16), Kept(kGreen));
}

TEST_P(ShapesAtDepth, PolygonsFillByTheAlternateRule) {
    // A star in one stroke: its middle is crossed twice and stays unfilled.
    const POINT star[] = {{200, 20}, {260, 230}, {70, 100}, {330, 100}, {140, 230}};
    ymDraw::DrawPolygon(star, 5, kRed, kGreen, 1, 1);
    EXPECT_EQ(ColorAt(201, 140), white_);       // the middle (not a hatch pixel)
    EXPECT_EQ(ColorAt(201, 50), Kept(kGreen));  // the top point
}

// Inverting flips every bit inside the format's colour masks, and the right and bottom edges are
// exclusive, so column 20 is untouched. A rectangle whose left edge lies right of its right edge
// is empty.
TEST_P(ShapesAtDepth, InvertingTwiceGivesThePictureBack) {
    ymDraw::DrawRect(0, 0, 40, 40, 0x00336699, 0x00336699, 1);
    const std::uint32_t before = dd::PixelFromColor(backSurface->format, Kept(0x00336699));
    ymDraw::InvertRect(10, 10, 20, 20);
    const dd::PixelFormat& f = backSurface->format;
    EXPECT_EQ(test::Pixel(backSurface, 10, 10), before ^ (f.redMask | f.greenMask | f.blueMask));
    EXPECT_EQ(test::Pixel(backSurface, 9, 10), before);
    EXPECT_EQ(test::Pixel(backSurface, 20, 10), before);
    ymDraw::InvertRect(10, 10, 20, 20);
    EXPECT_EQ(test::Pixel(backSurface, 10, 10), before);
    ymDraw::InvertRect(20, 20, 10, 10);  // an empty rectangle changes nothing
    EXPECT_EQ(test::Pixel(backSurface, 15, 15), before);
}

// A point count that is not 1 + 3n, such as 5, draws nothing. As with lines, the final point is
// left out, so pixel 30 stays white.
TEST_P(ShapesAtDepth, BezierCurvesTakeOnePlusThreeNPointsAndLeaveTheLastOut) {
    const POINT straight[] = {{0, 5}, {10, 5}, {20, 5}, {30, 5}};
    ymDraw::DrawBezier(straight, 4, kRed, 1);
    for (int x = 0; x < 30; ++x) ASSERT_EQ(ColorAt(x, 5), Kept(kRed)) << x;
    EXPECT_EQ(ColorAt(30, 5), white_);
    const POINT wrong[] = {{0, 9}, {10, 9}, {20, 9}, {30, 9}, {40, 9}};
    ymDraw::DrawBezier(wrong, 5, kRed, 1);
    EXPECT_EQ(ColorAt(5, 9), white_);
    // A bent one passes through its ends and bulges towards its controls.
    const POINT bent[] = {{50, 100}, {50, 40}, {150, 40}, {150, 100}};
    ymDraw::DrawBezier(bent, 4, kBlue, 3);
    EXPECT_EQ(ColorAt(50, 100), Kept(kBlue));
    // At t = 0.5 the curve's y is (100 + 3×40 + 3×40 + 100) / 8 = 55. A 3-pixel pen covers about
    // 54–56, so row 60 stays white.
    EXPECT_EQ(ColorAt(100, 55), Kept(kBlue));  // the top: 100 - 0.75 × 60
    EXPECT_EQ(ColorAt(100, 60), white_);
}

// A line spanning ±100000 is cut to the surface. With coordinates of ±2·10⁹ nothing is drawn at
// all. A triangle far larger than the surface is still filled at (201, 200), which lies off the
// hatch.
TEST_P(ShapesAtDepth, ShapesFarOffTheSurfaceAreCutAndFarBeyondItNotDrawn) {
    ymDraw::DrawLine(-100000, 30, 100000, 30, kRed, 1);
    EXPECT_EQ(ColorAt(0, 30), Kept(kRed));
    EXPECT_EQ(ColorAt(399, 30), Kept(kRed));
    ymDraw::DrawLine(-2000000000, 40, 2000000000, 40, kRed, 5);  // beyond 2^27
    EXPECT_EQ(ColorAt(200, 40), white_);
    const POINT huge[] = {{-300000, -300000}, {300000, -300000}, {0, 300000}};
    ymDraw::DrawPolygon(huge, 3, kRed, kGreen, 1, 1);
    EXPECT_EQ(ColorAt(201, 200), Kept(kGreen));
}

// Each depth string names its case, for example Bits16.
INSTANTIATE_TEST_SUITE_P(Depths, ShapesAtDepth, ::testing::Values("15", "16", "24", "32"),
                         [](const auto& depth) { return std::string("Bits") + depth.param; });

// While BeginText holds the back surface, shapes are dropped rather than deferred: after EndText
// the pixels stay white until they are drawn again.
TEST(Shapes, NothingIsDrawnWhileATextScopeHoldsTheBackSurface) {
    test::OpenScreen();
    ymDraw::ClearScreenWhite();
    const std::uint32_t white = ColorAt(0, 0);
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    ymDraw::DrawLine(0, 0, 50, 0, kRed, 1);
    ymDraw::DrawRect(0, 10, 50, 20, kRed, kRed, 1);
    ymDraw::EndText();
    EXPECT_EQ(ColorAt(10, 0), white);
    EXPECT_EQ(ColorAt(10, 15), white);
    ymDraw::DrawLine(0, 0, 50, 0, kRed, 1);  // once it is given back, they draw
    EXPECT_EQ(ColorAt(10, 0), Kept(kRed));
}

// The grabbed rectangle starts at (25, 35), so screen pixel (30, 40) lands at object pixel (5, 5).
// A return of 0 means the copy worked.
TEST(Shapes, GrabScreenCopiesARectangleIntoAnObject) {
    test::OpenScreen();
    ymDraw::ClearScreenWhite();
    ymDraw::SetPixel(30, 40, kRed);
    const int slot = ymDraw::CreateObject(10, 10, 0);
    ymDraw::ClearObject(slot);
    EXPECT_EQ(ymDraw::GrabScreen(slot, 25, 35, 35, 45), 0);
    const dd::Surface* object = ymDraw::ImageObjects[slot].surface;
    EXPECT_EQ(platform::gdi::GetPixel(object, 5, 5), Kept(kRed));
    EXPECT_EQ(platform::gdi::GetPixel(object, 4, 5), Kept(0xFFFFFF));
    // A lost back surface: everything is restored and the copy's answer returned.
    dd::LoseVideoSurfaces();
    // On a lost surface GrabScreen restores everything but returns the failed copy's code, so only
    // the next call succeeds.
    EXPECT_EQ(ymDraw::GrabScreen(slot, 25, 35, 35, 45), dd::DDERR_SURFACELOST);
    EXPECT_FALSE(dd::IsLost(backSurface));
    EXPECT_EQ(ymDraw::GrabScreen(slot, 25, 35, 35, 45), 0);
}

// Shapes on a lost back surface are skipped without restoring it, and the surface is not left
// locked.
TEST(Shapes, ALostBackSurfaceTakesNoShapes) {
    test::OpenScreen();
    dd::LoseVideoSurfaces();
    ymDraw::DrawLine(0, 0, 50, 0, kRed, 1);
    ymDraw::InvertRect(0, 0, 10, 10);
    EXPECT_TRUE(dd::IsLost(backSurface));  // drawing does not restore
    EXPECT_FALSE(backSurface->locked);
}

}  // namespace
