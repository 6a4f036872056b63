// The effect blits' frame (clip, locks) and the cases the blends, colour
// changes and rotations are known by, checked on the back surface's pixels.
#include <gtest/gtest.h>

#include "effects/effects_fixture.h"
#include "lib/draw/blit.h"
#include "lib/effects/effect_blits.h"
#include "platform/display/surface.h"

namespace {

namespace dd = platform::display;
using test::Back;
using test::Five;

TEST(EffectFrame, ARectangleLeftOfTheClipWindowTakesNoLock) {
    test::OpenScreenAtDepth(16, 40, 30);
    // A lost object cannot be locked: any lock attempt would answer 0.
    const int slot = ymDraw::CreateObject(10, 10, 2);
    // The answers below show whether a lock was tried: 1 means none was, and 0 means a lock was
    // tried and failed. A 10-wide object at x = -11 leaves -11 + 10 = -1 visible columns.
    dd::LoseVideoSurfaces();
    EXPECT_EQ(ymDraw::BlendHalf(-11, 0, slot, 0, 0, 10, 10), 1);  // w = -1: no lock
    EXPECT_EQ(ymDraw::BlendHalf(-10, 0, slot, 0, 0, 10, 10), 0);  // w = 0 still locks
    // This is the vertical counterpart: y = -11 leaves a visible height of -1.
    EXPECT_EQ(ymDraw::BlendHalf(0, -11, slot, 0, 0, 10, 10), 1);
    EXPECT_EQ(ymDraw::BlendHalf(40, 0, slot, 0, 0, 10, 10), 0);  // w = 0 at the right edge
    EXPECT_EQ(ymDraw::BlendHalf(41, 0, slot, 0, 0, 10, 10), 1);
}

// The test holds the back surface's lock itself. The effect's lock on the object succeeds first,
// then its lock on the back surface fails, and the object must be unlocked again.
TEST(EffectFrame, ASecondLockFailureUnlocksTheFirstAndAnswers0) {
    test::OpenScreenAtDepth(16, 40, 30);
    const int slot = test::MakeObject(10, 10, [](int, int) { return Five(2, 17, 20); });
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(dd::Lock(ymDraw::backSurface, &pixels, &pitch), dd::DD_OK);
    EXPECT_EQ(ymDraw::Crossfade(0, 0, 31, slot, 0, 0, 10, 10), 0);
    EXPECT_FALSE(ymDraw::ImageObjects[slot].surface->locked);
    // Rotate takes the same failure path.
    EXPECT_EQ(ymDraw::Rotate(0, 0, 10, 10, 0, slot, 0, 0, 10, 10), 0);
    EXPECT_FALSE(ymDraw::ImageObjects[slot].surface->locked);
    dd::Unlock(ymDraw::backSurface);
    // Once the test releases its lock, the same call succeeds. Level 31 copies the source exactly,
    // since the source is built from 5-bit channels.
    EXPECT_EQ(ymDraw::Crossfade(0, 0, 31, slot, 0, 0, 10, 10), 1);
    EXPECT_FALSE(ymDraw::ImageObjects[slot].surface->locked);
    EXPECT_FALSE(ymDraw::backSurface->locked);
    EXPECT_EQ(Back(3, 3), Five(2, 17, 20));
}

TEST(EffectFrame, TheClipWindowCutsTheAreaAndTransparentPixelsStayOut) {
    test::OpenScreenAtDepth(16, 40, 30);
    // Source pixel (x, y) = 0x100 + y * 10 + x, with one transparent pixel.
    const int slot = test::MakeObject(
        10, 10, [](int x, int y) { return x == 5 && y == 5 ? 0u : 0x100u + y * 10 + x; });
    ymDraw::SetClipWindow(5, 4, 20, 12);
    test::PaintBack([](int, int) { return 0x4321u; });
    // All four channel flags are 1, so every bit is kept and drawn pixels equal the source values.
    EXPECT_EQ(ymDraw::ChannelMask(2, 1, 1, 1, 1, slot, 0, 0, 10, 10), 1);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int sx = x - 2, sy = y - 1;
            // The object covers x 2–11 and y 1–10. The clip window's left 5 and top 4 cut it, and
            // its other edges lie past the object, leaving x 5–11 and y 4–10. Source (5, 5) lands
            // at (7, 6) and keeps the background.
            const bool drawn = x >= 5 && x < 12 && y >= 4 && y < 11 && !(sx == 5 && sy == 5);
            ASSERT_EQ(Back(x, y), drawn ? 0x100u + sy * 10 + sx : 0x4321u) << x << "," << y;
        }
    }
}

