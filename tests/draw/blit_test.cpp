// Clipped copies, fills, tint, mirror and the raster effects, checked on the
// back surface's pixels.
#include <gtest/gtest.h>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "platform/display/display.h"
#include "support/pictures.h"

namespace {

using ymDraw::backSurface;
using ymDraw::ImageObjects;

constexpr std::uint32_t kBackground = 0x0841;

// A 20 × 10 object whose pixel (x, y) is 0x100 + y * 20 + x (never the key 0).
int MakeSprite() {
    const int slot = ymDraw::CreateObject(20, 10, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            test::SetPixelValue(ImageObjects[slot].surface, x, y, 0x100 + y * 20 + x);
    }
    return slot;
}

void FillBack(std::uint32_t value) {
    for (int y = 0; y < backSurface->height; ++y) {
        for (int x = 0; x < backSurface->width; ++x) test::SetPixelValue(backSurface, x, y, value);
    }
}

// Expected back surface after drawing source rectangle (l, t, r, b) of the
// sprite at (x, y): every pixel compared. `name` names the pictures written
// on a mismatch.
void ExpectSpriteAt(const std::string& name, int x, int y, int l, int t, int r, int b) {
    platform::display::Surface* expected = platform::display::CreateSurfaceInFormat(
        backSurface->width, backSurface->height, platform::display::DDSCAPS_SYSTEMMEMORY,
        backSurface->format);
    for (int py = 0; py < backSurface->height; ++py) {
        for (int px = 0; px < backSurface->width; ++px) {
            const int sx = l + px - x, sy = t + py - y;
            const bool inside = sx >= l && sx < r && sy >= t && sy < b;
            test::SetPixelValue(expected, px, py, inside ? 0x100u + sy * 20 + sx : kBackground);
        }
    }
    EXPECT_TRUE(test::SameSurface(name, *backSurface, *expected));
    platform::display::ReleaseSurface(expected);
}

TEST(Clip, SpritesAreCutExactlyAtTheClipWindow) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(60, 40, 0), 1);
    const int sprite = MakeSprite();
    struct Case {
        const char* what;
        int x, y;
        // What reaches the surface: the sprite's part (l, t, r, b) at (dx, dy).
        int dx, dy, l, t, r, b;
    };
    const Case cases[] = {
        {"inside", 5, 5, 5, 5, 0, 0, 20, 10},
        {"x = -5: from column 5 at x 0, 15 wide", -5, 3, 0, 3, 5, 0, 20, 10},
        {"y = -4", 2, -4, 2, 0, 0, 4, 20, 10},
        {"right edge exactly at clipRight", 40, 0, 40, 0, 0, 0, 20, 10},
        {"one further loses one column", 41, 0, 41, 0, 0, 0, 19, 10},
        {"bottom edge exactly at clipBottom", 0, 30, 0, 30, 0, 0, 20, 10},
        {"one lower loses one row", 0, 31, 0, 31, 0, 0, 20, 9},
        {"corner past both edges", -7, -8, 0, 0, 7, 8, 20, 10},
        {"right edge exactly on clipLeft: empty", -20, 0, 0, 0, 0, 0, 0, 0},
        {"entirely left", -25, 0, 0, 0, 0, 0, 0, 0},
        {"entirely right", 61, 0, 0, 0, 0, 0, 0, 0},
        {"entirely below", 0, 45, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillBack(kBackground);
        ymDraw::Draw(c.x, c.y, sprite, 0, 0, 20, 10);
        ExpectSpriteAt(c.what, c.dx, c.dy, c.l, c.t, c.r, c.b);
    }
}

TEST(Clip, KeyedDrawLeavesKeyPixelsAndOpaqueDrawCopiesThem) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(30, 20, 0), 1);
    const int sprite = MakeSprite();
    test::SetPixelValue(ImageObjects[sprite].surface, 3, 2, 0);  // the black key
    FillBack(kBackground);
    ymDraw::Draw(0, 0, sprite, 0, 0, 20, 10);
    EXPECT_EQ(test::Pixel(backSurface, 3, 2), kBackground);
    EXPECT_EQ(test::Pixel(backSurface, 4, 2), 0x100u + 2 * 20 + 4);
    ymDraw::DrawOpaque(0, 0, sprite, 0, 0, 20, 10);
    EXPECT_EQ(test::Pixel(backSurface, 3, 2), 0u);
    // Into another object: clipped against the screen's window, not the
    // object's size, so a copy past the object's edge is refused whole.
    const int target = ymDraw::CreateObject(25, 15, 0);
    ymDraw::ClearObject(target);
    EXPECT_EQ(ymDraw::DrawToObject(target, 2, 1, sprite, 0, 0, 20, 10), 0);
    EXPECT_EQ(test::Pixel(ImageObjects[target].surface, 2, 1), 0x100u);
    EXPECT_EQ(test::Pixel(ImageObjects[target].surface, 5, 3), 0u);  // keyed
    EXPECT_EQ(ymDraw::DrawToObjectOpaque(target, 2, 1, sprite, 0, 0, 20, 10), 0);
    EXPECT_EQ(test::Pixel(ImageObjects[target].surface, 5, 3), 0u);
    EXPECT_NE(ymDraw::DrawToObject(target, 10, 10, sprite, 0, 0, 20, 10), 0);
}

