// Rotations, the wave and the tunnel map: known mappings, and the calls that
// used to divide by zero, loop for ever or write outside the back surface.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effects_fixture.h"
#include "lib/draw/blit.h"
#include "lib/effects/effect_blits.h"

namespace {

using test::Back;

// A w × h object whose pixel (x, y) is 0x100 + y * w + x.
int Numbered(int w, int h) {
    return test::MakeObject(w, h, [w](int x, int y) { return 0x100u + y * w + x; });
}

TEST(Rotations, AQuarterTurnMapsColumnsToRowsAboutTheBoxsIntegerCentre) {
    test::OpenScreenAtDepth(16, 20, 20);
    const int slot = Numbered(4, 4);
    test::PaintBack([](int, int) { return 0u; });
    ymDraw::Rotate(0, 0, 4, 4, 90, slot, 0, 0, 4, 4);
    // sn = 360, cs = 0: u = 1440 − 360 r, v = 360 c, so box (c, r) fetches
    // source (4 − r, c). The turn is about the box's integer centre (2, 2):
    // row 0 would fetch column 4, outside the source, and stays as it was.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Back(c, 0), 0u);
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(Back(c, r), 0x100u + c * 4 + (4 - r)) << c << "," << r;
    }
}

TEST(Rotations, TiledFillsTheWholeBoxAndZoomedCentresTheScaledSource) {
    test::OpenScreenAtDepth(16, 40, 40);
    const int slot = Numbered(4, 4);
    test::PaintBack([](int, int) { return 0u; });
    ymDraw::RotateTiled(0, 0, 12, 12, 0, slot, 0, 0, 4, 4);
    // ox = (12 − 4) >> 1 = 4: column c shows |c − 4| mod 4, mirrored across 4.
    EXPECT_EQ(Back(4, 4), 0x100u);
    EXPECT_EQ(Back(9, 4), 0x101u);
    EXPECT_EQ(Back(3, 4), 0x101u);
    EXPECT_EQ(Back(0, 11), 0x100u + 3 * 4 + 0);
    test::PaintBack([](int, int) { return 0u; });
    ymDraw::RotateZoom(20, 20, 28, 28, 0, 2.0f, slot, 0, 0, 4, 4);
    // Zoom 2: the 8 × 8 box shows every source pixel as a 2 × 2 block.
    EXPECT_EQ(Back(20, 20), 0x100u);
    EXPECT_EQ(Back(21, 21), 0x100u);
    EXPECT_EQ(Back(27, 27), 0x10Fu);
    EXPECT_EQ(Back(28, 28), 0u);
}

TEST(Rotations, EmptySourcesAndZoom0DrawNothingAndFloorRowsAtZoom0AreLeftOut) {
    test::OpenScreenAtDepth(16, 40, 60);
    const int slot = test::MakeObject(8, 8, [](int, int) { return test::Five(10, 20, 30); });
    test::PaintBack([](int, int) { return 0x0841u; });
    EXPECT_EQ(ymDraw::RotateTiled(0, 0, 40, 40, 10, slot, 3, 0, 3, 8), 1);
    EXPECT_EQ(ymDraw::RotateZoomTiled(0, 0, 40, 40, 10, 1.0f, slot, 0, 5, 8, 4), 1);
    EXPECT_EQ(ymDraw::RotateZoom(0, 0, 40, 40, 10, 0.0f, slot, 0, 0, 8, 8), 1);
    EXPECT_EQ(ymDraw::RotateZoomTiled(0, 0, 40, 40, 10, -0.0f, slot, 0, 0, 8, 8), 1);
    EXPECT_EQ(Back(20, 20), 0x0841u);
    // 0.4 stepping by −0.01 passes 0 around row 40; rows with a zoom of
    // exactly 0 are left out, all others are drawn (colour × 1).
    EXPECT_EQ(ymDraw::RotateFloor(0, 0, 40, 60, 0, 0.4f, -0.01f, 0.4f, -0.01f, 1.0f, 1.0f, 1.0f,
                                  slot, 0, 0, 8, 8),
              1);
    EXPECT_EQ(Back(5, 0), test::Five(10, 20, 30));
    EXPECT_EQ(Back(5, 59), test::Five(10, 20, 30));
    // Starting at zoom 0 with no step: every row is left out.
    test::PaintBack([](int, int) { return 0x0841u; });
    ymDraw::RotateFloor(0, 0, 40, 60, 0, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, slot, 0, 0, 8,
                        8);
    EXPECT_EQ(Back(5, 5), 0x0841u);
    // Colour factors beyond 1 are held at 1.
    ymDraw::RotateFloor(0, 0, 40, 60, 0, 1.0f, 0.0f, 1.0f, 0.0f, 9.0f, 0.5f, 0.0f, slot, 0, 0, 8,
                        8);
    EXPECT_EQ(Back(5, 5), test::Five(10, 10, 0));
}