TEST(Blends, HalfOfWhiteOverBlackIs0x7BEFOn565) {
    test::OpenScreenAtDepth(16, 20, 20);
    const int white = test::MakeObject(4, 4, [](int, int) { return 0xFFFFu; });
    test::PaintBack([](int, int) { return 0u; });
    ASSERT_EQ(ymDraw::BlendHalf(0, 0, white, 0, 0, 4, 4), 1);
    // Each 565 channel is halved: red 31 → 15 gives 0x7800, green 63 → 31 gives 0x03E0, and blue
    // 31 → 15 gives 0x000F, which together make 0x7BEF.
    EXPECT_EQ(Back(0, 0), 0x7BEFu);
    // Column 4 is just past the 4-wide object, so it is untouched.
    EXPECT_EQ(Back(4, 0), 0u);
}

TEST(Blends, HalfOfWhiteOverBlackOn555) {
    test::OpenScreenAtDepth(15, 20, 20);
    const int white = test::MakeObject(4, 4, [](int, int) { return 0x7FFFu; });
    test::PaintBack([](int, int) { return 0u; });
    ASSERT_EQ(ymDraw::BlendHalf(0, 0, white, 0, 0, 4, 4), 1);
    // In 5-5-5, halving gives 15 << 10 = 0x3C00, 15 << 5 = 0x01E0 and 15, which together make
    // 0x3DEF.
    EXPECT_EQ(Back(0, 0), 0x3DEFu);
}

TEST(Blends, Crossfade31GivesTheSourceAnd0TheDestinationIn5BitChannels) {
    test::OpenScreenAtDepth(16, 20, 20);
    const std::uint32_t source = Five(20, 9, 3) | (1u << 5);  // green's lowest bit set
    const int slot = test::MakeObject(4, 4, [&](int, int) { return source; });
    const std::uint32_t destination = Five(7, 30, 12);
    test::PaintBack([&](int, int) { return destination; });
    ymDraw::Crossfade(0, 0, 31, slot, 0, 0, 2, 2);
    // Green's lowest bit is dropped: the tables work in 5-bit channels.
    EXPECT_EQ(Back(0, 0), Five(20, 9, 3));
    ymDraw::Crossfade(2, 2, 0, slot, 0, 0, 2, 2);
    EXPECT_EQ(Back(2, 2), destination);
    // Out-of-range levels are held to 0 and 31.
    ymDraw::Crossfade(4, 4, 99, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(4, 4), Five(20, 9, 3));
    ymDraw::Crossfade(5, 5, -7, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(5, 5), destination);
    // Per channel: red from the source, green and blue from the destination.
    ymDraw::CrossfadeRGB(6, 6, 31, 0, 0, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(6, 6), Five(20, 30, 12));
}

TEST(Blends, AddSaturatesEachChannelAndSubtractTakesTheSourcesRed) {
    test::OpenScreenAtDepth(16, 20, 20);
    const int red = test::MakeObject(2, 2, [](int, int) { return Five(31, 0, 0); });
    test::PaintBack([](int, int) { return Five(31, 4, 0); });
    ymDraw::BlendAdd(0, 0, red, 0, 0, 1, 1);
    // Red 31 + 31 saturates at 31, and green 4 + 0 stays 4.
    EXPECT_EQ(Back(0, 0), Five(31, 4, 0));
    const int some = test::MakeObject(2, 2, [](int, int) { return Five(20, 25, 3); });
    test::PaintBack([](int, int) { return Five(15, 10, 30); });
    ymDraw::BlendAdd(0, 0, some, 0, 0, 1, 1);
    // 20 + 15 = 35, 25 + 10 = 35 and 3 + 30 = 33 all saturate at 31.
    EXPECT_EQ(Back(0, 0), Five(31, 31, 31));
    // Strength 0.5: the source less trunc(31 - 15.5) = 15 before the sum.
    ymDraw::BlendAddLevel(1, 0, 0.5f, some, 0, 0, 1, 1);
    // The reduced source is 20 − 15 = 5 and 25 − 15 = 10, while blue 3 − 15 stops at 0.
    EXPECT_EQ(Back(1, 0), Five(15 + 5, 10 + 10, 30 + 0));
    ymDraw::BlendSubtract(2, 0, some, 0, 0, 1, 1);
    EXPECT_EQ(Back(2, 0), Five(0, 0, 10));
}

