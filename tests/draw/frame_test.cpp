// A frame's drawing (copies and pixel effects) allocates nothing; stretched
// copies on both paths; the graphics module's release at shutdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/screen_effects.h"
#include "lib/effects/wipes.h"
#include "platform/display/display.h"

namespace {

// Counts every allocation of this test program while `counting` is set.
bool counting = false;
int allocations = 0;

}  // namespace

// Every form of new and delete is replaced, so that they all pair up.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size != 0 ? size : 1);
}
void* operator new(std::size_t size) {
    void* p = operator new(size, std::nothrow);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using ymDraw::backSurface;
using ymDraw::ImageObjects;

TEST(Frame, DrawingAndPresentingAFrameAllocatesNothing) {
    test::OpenScreen();
    const int sprite = ymDraw::CreateObject(32, 32, 2);
    ymDraw::transitionImage = ymDraw::CreateObject(640, 48, 2);
    ymDraw::CloseTransition();
    // Without the wait: the headless clock's listeners (the captured sound)
    // are not part of drawing.
    ymDraw::SetVBlankWait(0);
    counting = true;
    for (int frame = 0; frame < 3; ++frame) {
        ymDraw::ClearScreen();
        ymDraw::ClearScreenWhite();
        for (int i = 0; i < 100; ++i) ymDraw::Draw(i * 5 - 40, i * 3 - 20, sprite, 0, 0, 32, 32);
        ymDraw::DrawOpaque(10, 10, sprite, 0, 0, 32, 32);
        ymDraw::DrawStretch(0, 0, sprite, 0, 0, 32, 32, 64, 48);
        ymDraw::FrameBlack(0, 0, 100, 100);
        ymDraw::Tint(0, 0, 50, 50, 0x1234);
        ymDraw::WaveX(0, 0, 5, 2, 30, sprite, 0, 0, 32, 32, 1);
        ymDraw::Present();
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
}

// Every software pixel effect and a wipe step, drawn once to warm up and
// then counted.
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

TEST(Frame, PixelEffectsAllocateNothing) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(40, 40, 0), 1);
    const int sprite = ymDraw::CreateObject(16, 16, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            test::SetPixelValue(ImageObjects[sprite].surface, x, y,
                                (x * 7 + y * 3) % 5 == 0 ? 0u : 0x1234u + x * 97 + y * 1031);
        }
    }
    DrawEveryEffect(sprite);
    counting = true;
    DrawEveryEffect(sprite);
    counting = false;
    EXPECT_EQ(allocations, 0);
}

TEST(Frame, StretchedCopiesOnTheDisplayAndThroughTheBufferSprite) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(40, 40, 0), 1);
    const int sprite = ymDraw::CreateObject(2, 2, 0);
    test::SetPixelValue(ImageObjects[sprite].surface, 0, 0, 0x1111);
    test::SetPixelValue(ImageObjects[sprite].surface, 1, 0, 0);  // the key
    test::SetPixelValue(ImageObjects[sprite].surface, 0, 1, 0x3333);
    test::SetPixelValue(ImageObjects[sprite].surface, 1, 1, 0x4444);
    for (int stretch : {1, 0}) {
        SCOPED_TRACE(stretch);
        ymDraw::stretchSupported = stretch;
        ymDraw::FillPixel(0, 0, 40, 40, 0x0F0F);
        ymDraw::DrawStretch(4, 6, sprite, 0, 0, 2, 2, 4, 4);
        EXPECT_EQ(test::Pixel(backSurface, 4, 6), 0x1111u);
        EXPECT_EQ(test::Pixel(backSurface, 5, 7), 0x1111u);
        EXPECT_EQ(test::Pixel(backSurface, 6, 6), 0x0F0Fu);  // keyed
        EXPECT_EQ(test::Pixel(backSurface, 7, 9), 0x4444u);
        EXPECT_EQ(test::Pixel(backSurface, 8, 6), 0x0F0Fu);
        ymDraw::DrawStretchOpaque(4, 6, sprite, 0, 0, 2, 2, 4, 4);
        EXPECT_EQ(test::Pixel(backSurface, 6, 6), 0u);
    }
    // Through the buffer sprite the result is clipped to the window.
    ymDraw::FillPixel(0, 0, 40, 40, 0x0F0F);
    ymDraw::DrawStretchOpaque(-1, 38, sprite, 0, 0, 2, 2, 4, 4);
    EXPECT_EQ(test::Pixel(backSurface, 0, 38), 0x1111u);
    EXPECT_EQ(test::Pixel(backSurface, 2, 39), 0x0u);
    EXPECT_EQ(test::Pixel(backSurface, 3, 38), 0x0F0Fu);

    // Stretched past the buffer sprite's size: the stretch into it keeps its
    // scale and is cut at its edge, so the top-left part of the picture
    // shows (each source pixel is 30 × 30 here), never stale buffer pixels.
    for (const bool keyed : {true, false}) {
        SCOPED_TRACE(keyed ? "keyed" : "opaque");
        ymDraw::FillPixel(0, 0, 40, 40, 0x0F0F);
        if (keyed) {
            ymDraw::DrawStretch(0, 0, sprite, 0, 0, 2, 2, 60, 60);
        } else {
            ymDraw::DrawStretchOpaque(0, 0, sprite, 0, 0, 2, 2, 60, 60);
        }
        EXPECT_EQ(test::Pixel(backSurface, 29, 29), 0x1111u);
        EXPECT_EQ(test::Pixel(backSurface, 30, 0), keyed ? 0x0F0Fu : 0u);
        EXPECT_EQ(test::Pixel(backSurface, 0, 30), 0x3333u);
        EXPECT_EQ(test::Pixel(backSurface, 39, 39), 0x4444u);
    }
}

TEST(Frame, ReleaseFreesEveryObjectAndTheDisplay) {
    test::OpenScreen();
    ASSERT_EQ(ymDraw::CreateObject(8, 8, 2), 4);
    ymDraw::ReleaseObject(4);
    ASSERT_EQ(ymDraw::CreateObject(8, 8, 2), 4);
    ymDraw::Release();
    for (const ymDraw::ImageObject& o : ImageObjects) {
        ASSERT_EQ(o.surface, nullptr);
        ASSERT_EQ(o.name[0], '\0');
        ASSERT_EQ(o.reloadMode, 2);
    }
    EXPECT_EQ(ymDraw::backSurface, nullptr);
    EXPECT_EQ(ymDraw::primarySurface, nullptr);
    EXPECT_EQ(ymDraw::clipper, nullptr);
    EXPECT_FALSE(platform::display::DisplayExists());
    EXPECT_EQ(platform::display::ThePrimary(), nullptr);
    ymDraw::Release();  // a second call finds nothing to do
    ymDraw::Present();  // and a present after it only waits
}

}  // namespace