TEST(Clip, AWholeScreenBackgroundIsDrawnWhole) {
    test::OpenScreen();
    const int full = ymDraw::CreateObject(400, 400, 2);
    ymDraw::FillPixel(0, 0, 400, 400, 0x1234);
    ymDraw::DrawToObjectOpaque(full, 0, 0, 0, 0, 0, 400, 400);  // from the buffer sprite
    ymDraw::DrawOpaque(0, 0, 0, 0, 0, 400, 400);
    ymDraw::ClearScreen();
    ymDraw::Draw(0, 0, full, 0, 0, 400, 400);
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), 0u);  // the buffer sprite was never drawn
    ymDraw::FillPixel(0, 0, 400, 400, 0x1234);
    ymDraw::DrawToObjectOpaque(full, 0, 0, 1, 0, 0, 400, 400);
    ymDraw::ClearScreen();
    // Slot 1 is untouched too; draw the back surface's own colour instead.
    test::SetPixelValue(ImageObjects[full].surface, 0, 0, 0x5555);
    test::SetPixelValue(ImageObjects[full].surface, 399, 399, 0x6666);
    ymDraw::Draw(0, 0, full, 0, 0, 400, 400);
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), 0x5555u);
    EXPECT_EQ(test::Pixel(backSurface, 399, 399), 0x6666u);
}

TEST(Fill, FillsClearsAndTheBlackFrame) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(30, 30, 0), 1);
    EXPECT_EQ(ymDraw::ClearScreenWhite(), 0);
    EXPECT_EQ(test::Pixel(backSurface, 29, 29), 0xFFFFu);
    ymDraw::FrameBlack(10, 10, 20, 20);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool inSquare = x >= 10 && x < 20 && y >= 10 && y < 20;
            const bool border = inSquare && (x == 10 || x == 19 || y == 10 || y == 19);
            ASSERT_EQ(test::Pixel(backSurface, x, y), border ? 0u : 0xFFFFu) << x << "," << y;
        }
    }
    EXPECT_EQ(ymDraw::FillPixel(1, 2, 3, 4, 0x12345), 0);
    EXPECT_EQ(test::Pixel(backSurface, 2, 3), 0x2345u);
    EXPECT_EQ(test::Pixel(backSurface, 3, 3), 0xFFFFu);
    EXPECT_EQ(ymDraw::FillBlack(0, 0, 2, 2), 0);
    EXPECT_EQ(test::Pixel(backSurface, 1, 1), 0u);
    EXPECT_EQ(ymDraw::ClearScreen(), 0);
    EXPECT_EQ(test::Pixel(backSurface, 29, 29), 0u);
    EXPECT_EQ(ymDraw::FillWhite(5, 5, 6, 6), 0);
    EXPECT_EQ(test::Pixel(backSurface, 5, 5), 0xFFFFu);
    // Fills are not clipped by the library: outside the surface is refused.
    EXPECT_NE(ymDraw::FillWhite(25, 25, 31, 31), 0);
    EXPECT_EQ(test::Pixel(backSurface, 26, 26), 0u);
}

TEST(Fill, TintWithZeroHalvesBrightnessInsideTheClippedRectangle) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(16, 16, 0), 1);
    ymDraw::ClearScreenWhite();
    EXPECT_EQ(ymDraw::Tint(-5, 2, 4, 100, 0), 1);
    EXPECT_EQ(test::Pixel(backSurface, 0, 2), 0x7BEFu);
    EXPECT_EQ(test::Pixel(backSurface, 3, 15), 0x7BEFu);
    EXPECT_EQ(test::Pixel(backSurface, 4, 2), 0xFFFFu);
    EXPECT_EQ(test::Pixel(backSurface, 0, 1), 0xFFFFu);
    // A red tint over black: half of red.
    ymDraw::ClearScreen();
    EXPECT_EQ(ymDraw::Tint(0, 0, 1, 1, 0xF800), 1);
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), 0x7800u);
    EXPECT_EQ(ymDraw::Tint(10, 10, 5, 5, 0), 1);  // nothing to do
}