TEST(Blends, AlphaWorksOnFullChannelsInSinglePrecision) {
    test::OpenScreenAtDepth(16, 20, 20);
    const int slot = test::MakeObject(2, 2, [](int, int) { return test::Full(31, 63, 0); });
    test::PaintBack([](int, int) { return test::Full(0, 1, 31); });
    ymDraw::BlendAlpha(0, 0, 1.0f, slot, 0, 0, 1, 1);
    // A factor of 1 gives the source and a factor of 0 gives the destination.
    EXPECT_EQ(Back(0, 0), test::Full(31, 63, 0));
    ymDraw::BlendAlpha(1, 0, 0.0f, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(1, 0), test::Full(0, 1, 31));
    // 31 × 0.3 + 0 × 0.7 = 9.3 → 9; 63 × 0.3 + 1 × 0.7 = 19.6 → 19; 31 × 0.7 = 21.7 → 21.
    ymDraw::BlendAlpha(2, 0, 0.3f, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(2, 0), test::Full(9, 19, 21));
    // Factors beyond 1 are held at 1, so no channel spills into the next.
    ymDraw::BlendAlphaRGB(3, 0, 4.0f, 1.0f, -2.0f, slot, 0, 0, 1, 1);
    // Red's factor of 4 acts as 1. Blue's factor of −2 acts as 0, leaving the destination's blue
    // of 31.
    EXPECT_EQ(Back(3, 0), test::Full(31, 63, 31));
    ymDraw::Brightness(4, 0, 7.5f, slot, 0, 0, 1, 1);
    // 7.5 leaves the source's channels as they are.
    EXPECT_EQ(Back(4, 0), test::Full(31, 63, 0));
    ymDraw::BrightnessRGB(5, 0, 0.5f, 0.5f, 0.5f, slot, 0, 0, 1, 1);
    // Products are truncated: 31 × 0.5 = 15.5 → 15 and 63 × 0.5 = 31.5 → 31.
    EXPECT_EQ(Back(5, 0), test::Full(15, 31, 0));
}

TEST(ColourChanges, GreyscaleOfPureRedIs10InEveryChannel) {
    test::OpenScreenAtDepth(16, 20, 20);
    const int red = test::MakeObject(2, 2, [](int, int) { return Five(31, 0, 0); });
    ymDraw::Greyscale(0, 0, red, 0, 0, 2, 2);
    // Red 31 with green and blue 0 gives 10, which is 31 / 3 truncated, in each channel.
    EXPECT_EQ(Back(0, 0), Five(10, 10, 10));
    EXPECT_EQ(Back(1, 1), Five(10, 10, 10));
}

TEST(ColourChanges, DarkenAndChannelMask) {
    test::OpenScreenAtDepth(16, 20, 20);
    const int slot = test::MakeObject(2, 2, [](int, int) { return Five(20, 10, 5); });
    test::PaintBack([](int, int) { return 0xFFFFu; });
    ymDraw::Darken(0, 0, 31, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), Five(20, 10, 5));
    ymDraw::Darken(1, 0, 0, slot, 0, 0, 1, 1);
    // The white destination plays no part: level 31 keeps the source and level 0 gives black.
    EXPECT_EQ(Back(1, 0), 0u);
    ymDraw::DarkenRGB(2, 0, 31, 25, 0, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(2, 0), Five(20, 4, 0));
    ymDraw::ChannelMask(3, 0, 0, 1, 0, slot, 0, 0, 1, 1);
    // 0x07E0 is the 565 green field, so only the source's green bits survive.
    EXPECT_EQ(Back(3, 0), Five(20, 10, 5) & 0x07E0u);
}

