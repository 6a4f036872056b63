// Fire, softening, grain, the circle mosaic and the magnifiers on the back
// surface, with NoiseTable set by the test where the noise matters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "effects/effects_fixture.h"
#include "lib/draw/blit.h"
#include "lib/effects/screen_effects.h"

namespace {

using test::Back;
using test::Five;

void FillNoise(std::uint8_t value) {
    std::memset(ymDraw::NoiseTable, value, sizeof ymDraw::NoiseTable);
}

TEST(Fire, NoiseZeroShiftsThePictureUpOneRowInsideTheRectangle) {
    test::OpenScreenAtDepth(16, 12, 12);
    FillNoise(0);  // the counter (1) is never below 0: every pixel is copied from below
    test::PaintBack([](int x, int y) { return Five(x, y, 1); });
    ASSERT_EQ(ymDraw::Fire(2, 3, 6, 5), 1);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 3 && x <= 6 && y >= 4 && y <= 6;
            ASSERT_EQ(Back(x, y), inside ? Five(x, y + 1, 1) : Five(x, y, 1)) << x << "," << y;
        }
    }
}

TEST(Fire, NoiseTwoAveragesEveryOtherPixelAndFadeCoolsTheFlaggedChannels) {
    test::OpenScreenAtDepth(16, 12, 12);
    FillNoise(2);  // counter 1 < 2: average; counter 2: copy and restart
    test::PaintBack([](int x, int y) { return Five(4 * x, y, 20); });
    ymDraw::FireFade(0, 0, 1, 0, 0, 5, 4);
    // Row 1: columns 1 (average) and 2 (copy) and 3 (average).
    // Average at (1, 1) of (0, 2), (2, 2), (1, 1), (1, 3): red (0 + 8 + 4 + 4) / 4.
    EXPECT_EQ(Back(1, 1), Five(4, (2 + 2 + 1 + 3) >> 2, 20 - 1));
    EXPECT_EQ(Back(2, 1), Five(8, 2, 20));
    EXPECT_EQ(Back(3, 1), Five(12, 2, 19));
    // The counter carries over rows: row 2 starts with a copy at column 1.
    EXPECT_EQ(Back(1, 2), Five(4, 3, 20));
    // The rectangle's bottom row and the row below it are read, not written.
    EXPECT_EQ(Back(1, 3), Five(4, 3, 20));
    EXPECT_EQ(Back(1, 4), Five(4, 4, 20));
}

TEST(Fire, ARectangleReachingTheLastRowKeepsItsReadsOnTheSurface) {
    test::OpenScreenAtDepth(16, 12, 12);
    FillNoise(2);
    test::PaintBack([](int, int) { return Five(5, 5, 5); });
    EXPECT_EQ(ymDraw::Fire(-4, 6, 30, 30), 1);
    EXPECT_EQ(ymDraw::Fire(0, 0, 12, 12), 1);
    EXPECT_EQ(Back(11, 11), Five(5, 5, 5));
}

TEST(Soften, A2x2RectangleHasNoInteriorAndOthersSoftenInPlace) {
    test::OpenScreenAtDepth(16, 10, 10);
    test::PaintBack([](int x, int y) { return Five(x * 3, y * 3, 31); });
    ymDraw::Soften(2, 2, 2, 2);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) ASSERT_EQ(Back(x, y), Five(x * 3, y * 3, 31));
    }
    ymDraw::Soften(0, 0, 4, 3);
    // (1, 1): neighbours as they are. (2, 1): its left neighbour is the new (1, 1).
    const std::uint32_t r11 = (0 + 6 + 3 + 3) >> 2, g11 = (3 + 3 + 0 + 6) >> 2;
    EXPECT_EQ(Back(1, 1), Five(r11, g11, 31));
    EXPECT_EQ(Back(2, 1), Five((r11 + 9 + 6 + 6) >> 2, (g11 + 3 + 0 + 6) >> 2, 31));
    EXPECT_EQ(Back(3, 1), Five(9, 3, 31));
    ymDraw::SoftenFade(1, 0, 0, 5, 5, 3, 3);
    EXPECT_EQ(Back(6, 6), Five(((15 + 21 + 18 + 18) >> 2) - 1, (18 + 18 + 15 + 21) >> 2, 31));
}

