// On 24- and 32-bit screens the effects that work in 5-bit channels (whose
// tables exist on 16-bit screens only) draw nothing and answer 1; nothing
// outside the pixels is touched (the sanitizer build would see it).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "effects/effects_fixture.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/screen_effects.h"

namespace {

// Parameterised by the screen's depth in bits; the instances below run it at 24 and 32 only.
class SixteenBitOnly : public testing::TestWithParam<int> {};

TEST_P(SixteenBitOnly, DrawNothingAndAnswer1) {
    test::OpenScreenAtDepth(GetParam(), 40, 30);
    std::uint32_t seed = 3;
    // The source has no zero pixels, so transparency cannot hide a draw: any effect that did run
    // would change the back surface.
    const int s =
        test::MakeObject(12, 10, [&](int, int) { return test::RandomPixel(seed, false); });
    // The back surface may hold zeros; this snapshot is the reference that every call in the table
    // is checked against.
    test::PaintBack([&](int, int) { return test::RandomPixel(seed); });
    std::vector<std::uint32_t> before;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) before.push_back(test::Back(x, y));
    }
    // Object blits come first, then the screen-only effects, which take no object and so capture
    // nothing.
    const std::function<int()> calls[] = {
        [&] { return ymDraw::Crossfade(2, 2, 16, s, 0, 0, 12, 10); },
        [&] { return ymDraw::CrossfadeRGB(2, 2, 1, 2, 3, s, 0, 0, 12, 10); },
        [&] { return ymDraw::GradientCrossfade(2, 2, 0, 0, 0, 0, 0, 1, s, 0, 0, 12, 10); },
        [&] { return ymDraw::BlendAdd(2, 2, s, 0, 0, 12, 10); },
        [&] { return ymDraw::BlendAddLevel(2, 2, 0.5f, s, 0, 0, 12, 10); },
        [&] { return ymDraw::BlendSubtract(2, 2, s, 0, 0, 12, 10); },
        [&] { return ymDraw::SmoothEdges(2, 2, s, 0, 0, 12, 10); },
        [&] { return ymDraw::Darken(2, 2, 9, s, 0, 0, 12, 10); },
        [&] { return ymDraw::DarkenRGB(2, 2, 9, 8, 7, s, 0, 0, 12, 10); },
        [&] { return ymDraw::Blur(2, 2, 2, s, 0, 0, 12, 10); },
        [&] { return ymDraw::Greyscale(2, 2, s, 0, 0, 12, 10); },
        [&] { return ymDraw::Glow(2, 2, 0, 0, 0, 0xFF, 1, s, 0, 0, 12, 10); },
        [&] { return ymDraw::Displace(2, 2, 1.0f, s, 0, 0, 12, 10); },
        [&] {
            return ymDraw::RotateFloor(0, 0, 40, 30, 5, 1.f, 0.f, 1.f, 0.f, 1.f, 1.f, 1.f, s, 0, 0,
                                       12, 10);
        },
        [] { return ymDraw::Fire(0, 0, 40, 29); },
        [] { return ymDraw::FireFade(1, 1, 1, 0, 0, 40, 29); },
        [] { return ymDraw::Soften(0, 0, 40, 30); },
        [] { return ymDraw::SoftenFade(1, 1, 1, 0, 0, 40, 30); },
        [] { return ymDraw::Grain(1, 0, 0, 40, 30); },
        [] { return ymDraw::GrainRGB(1, 1, 1, 1, 0, 0, 40, 30); },
    };
    // SCOPED_TRACE labels each failure with the call's index in the table.
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i](), 1);
        int k = 0;
        for (int y = 0; y < 30; ++y) {
            // ASSERT_EQ leaves the test body at the first changed pixel, so later calls are not
            // run after a failure.
            for (int x = 0; x < 40; ++x) ASSERT_EQ(test::Back(x, y), before[k++]) << x << "," << y;
        }
    }
}

// The name generator turns the two instances into Depth24 and Depth32.
INSTANTIATE_TEST_SUITE_P(FullColour, SixteenBitOnly, testing::Values(24, 32),
                         [](const testing::TestParamInfo<int>& depth) {
                             return "Depth" + std::to_string(depth.param);
                         });

}  // namespace