TEST(Gradients, HorizontalFromDestinationAtColumn0ToOpaqueSourceAtColumn32) {
    test::OpenScreenAtDepth(16, 64, 8);
    const int slot = test::MakeObject(40, 2, [](int, int) { return test::Full(31, 0, 0); });
    test::PaintBack([](int, int) { return test::Full(0, 0, 31); });
    ymDraw::GradientAlpha(0, 0, 0.0f, 0.0f, 0.0f, 0, 0, 1, slot, 0, 0, 40, 2);
    EXPECT_EQ(Back(0, 0), test::Full(0, 0, 31));
    // Column 1 is the first past start: the destination's weight is 31/32.
    EXPECT_EQ(Back(1, 0), test::Full(0, 0, 30));
    // At column 31 the source's weight is 31/32, so red 31 × 31/32 = 30.03 → 30 and blue 31 × 1/32
    // → 0.
    EXPECT_EQ(Back(31, 0), test::Full(30, 0, 0));
    EXPECT_EQ(Back(32, 0), test::Full(31, 0, 0));
    // Columns past 32 stay fully the source.
    EXPECT_EQ(Back(39, 1), test::Full(31, 0, 0));
    // Every row starts again.
    EXPECT_EQ(Back(0, 1), test::Full(0, 0, 31));
}

TEST(Gradients, VerticalStepsByRowsAndCrossfadeLevelsFallToTheSource) {
    test::OpenScreenAtDepth(16, 8, 40);
    const int slot = test::MakeObject(2, 40, [](int, int) { return Five(31, 0, 0); });
    test::PaintBack([](int, int) { return Five(0, 0, 31); });
    // Start 2, step 3: the level falls at rows 5, 8, 11, …
    ymDraw::GradientCrossfade(0, 0, 0, 0, 0, 1, 2, 3, slot, 0, 0, 1, 40);
    EXPECT_EQ(Back(0, 4), Five(0, 0, 31));
    // At row 5 the level drops by one step: source red 1 and destination blue 30. Rows 5 to 7
    // share that level, and row 8 takes the next.
    EXPECT_EQ(Back(0, 5), Five(1, 0, 30));
    EXPECT_EQ(Back(0, 7), Five(1, 0, 30));
    EXPECT_EQ(Back(0, 8), Five(2, 0, 29));
    // A step below 1 would never let the weights fall: nothing is drawn.
    test::PaintBack([](int, int) { return 0x1111u; });
    // Both calls still answer 1 with step 0 and step −3.
    EXPECT_EQ(ymDraw::GradientCrossfade(0, 0, 0, 0, 0, 1, 2, 0, slot, 0, 0, 1, 40), 1);
    EXPECT_EQ(ymDraw::GradientAlpha(0, 0, 0.f, 0.f, 0.f, 0, 0, -3, slot, 0, 0, 1, 40), 1);
    // Row 20 is unchanged, which confirms that neither call drew.
    EXPECT_EQ(Back(0, 20), 0x1111u);
}

TEST(Rotations, Angle0IntoABoxOfTheSourcesSizeIsACopy) {
    test::OpenScreenAtDepth(16, 40, 30);
    std::uint32_t seed = 7;
    const int slot =
        test::MakeObject(13, 9, [&](int, int) { return test::RandomPixel(seed, false); });
    // The box corners (4, 3) and (17, 12) span 13 × 9, the source's own size.
    ymDraw::Rotate(4, 3, 17, 12, 0, slot, 0, 0, 13, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 13; ++x) {
            ASSERT_EQ(Back(4 + x, 3 + y), test::Pixel(ymDraw::ImageObjects[slot].surface, x, y));
        }
    }
    // 360 and -360 are the same turn as 0.
    test::PaintBack([](int, int) { return 0u; });
    // 720 is two full turns, so pixel (4, 3) again shows source (0, 0).
    ymDraw::Rotate(4, 3, 17, 12, 720, slot, 0, 0, 13, 9);
    EXPECT_EQ(Back(4, 3), test::Pixel(ymDraw::ImageObjects[slot].surface, 0, 0));
    test::PaintBack([](int, int) { return 0u; });
    ymDraw::Rotate(4, 3, 17, 12, -360, slot, 0, 0, 13, 9);
    // The box's last pixel (16, 11) shows the source's last pixel (12, 8).
    EXPECT_EQ(Back(16, 11), test::Pixel(ymDraw::ImageObjects[slot].surface, 12, 8));
}

}  // namespace