TEST(Grain, Shift3AddsNothingOr8Or16CappedAt31) {
    test::OpenScreenAtDepth(16, 30, 1);
    for (int i = 0; i < 30; ++i) ymDraw::NoiseTable[i] = static_cast<std::uint8_t>(i % 3);
    test::PaintBack([](int, int) { return Five(20, 5, 0); });
    ymDraw::Grain(3, 0, 0, 30, 1);
    EXPECT_EQ(Back(0, 0), Five(20, 5, 0));
    EXPECT_EQ(Back(1, 0), Five(28, 13, 8));
    EXPECT_EQ(Back(2, 0), Five(31, 21, 16));
    ymDraw::GrainRGB(0, 1, 0, 0, 0, 0, 3, 1);  // its own position: entries 0, 1, 2
    EXPECT_EQ(Back(1, 0), Five(28, 14, 8));
    EXPECT_EQ(Back(2, 0), Five(31, 23, 16));
}

TEST(Grain, AfterEntry9999TheReadPositionGoesOnAtRandMod1000) {
    test::OpenScreenAtDepth(16, 100, 101);
    std::srand(77);
    const int restart = std::rand() % 1000;
    std::srand(77);
    FillNoise(0);
    ymDraw::NoiseTable[restart] = 2;
    ymDraw::NoiseTable[ymDraw::kNoiseEntries - 1] = 1;
    test::PaintBack([](int, int) { return 0u; });
    ymDraw::Grain(0, 0, 0, 100, 101);        // 10100 reads
    EXPECT_EQ(Back(99, 99), Five(1, 1, 1));  // read 10000: entry 9999
    EXPECT_EQ(Back(0, 100), Five(2, 2, 2));  // read 10001: entry rand() % 1000
    EXPECT_EQ(Back(1, 100), Five(0, 0, 0));
}

// Every pixel a value of its own, so a copied pixel tells where it came from.
std::uint32_t Numbered(int x, int y) {
    return 0x1000u + y * 64 + x;
}

TEST(CircleMosaic, CellsTakeTheirTopLeftColourInsideTheRadius) {
    test::OpenScreenAtDepth(16, 20, 20);
    test::PaintBack(Numbered);
    ASSERT_EQ(ymDraw::CircleMosaic(10, 10, 5, 3), 1);
    // Cells start at the square's corner (5, 5): 5, 8, 11, 14.
    EXPECT_EQ(Back(10, 10), Numbered(8, 8));
    EXPECT_EQ(Back(6, 10), Numbered(5, 8));     // distance 4
    EXPECT_EQ(Back(5, 10), Numbered(5, 10));    // distance 5: outside
    EXPECT_EQ(Back(13, 13), Numbered(11, 11));  // trunc(4.24) = 4
    EXPECT_EQ(Back(14, 13), Numbered(14, 13));  // distance 5
    // Cut to the screen: a circle across the corner, and a cell size of 0.
    test::PaintBack(Numbered);
    EXPECT_EQ(ymDraw::CircleMosaic(0, 0, 6, 4), 1);
    EXPECT_EQ(Back(3, 3), Numbered(0, 0));
    EXPECT_EQ(Back(4, 1), Numbered(4, 0));
    EXPECT_EQ(ymDraw::CircleMosaic(10, 10, 5, 0), 1);
    EXPECT_EQ(Back(10, 10), Numbered(10, 10));
}

TEST(Magnifiers, TheRectangleIsEnlargedInPlaceAndDottedBlocksKeepTheBuffer) {
    test::OpenScreenAtDepth(16, 24, 24);
    test::PaintBack(Numbered);
    ASSERT_EQ(ymDraw::Magnify2(2, 3, 3, 2, 0), 1);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Back(2 + i, 3 + j), Numbered(2 + i / 2, 3 + j / 2)) << i << "," << j;
        }
    }
    EXPECT_EQ(Back(8, 3), Numbered(8, 3));
    // Dotted: only the top-left 2 × 2 of each 4 × 4 block; the rest shows
    // what the buffer sprite held.
    test::Paint(ymDraw::ImageObjects[0].surface, [](int, int) { return 0x0F0Fu; });
    test::PaintBack(Numbered);
    ASSERT_EQ(ymDraw::Magnify4(1, 1, 2, 2, 1), 1);
    EXPECT_EQ(Back(1, 1), Numbered(1, 1));
    EXPECT_EQ(Back(2, 2), Numbered(1, 1));
    EXPECT_EQ(Back(3, 1), 0x0F0Fu);
    EXPECT_EQ(Back(5, 6), Numbered(2, 2));
    EXPECT_EQ(Back(8, 8), 0x0F0Fu);
    EXPECT_EQ(Back(9, 9), Numbered(9, 9));
    // A rectangle whose enlargement would not fit the buffer is cut.
    test::PaintBack(Numbered);
    EXPECT_EQ(ymDraw::Magnify4(0, 0, 24, 24, 0), 1);
    EXPECT_EQ(Back(23, 23), Numbered(5, 5));
}

}  // namespace
