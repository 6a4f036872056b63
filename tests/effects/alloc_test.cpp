// A frame of effects allocates nothing: every effect drawn once more after a
// first round, with operator new counted for this whole test program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "effects/effects_fixture.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/screen_effects.h"
#include "lib/effects/wipes.h"

namespace {
// This counts every operator new call made anywhere in the program, the test framework included.
// Memory taken through malloc directly is not counted.
int allocations = 0;
}  // namespace

// Counts every allocation of this test program through operator new.
void* operator new(std::size_t size) {
    ++allocations;
    // A zero size is turned into 1 so that malloc still returns a usable pointer. Failure throws
    // std::bad_alloc, as operator new must.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Each delete frees with free, since every block came from malloc.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Every effect draws 16 × 16 areas from object s. The tunnel is built before it is drawn, and the
// wipe is started, stepped once and abandoned, so no wipe carries into the next round.
void DrawEveryEffect(int s) {
    ymDraw::BlendHalf(1, 1, s, 0, 0, 16, 16);
    ymDraw::BlendAlphaRGB(1, 1, 0.2f, 0.5f, 0.7f, s, 0, 0, 16, 16);
    ymDraw::CrossfadeRGB(1, 1, 3, 9, 27, s, 0, 0, 16, 16);
    ymDraw::GradientAlpha(1, 1, 0.1f, 0.2f, 0.3f, 1, 2, 3, s, 0, 0, 16, 16);
    ymDraw::GradientCrossfade(1, 1, 1, 2, 3, 0, 2, 3, s, 0, 0, 16, 16);
    ymDraw::BlendAdd(1, 1, s, 0, 0, 16, 16);
    ymDraw::BlendAddLevel(1, 1, 0.4f, s, 0, 0, 16, 16);
    ymDraw::BlendSubtract(1, 1, s, 0, 0, 16, 16);
    ymDraw::SmoothEdges(1, 1, s, 0, 0, 16, 16);
    ymDraw::ChannelMask(1, 1, 1, 0, 1, s, 0, 0, 16, 16);
    ymDraw::BrightnessRGB(1, 1, 0.9f, 0.8f, 0.7f, s, 0, 0, 16, 16);
    ymDraw::DarkenRGB(1, 1, 20, 25, 30, s, 0, 0, 16, 16);
    ymDraw::Blur(1, 1, 3, s, 0, 0, 16, 16);
    ymDraw::Greyscale(1, 1, s, 0, 0, 16, 16);
    ymDraw::Glow(1, 1, 1, 1, 1, 0xFF, 1, s, 0, 0, 16, 16);
    ymDraw::Displace(1, 1, 0.5f, s, 0, 0, 16, 16);
    ymDraw::StretchEdge(1, 1, 1, 4, s, 0, 0, 16, 16);
    ymDraw::RotateTiled(0, 0, 40, 40, 33, s, 0, 0, 16, 16);
    ymDraw::RotateZoom(0, 0, 40, 40, 33, 1.5f, s, 0, 0, 16, 16);
    ymDraw::RotateZoomTiled(0, 0, 40, 40, 33, 0.5f, s, 0, 0, 16, 16);
    ymDraw::RotateFloor(0, 0, 40, 40, 33, 0.3f, 0.01f, 0.3f, 0.01f, 1.f, 1.f, 1.f, s, 0, 0, 16, 16);
    ymDraw::Wave(1, 1, 4, 6, 1, 1.0f, 0.1f, s, 0, 0, 16, 16);
    ymDraw::BuildTunnel(16, 16, 30, 30, -1, -1, -1, 2, 1, 1);
    ymDraw::DrawTunnel(0, 0, 1, 2, s);
    ymDraw::FireFade(1, 1, 1, 0, 0, 40, 39);
    ymDraw::SoftenFade(1, 1, 1, 0, 0, 40, 40);
    ymDraw::GrainRGB(1, 1, 1, 1, 0, 0, 40, 40);
    ymDraw::CircleMosaic(20, 20, 15, 3);
    ymDraw::Magnify2(2, 2, 10, 10, 1);
    ymDraw::Magnify4(2, 2, 5, 5, 0);
    ymDraw::StartWipe(0, 9, 100.0f, 6);
    ymDraw::StepWipe();
    ymDraw::AbandonWipe();
}

// The first round is left uncounted, so any buffers made on first use are already in place. Only
// the second, identical round must leave the counter unchanged.
TEST(EffectFrame, AllocatesNothing) {
    test::OpenScreenAtDepth(16, 40, 40);
    std::uint32_t seed = 9;
    const int s = test::MakeObject(16, 16, [&](int, int) { return test::RandomPixel(seed); });
    DrawEveryEffect(s);
    const int before = allocations;
    DrawEveryEffect(s);
    EXPECT_EQ(allocations, before);
}

}  // namespace
