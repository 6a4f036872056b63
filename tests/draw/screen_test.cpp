// Screen set-up: the pixel format at each depth, the lookup tables' edge
// entries, the internal slots and the default size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"
#include "lib/system/app_state.h"

namespace {

using ymDraw::ScreenPixelFormat;

// Opening at the default 16-bit depth gives the 5-6-5 layout. The Shift5 fields place a 5-bit
// value at the top of each field, so green's is 6 rather than 5 and the lowest green bit stays
// clear. halfMask is each channel mask shifted right by one and kept inside its own channel:
// (0xF800>>1)&0xF800 = 0x7800, (0x07E0>>1)&0x07E0 = 0x03E0, (0x001F>>1)&0x001F = 0x000F, which
// together make 0x7BEF.
TEST(Screen, SixteenBitDesktopGivesTheFiveSixFiveLayoutAndTheTables) {
    test::OpenScreen();
    const ymDraw::PixelFormatInfo& f = ScreenPixelFormat;
    EXPECT_EQ(f.redMask, 0xF800u);
    EXPECT_EQ(f.greenMask, 0x07E0u);
    EXPECT_EQ(f.blueMask, 0x001Fu);
    EXPECT_EQ(f.redMax, 31u);
    EXPECT_EQ(f.greenMax, 63u);
    EXPECT_EQ(f.blueMax, 31u);
    EXPECT_EQ(f.redShift, 11);
    EXPECT_EQ(f.greenShift, 5);
    EXPECT_EQ(f.blueShift, 0);
    EXPECT_EQ(f.redShift5, 11);
    EXPECT_EQ(f.greenShift5, 6);
    EXPECT_EQ(f.blueShift5, 0);
    EXPECT_EQ(f.halfMask, 0x7BEFu);
    EXPECT_EQ(f.whiteColor, 0xFFFFu);
    EXPECT_EQ(ymDraw::preferredDepth, 16);
    EXPECT_EQ(ymDraw::stretchSupported, 1);
    EXPECT_EQ(ymDraw::acceleratedDevice, 0);

    // Sines are scaled so that 90 degrees gives 360. The table runs past a full turn, so entry 449
    // repeats entry 89. That value, 360 × sin 89° ≈ 359.95, is stored as 359, so entries are
    // truncated rather than rounded.
    EXPECT_EQ(ymDraw::SineTable[0], 0);
    EXPECT_EQ(ymDraw::SineTable[90], 360);
    EXPECT_EQ(ymDraw::SineTable[180], 0);
    EXPECT_EQ(ymDraw::SineTable[270], -360);
    EXPECT_EQ(ymDraw::SineTable[449], ymDraw::SineTable[89]);
    EXPECT_EQ(ymDraw::SineTable[449], 359);

    // Fade: level 0 gives x, level 31 gives y; add saturates at 31.
    for (int c = 0; c < 3; ++c) {
        // Each channel's result sits where the screen format puts a 5-bit value: red at 11, green
        // at 6 (matching greenShift5), blue at 0.
        const int shift = c == 0 ? 11 : (c == 1 ? 6 : 0);
        for (int x : {0, 7, 31}) {
            for (int y : {0, 19, 31}) {
                // The fade table is indexed channel × 32768 + level × 1024 + x × 32 + y, which
                // gives 3 channels of 32 levels of 32 × 32 pairs. The subtract table drops the
                // level term and clamps at zero, so x 7 and y 19 give 0.
                EXPECT_EQ(ymDraw::FadeMixTable[c * 32768 + 0 * 1024 + x * 32 + y], x << shift);
                EXPECT_EQ(ymDraw::FadeMixTable[c * 32768 + 31 * 1024 + x * 32 + y], y << shift);
                EXPECT_EQ(ymDraw::SubtractTable[c * 1024 + x * 32 + y], std::max(0, x - y)
                                                                            << shift);
            }
        }
        // With level 0, the add table's 31 + 31 stays at 31. The second check pins one mid-level
        // entry.
        EXPECT_EQ(ymDraw::AddMixTable[c * 32768 + 0 * 1024 + 31 * 32 + 31], 31 << shift);
        EXPECT_EQ(ymDraw::AddMixTable[c * 32768 + 10 * 1024 + 12 * 32 + 5], 7 << shift);
    }
    // The grey table's entries fit a sum of three 5-bit channels divided by three: 93 gives 31,
    // and 5 gives 1 after truncation.
    EXPECT_EQ(ymDraw::GreyTable[0], 0);
    EXPECT_EQ(ymDraw::GreyTable[93], 31);
    EXPECT_EQ(ymDraw::GreyTable[5], 1);
    // White splits into three 5-bit 31s; a 6-bit green of 1 halves to 0.
    EXPECT_EQ(ymDraw::PixelSplitTable[0xFFFF].red, 31);
    EXPECT_EQ(ymDraw::PixelSplitTable[0xFFFF].green, 31);
    EXPECT_EQ(ymDraw::PixelSplitTable[0xFFFF].blue, 31);
    EXPECT_EQ(ymDraw::PixelSplitTable[0x0020].green, 0);
    // 0x0840 sets red bit 11 and green bit 6, a red of 1 and a 6-bit green of 2, which the split
    // halves to 1.
    EXPECT_EQ(ymDraw::PixelSplitTable[0x0840].red, 1);
    EXPECT_EQ(ymDraw::PixelSplitTable[0x0840].green, 1);
    // Every noise entry lies between the table's minimum and 2, across all kNoiseEntries entries.
    for (int i = 0; i < ymDraw::kNoiseEntries; ++i) ASSERT_LE(ymDraw::NoiseTable[i], 2);
}

// Opening the screen fills slots 0 to 3 with 400 × 400 keyed surfaces in reload mode 2. Slot 4 is
// left with an empty name and no surface, so user objects start there. The clip and frame
// rectangles follow the 400 size, while the present rectangle is offset by the window's client
// origin.
TEST(Screen, InternalSlotsAreTakenAndTheRestEmpty) {
    test::OpenScreen();
    const char* names[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
    for (int slot = 0; slot < 4; ++slot) {
        const ymDraw::ImageObject& o = ymDraw::ImageObjects[slot];
        ASSERT_NE(o.surface, nullptr);
        EXPECT_STREQ(o.name, names[slot]);
        EXPECT_EQ(o.width, 400);
        EXPECT_EQ(o.height, 400);
        EXPECT_EQ(o.reloadMode, 2);
        EXPECT_EQ(o.colorKey, 0);
        ASSERT_TRUE(o.surface->hasColorKey);
        EXPECT_EQ(o.surface->colorKey, 0u);
        // Buffer and screen sprites may be in video memory (mode 1); the font
        // sprites are always in system memory.
        EXPECT_EQ(o.surface->videoMemory, slot < 2);
    }
    EXPECT_EQ(ymDraw::ImageObjects[4].name[0], '\0');
    EXPECT_EQ(ymDraw::ImageObjects[4].surface, nullptr);
    EXPECT_EQ(ymDraw::clipRight, 400);
    EXPECT_EQ(ymDraw::clipBottom, 400);
    EXPECT_EQ(ymDraw::frameRect.right, 400);
    EXPECT_EQ(ymDraw::presentRect.left, ymSystem::App.clientOriginX);
    EXPECT_EQ(ymDraw::presentRect.bottom, ymSystem::App.clientOriginY + 400);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

// In mode 3 the back surface stays in video memory while the two buffer slots, 0 and 1, go to
// system memory.
TEST(Screen, SystemMemoryModesKeepSurfacesFromBeingLost) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 3), 1);
    EXPECT_TRUE(ymDraw::backSurface->videoMemory);
    EXPECT_FALSE(ymDraw::ImageObjects[0].surface->videoMemory);
    EXPECT_FALSE(ymDraw::ImageObjects[1].surface->videoMemory);
}