TEST(Wave, AmplitudeZeroAtScaleOneIsACopyOfEveryStepthPixel) {
    test::OpenScreenAtDepth(16, 30, 30);
    const int slot = test::MakeObject(
        6, 4, [](int x, int y) { return x == 2 && y == 2 ? 0u : 0x200u + y * 6 + x; });
    test::PaintBack([](int, int) { return 0x0841u; });
    ASSERT_EQ(ymDraw::Wave(3, 5, 0, 7, 2, 1.0f, 0.0f, slot, 0, 0, 6, 4), 1);
    EXPECT_EQ(Back(3, 5), 0x200u);
    EXPECT_EQ(Back(7, 7), 0x200u + 2 * 6 + 4);
    EXPECT_EQ(Back(5, 7), 0u);       // transparent pixels are copied as they are
    EXPECT_EQ(Back(4, 5), 0x0841u);  // odd columns are not visited
    // Shear moves each row sideways by row × shear.
    test::PaintBack([](int, int) { return 0x0841u; });
    ymDraw::Wave(3, 5, 0, 7, 1, 1.0f, 1.0f, slot, 0, 0, 6, 4);
    EXPECT_EQ(Back(3 + 0 + 3, 5 + 3), 0x200u + 3 * 6 + 0);
    // A step below 1 would never move on.
    EXPECT_EQ(ymDraw::Wave(3, 5, 4, 7, 0, 1.0f, 0.0f, slot, 0, 0, 6, 4), 1);
    EXPECT_EQ(ymDraw::Wave(3, 5, 4, 7, -2, 1.0f, 0.0f, slot, 0, 0, 6, 4), 1);
}

TEST(Tunnel, CellsFollowTheFormulaAndTheCentreCellIsNotADivisionByZero) {
    test::OpenScreenAtDepth(16, 64, 64);
    ASSERT_EQ(ymDraw::BuildTunnel(32, 16, 20, 10, -1, -1, -1, 0, 0, 0), 10);
    // The map is drawn from a texture whose pixel (u, v) is 0x100 + v * 32 + u.
    const int texture = test::MakeObject(32, 32, [](int x, int y) { return 0x100u + y * 32 + x; });
    test::PaintBack([](int, int) { return 0u; });
    ASSERT_EQ(ymDraw::DrawTunnel(0, 0, 0, 0, texture), 1);
    const double kPi = 3.14159265358979323846;
    const double depth = 16 / (2 * std::tan(kPi / 8 / 2)) / 32;
    const double centre = std::sqrt(10.0 * 10.0 + 5.0 * 5.0);
    for (const auto& [j, i] : {std::pair{3, 2}, std::pair{19, 9}, std::pair{10, 0}}) {
        const double dx = j - 10, dy = i - 5, e = std::sqrt(dx * dx + dy * dy);
        int u = static_cast<int>(32 / (2 * kPi) * std::atan2(dy, dx));
        int v = static_cast<int>(depth * (centre - e) / e);
        u = ((u % 32) + 32) % 32;
        v = ((v % 16) + 16) % 16;
        EXPECT_EQ(Back(j, i), 0x100u + v * 32 + u) << j << "," << i;
    }
    // The centre cell: distance 0, taken as texture place (0, 0).
    EXPECT_EQ(Back(10, 5), 0x100u);
    EXPECT_EQ(Back(20, 0), 0u);  // outside the map
}

TEST(Tunnel, EveryDistanceAndDepthKindAndCentreModeFinishes) {
    test::OpenScreenAtDepth(16, 64, 64);
    for (int distance = 0; distance <= 6; ++distance) {
        for (int depth = 0; depth <= 5; ++depth) {
            for (int mode = 0; mode <= 4; ++mode) {
                ASSERT_EQ(ymDraw::BuildTunnel(64, 64, 40, 30, -1, -1, 4, mode, distance, depth),
                          30);
            }
        }
    }
    // Centre x 0 makes distance kind 6 zero everywhere.
    EXPECT_EQ(ymDraw::BuildTunnel(64, 64, 40, 30, 0, -1, -1, 0, 6, 3), 30);
}

TEST(Tunnel, RefusedSizesAndADrawCutToTheBackSurface) {
    test::OpenScreenAtDepth(16, 50, 40);
    EXPECT_EQ(ymDraw::BuildTunnel(0, 16, 20, 10, -1, -1, -1, 0, 0, 0), 0);
    EXPECT_EQ(ymDraw::BuildTunnel(16, 0, 20, 10, -1, -1, -1, 0, 0, 0), 0);
    EXPECT_EQ(ymDraw::BuildTunnel(32768, 16, 20, 10, -1, -1, -1, 0, 0, 0), 0);
    EXPECT_EQ(ymDraw::BuildTunnel(16, 32767, 20, 10, -1, -1, -1, 0, 0, 0), 10);
    // A map larger than 640 × 480 is held to it.
    EXPECT_EQ(ymDraw::BuildTunnel(8, 8, 1000, 2000, -1, -1, -1, 0, 1, 0), 480);
    const int texture = test::MakeObject(8, 8, [](int x, int y) { return 0x300u + y * 8 + x; });
    test::PaintBack([](int, int) { return 0u; });
    // Far past every edge, and scrolled backwards: nothing outside is touched
    // (the sanitizer build would see it) and the visible part is drawn.
    EXPECT_EQ(ymDraw::DrawTunnel(-300, -200, -5, -1000000, texture), 1);
    EXPECT_NE(Back(0, 0), 0u);
    EXPECT_NE(Back(49, 39), 0u);
    // A texture smaller than a × a draws nothing.
    const int small = test::MakeObject(8, 4, [](int, int) { return 0x1111u; });
    test::PaintBack([](int, int) { return 0u; });
    EXPECT_EQ(ymDraw::DrawTunnel(0, 0, 0, 0, small), 1);
    EXPECT_EQ(Back(0, 0), 0u);
}

}  // namespace
