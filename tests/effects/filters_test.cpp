// Blur, edge smoothing, glow, displacement and stretch-edge on small
// pictures whose every output pixel can be worked out by hand.
#include <gtest/gtest.h>

#include "effects/effects_fixture.h"
#include "lib/draw/blit.h"
#include "lib/effects/effect_blits.h"

namespace {

using test::Back;
using test::Five;

TEST(Blur, BlocksMoveInsideTheAreaAndOversizedBlocksDrawNothing) {
    test::OpenScreenAtDepth(16, 20, 20);
    // Red = column × 4 on a 4 × 2 picture.
    const int slot = test::MakeObject(4, 2, [](int x, int) { return Five(x * 4 + 1, 0, 0); });
    test::PaintBack([](int, int) { return 0x0841u; });
    ASSERT_EQ(ymDraw::Blur(0, 0, 2, slot, 0, 0, 4, 2), 1);
    // Column q averages columns q and q + 1; the last block moves left.
    EXPECT_EQ(Back(0, 0), Five((1 + 5) / 2, 0, 0));
    EXPECT_EQ(Back(2, 1), Five((9 + 13) / 2, 0, 0));
    EXPECT_EQ(Back(3, 1), Five((9 + 13) / 2, 0, 0));
    // A block taller than the (clipped) area would read outside it.
    test::PaintBack([](int, int) { return 0x0841u; });
    EXPECT_EQ(ymDraw::Blur(0, 0, 3, slot, 0, 0, 4, 2), 1);
    EXPECT_EQ(ymDraw::Blur(0, 0, 0, slot, 0, 0, 4, 2), 1);
    EXPECT_EQ(ymDraw::Blur(0, 19, 2, slot, 0, 0, 4, 2), 1);  // clipped to one row
    EXPECT_EQ(Back(0, 0), 0x0841u);
    EXPECT_EQ(Back(0, 19), 0x0841u);
    // Size 1 is a copy in 5-bit channels.
    ymDraw::Blur(0, 0, 1, slot, 0, 0, 4, 2);
    EXPECT_EQ(Back(3, 0), Five(13, 0, 0));
}

TEST(SmoothEdges, EdgePixelsTakeInTheDestinationUnderTransparentNeighbours) {
    test::OpenScreenAtDepth(16, 20, 20);
    // One opaque pixel with a transparent left neighbour and two opaque
    // ones; the area is 3 × 1.
    const int slot =
        test::MakeObject(3, 1, [](int x, int) { return x == 0 ? 0u : Five(30, 0, 0); });
    test::PaintBack([](int x, int) { return x == 5 ? Five(0, 0, 12) : 0u; });
    ymDraw::SmoothEdges(5, 0, slot, 0, 0, 3, 1);
    EXPECT_EQ(Back(5, 0), Five(0, 0, 12));  // transparent: left alone
    EXPECT_EQ(Back(6, 0), Five(15, 0, 6));  // (30 + 0) / 2, (0 + 12) / 2
    EXPECT_EQ(Back(7, 0), Five(30, 0, 0));  // no transparent neighbour: s itself
}

TEST(Glow, ASinglePixelSpreadsFadingToTheRightAndSaturatesItself) {
    test::OpenScreenAtDepth(16, 40, 10);
    ymDraw::NoiseTable[0] = 1;  // the first noise value the glow reads
    const int slot = test::MakeObject(1, 1, [](int, int) { return Five(31, 0, 0); });
    test::PaintBack([](int, int) { return 0u; });
    ASSERT_EQ(ymDraw::Glow(2, 5, 0, 0, 0, 0x10, 1, slot, 0, 0, 1, 1), 1);
    // 31 less the noise 1, less 1 at each step: k columns right get 29 − k.
    EXPECT_EQ(Back(2, 5), Five(31, 0, 0));
    EXPECT_EQ(Back(3, 5), Five(28, 0, 0));
    EXPECT_EQ(Back(30, 5), Five(1, 0, 0));
    EXPECT_EQ(Back(31, 5), 0u);
    EXPECT_EQ(Back(2, 4), 0u);
    EXPECT_EQ(Back(1, 5), 0u);
}

TEST(Glow, UpAndDownStartOneRowAwayAndTheClipWindowStopsTheSpread) {
    test::OpenScreenAtDepth(16, 10, 40);
    ymDraw::NoiseTable[0] = 0;
    const int slot = test::MakeObject(1, 1, [](int, int) { return Five(0, 10, 0); });
    test::PaintBack([](int, int) { return 0u; });
    ymDraw::SetClipWindow(0, 0, 10, 25);
    ymDraw::Glow(4, 20, 0, 0, 0, 0x40 | 0x02, 0, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(4, 20), 0u);  // no copy, and up/down never hit the pixel itself
    EXPECT_EQ(Back(4, 19), Five(0, 9, 0));
    EXPECT_EQ(Back(4, 21), Five(0, 9, 0));
    EXPECT_EQ(Back(4, 11), Five(0, 1, 0));
    EXPECT_EQ(Back(4, 10), 0u);
    EXPECT_EQ(Back(4, 24), Five(0, 6, 0));
    EXPECT_EQ(Back(4, 25), 0u);  // outside the clip window
}

TEST(Displace, EachPixelShowsTheBackSurfaceAsManyRowsBelowAsItsRedReaches) {
    test::OpenScreenAtDepth(16, 10, 20);
    constexpr std::uint32_t kRed[6] = {2, 1, 0, 30, 1, 17};
    const int slot = test::MakeObject(1, 6, [&](int, int y) { return Five(kRed[y], 1, 0); });
    test::PaintBack([](int, int y) { return Five(0, 0, y); });
    // Strength 1: threshold 0, so each pixel looks red rows down.
    ymDraw::Displace(2, 4, 1.0f, slot, 0, 0, 1, 6);
    EXPECT_EQ(Back(2, 4), Five(0, 0, 6));
    EXPECT_EQ(Back(2, 5), Five(0, 0, 6));  // rows below are still unwritten
    EXPECT_EQ(Back(2, 6), Five(0, 0, 6));  // red 0: itself
    EXPECT_EQ(Back(2, 7), Five(0, 0, 7));  // 30 reaches past the area: none
    EXPECT_EQ(Back(2, 8), Five(0, 0, 9));
    EXPECT_EQ(Back(2, 9), Five(0, 0, 9));  // 17 past the last row: none
    // Strength 0.5: threshold trunc(31 − 15.5) = 15, so only red 17 moves, 2 rows.
    test::PaintBack([](int, int y) { return Five(0, 0, y); });
    ymDraw::Displace(2, 0, 0.5f, slot, 0, 0, 1, 6);
    EXPECT_EQ(Back(2, 0), Five(0, 0, 0));
    EXPECT_EQ(Back(2, 5), Five(0, 0, 5));  // 17 − 15 = 2 reaches past the area
    ymDraw::Displace(2, 10, 0.5f, slot, 0, 0, 1, 6);
    EXPECT_EQ(Back(2, 13), Five(0, 0, 13));  // red 30 − 15 = 15: past the area
}

TEST(StretchEdge, EachTypeRepeatsItsColumnOrRowToTheScreensEdge) {
    test::OpenScreenAtDepth(16, 12, 10);
    // 4 × 3 picture, pixel value 0x100 + y * 4 + x; (1, 1) transparent.
    const auto px = [](int x, int y) { return x == 1 && y == 1 ? 0u : 0x100u + y * 4 + x; };
    const int slot = test::MakeObject(4, 3, px);
    const std::uint32_t bg = 0x0841;
    test::PaintBack([&](int, int) { return bg; });
    // Type 0: the area reaches to the screen's right edge; columns past 1 show column 1.
    ymDraw::StretchEdge(3, 0, 0, 1, slot, 0, 0, 4, 3);
    EXPECT_EQ(Back(3, 0), px(0, 0));
    EXPECT_EQ(Back(4, 0), px(1, 0));
    EXPECT_EQ(Back(11, 0), px(1, 0));
    EXPECT_EQ(Back(11, 1), bg);  // column 1 of row 1 is transparent
    EXPECT_EQ(Back(2, 0), bg);
    // Type 1: columns up to 2 show column 2, and the screen left of x shows it too.
    test::PaintBack([&](int, int) { return bg; });
    ymDraw::StretchEdge(5, 4, 1, 2, slot, 0, 0, 4, 3);
    EXPECT_EQ(Back(0, 4), px(2, 0));
    EXPECT_EQ(Back(4, 5), px(2, 1));
    EXPECT_EQ(Back(6, 6), px(2, 2));
    EXPECT_EQ(Back(8, 6), px(3, 2));
    EXPECT_EQ(Back(9, 6), bg);
    // Type 2: down to the screen's bottom, rows past 0 repeat row 0.
    test::PaintBack([&](int, int) { return bg; });
    ymDraw::StretchEdge(1, 2, 2, 0, slot, 0, 0, 4, 3);
    EXPECT_EQ(Back(1, 2), px(0, 0));
    EXPECT_EQ(Back(2, 9), px(1, 0));
    // Type 3: rows up to 2 show row 2, and the screen above y shows it too.
    test::PaintBack([&](int, int) { return bg; });
    ymDraw::StretchEdge(1, 5, 3, 2, slot, 0, 0, 4, 3);
    EXPECT_EQ(Back(2, 0), px(1, 2));
    EXPECT_EQ(Back(2, 6), px(1, 2));
    EXPECT_EQ(Back(2, 7), px(1, 2));
    EXPECT_EQ(Back(2, 8), bg);
    // A position outside the object, or an unknown type, draws nothing.
    test::PaintBack([&](int, int) { return bg; });
    EXPECT_EQ(ymDraw::StretchEdge(0, 0, 0, 4, slot, 0, 0, 4, 3), 1);
    EXPECT_EQ(ymDraw::StretchEdge(0, 0, 2, 3, slot, 0, 0, 4, 3), 1);
    EXPECT_EQ(ymDraw::StretchEdge(0, 0, 1, -1, slot, 0, 0, 4, 3), 1);
    EXPECT_EQ(ymDraw::StretchEdge(0, 0, 4, 0, slot, 0, 0, 4, 3), 1);
    EXPECT_EQ(Back(0, 0), bg);
    EXPECT_EQ(Back(11, 9), bg);
}

}  // namespace