// A width of -1 makes Screen ignore the height argument (12345 here) and take both sizes from the
// application defaults. Mode 0 keeps the back surface in system memory.
TEST(Screen, WidthMinusOneTakesTheDefaultSize) {
    test::OpenWindow();
    ymSystem::App.defaultWidth = 320;
    ymSystem::App.defaultHeight = 240;
    ASSERT_EQ(ymDraw::Screen(-1, 12345, 0), 1);
    EXPECT_EQ(ymDraw::screenWidth, 320);
    EXPECT_EQ(ymDraw::screenHeight, 240);
    EXPECT_EQ(ymDraw::backSurface->width, 320);
    EXPECT_EQ(ymDraw::backSurface->height, 240);
    EXPECT_FALSE(ymDraw::backSurface->videoMemory);
}

// At 15 bits green has only five bits, so greenShift5 equals greenShift. halfMask is again each
// mask shifted right by one and kept inside its channel, 0x3DEF, and white is 0x7FFF.
TEST(Screen, FifteenBitDesktopGivesTheFiveFiveFiveLayout) {
    setenv("YM_DISPLAY_DEPTH", "15", 1);
    test::OpenScreen();
    const ymDraw::PixelFormatInfo& f = ScreenPixelFormat;
    EXPECT_EQ(f.redShift, 10);
    EXPECT_EQ(f.greenShift, 5);
    EXPECT_EQ(f.blueShift, 0);
    EXPECT_EQ(f.redShift5, 10);
    EXPECT_EQ(f.greenShift5, 5);
    EXPECT_EQ(f.blueShift5, 0);
    EXPECT_EQ(f.halfMask, 0x3DEFu);
    EXPECT_EQ(f.whiteColor, 0x7FFFu);
    // Still 16 bits per pixel: the 16-bit tables are built for 5-5-5.
    EXPECT_EQ(ymDraw::PixelSplitTable[0x7FFF].green, 31);
    // Channel 1 (green) at level 31 gives y, here 9, shifted by 5 for the 5-5-5 layout.
    EXPECT_EQ(ymDraw::FadeMixTable[1 * 32768 + 31 * 1024 + 3 * 32 + 9], 9 << 5);
}