TEST(Mirror, ModesMirrorTheClippedPart) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(30, 20, 0), 1);
    const int sprite = MakeSprite();
    FillBack(kBackground);
    // Mode 1 of a 10-pixel-wide rectangle at x = -3: source columns 6 down
    // to 0 at x = 0 to 6.
    EXPECT_EQ(ymDraw::DrawMirror(-3, 0, 1, sprite, 0, 0, 10, 1), 1);
    for (int x = 0; x <= 6; ++x) EXPECT_EQ(test::Pixel(backSurface, x, 0), 0x100u + (6 - x)) << x;
    EXPECT_EQ(test::Pixel(backSurface, 7, 0), kBackground);
    // Upside down and both.
    EXPECT_EQ(ymDraw::DrawMirror(0, 5, 2, sprite, 0, 0, 2, 3), 1);
    EXPECT_EQ(test::Pixel(backSurface, 1, 5), 0x100u + 2 * 20 + 1);
    EXPECT_EQ(test::Pixel(backSurface, 1, 7), 0x100u + 1);
    EXPECT_EQ(ymDraw::DrawMirror(10, 5, 3, sprite, 0, 0, 2, 3), 1);
    EXPECT_EQ(test::Pixel(backSurface, 10, 5), 0x100u + 2 * 20 + 1);
    // Zero pixels are transparent.
    test::SetPixelValue(ImageObjects[sprite].surface, 0, 0, 0);
    EXPECT_EQ(ymDraw::DrawMirror(20, 0, 0, sprite, 0, 0, 1, 1), 1);
    EXPECT_EQ(test::Pixel(backSurface, 20, 0), kBackground);
    EXPECT_EQ(ymDraw::DrawMirror(40, 0, 0, sprite, 0, 0, 5, 5), 1);  // fully outside
}

TEST(Raster, JitterZeroEqualsDrawAndStretchRowsRepeatsRows) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(30, 20, 0), 1);
    const int sprite = MakeSprite();
    FillBack(kBackground);
    ymDraw::Jitter(-2, 3, 0, sprite, 0, 0, 20, 10);
    ExpectSpriteAt("jitter_zero", 0, 3, 2, 0, 20, 10);
    FillBack(kBackground);
    ymDraw::StretchRows(0, 0, 3, sprite, 0, 0, 4, 6);
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(test::Pixel(backSurface, 1, y), 0x100u + (y / 3) * 3 * 20 + 1) << y;
    FillBack(kBackground);
    ymDraw::Scanlines(0, 0, 2, sprite, 0, 0, 4, 6);
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), kBackground);
    EXPECT_EQ(test::Pixel(backSurface, 0, 2), 0x100u + 2 * 20);
    EXPECT_EQ(test::Pixel(backSurface, 0, 3), kBackground);
    EXPECT_EQ(test::Pixel(backSurface, 0, 4), 0x100u + 4 * 20);
}

TEST(Raster, WaveXShiftsRowsByTheCosineAndAlternates) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(40, 20, 0), 1);
    const int sprite = MakeSprite();
    FillBack(kBackground);
    // Divisor 1 and phase 0: row r is shifted by trunc(cos(r°) × 10), which
    // is 10 for row 0 and 9 for rows 1 and 2; alternate signs +, -, +.
    ymDraw::WaveX(5, 0, 10, 1, 0, sprite, 0, 0, 20, 3, 1);
    EXPECT_EQ(test::Pixel(backSurface, 15, 0), 0x100u);
    EXPECT_EQ(test::Pixel(backSurface, 14, 0), kBackground);
    EXPECT_EQ(test::Pixel(backSurface, 0, 1), 0x100u + 20 + 4);  // at x = -4, clipped
    EXPECT_EQ(test::Pixel(backSurface, 14, 2), 0x100u + 2 * 20);
    // The alternation carries over: the next call starts with -.
    FillBack(kBackground);
    ymDraw::WaveX(5, 0, 10, 1, 0, sprite, 0, 0, 20, 1, 1);
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), 0x100u + 5);
}

TEST(Restore, ALostSurfaceMetByADrawIsRestoredAndReloadedIntoItsSlot) {
    test::OpenScreen();
    test::WritePicture("restore.bmp", 2, 2, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    const int slot = ymDraw::LoadObject("restore.bmp", 2);
    ASSERT_EQ(slot, 4);
    platform::display::LoseVideoSurfaces();
    EXPECT_TRUE(platform::display::IsLost(backSurface));
    // The locking operations give up, leaving nothing locked.
    EXPECT_EQ(ymDraw::Tint(0, 0, 5, 5, 0), 0);
    EXPECT_EQ(ymDraw::DrawMirror(0, 0, 0, slot, 0, 0, 2, 2), 0);
    EXPECT_FALSE(ImageObjects[slot].surface->locked);
    EXPECT_NE(ymDraw::FillWhite(0, 0, 5, 5), 0);  // fills leave the loss alone
    EXPECT_TRUE(platform::display::IsLost(backSurface));
    ymDraw::Draw(0, 0, slot, 0, 0, 2, 2);  // meets the lost surfaces: restore, no copy
    EXPECT_FALSE(platform::display::IsLost(backSurface));
    EXPECT_FALSE(platform::display::IsLost(ImageObjects[slot].surface));
    EXPECT_FALSE(platform::display::IsLost(ImageObjects[0].surface));
    EXPECT_EQ(test::Pixel(ImageObjects[slot].surface, 1, 1), 0xFFFFu);  // its picture again
    ymDraw::ClearScreen();
    ymDraw::DrawOpaque(0, 0, slot, 0, 0, 2, 2);  // the next draw goes through
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), 0xFFFFu);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

}  // namespace