// At 32 bits each channel is 8 bits wide. The sine table is still built, but the 16-bit split and
// mix tables stay zeroed.
TEST(Screen, ThirtyTwoBitDesktopLeavesTheSixteenBitTablesEmpty) {
    setenv("YM_DISPLAY_DEPTH", "32", 1);
    test::OpenScreen();
    const ymDraw::PixelFormatInfo& f = ScreenPixelFormat;
    EXPECT_EQ(f.redMax, 255u);
    EXPECT_EQ(f.greenMax, 255u);
    EXPECT_EQ(f.blueMax, 255u);
    EXPECT_EQ(f.redShift, 16);
    EXPECT_EQ(f.greenShift, 8);
    EXPECT_EQ(f.blueShift, 0);
    EXPECT_EQ(f.whiteColor, 0xFFFFFFu);
    EXPECT_EQ(ymDraw::preferredDepth, 32);
    EXPECT_EQ(ymDraw::SineTable[90], 360);
    for (const ymDraw::SplitPixel& p : ymDraw::PixelSplitTable) {
        ASSERT_EQ(p.red | p.green | p.blue, 0);
    }
    // Index 31 × 1024 + 31 is channel 0, level 31, x 0, y 31, which at 16 bits would hold 31 <<
    // 11. Here it is 0.
    EXPECT_EQ(ymDraw::FadeMixTable[31 * 1024 + 31], 0);
}

// In full screen, Screen tries the first depth, and when the display refuses it, moves on to the
// second. The test expects no clipper in this case.
TEST(Screen, FullScreenFallsBackThroughTheDepthsInOrder) {
    test::OpenWindow();
    ymSystem::App.fullScreen = 1;
    // 8 bits is a palette mode the display refuses; 24 is taken.
    ymDraw::SetBitDepth(8, 24, 32);
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    EXPECT_EQ(ymDraw::preferredDepth, 24);
    EXPECT_EQ(ymDraw::backSurface->format.bitsPerPixel, 24);
    EXPECT_EQ(ymDraw::clipper, nullptr);
}

// A second depth of 0 means no fallback: the refused 8 stays as preferredDepth, 24 is never
// reached, Screen returns 0 after one message box, and no back surface is made.
TEST(Screen, FullScreenWithoutASecondDepthReportsAtOnce) {
    test::OpenWindow();
    ymSystem::App.fullScreen = 1;
    ymDraw::SetBitDepth(8, 0, 24);
    EXPECT_EQ(ymDraw::Screen(400, 400, 1), 0);
    EXPECT_EQ(ymDraw::preferredDepth, 8);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0],
              test::Utf8("messagebox: エラー発生 | ymDraw::Screen : 解像度が変更できません"));
    EXPECT_EQ(ymDraw::backSurface, nullptr);
}

}  // namespace
