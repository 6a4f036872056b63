// The frame present: vertical-blank wait and copy, transitions, background,
// the screenshot file, and a whole scene seen through the headless shot.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"
#include "lib/system/app_state.h"
#include "lib/system/pacing.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/gdi/bitmap.h"
#include "support/pictures.h"

namespace {

using ymDraw::backSurface;
using ymDraw::ImageObjects;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return platform::LoadLe32(b.data() + at);
}

TEST(Present, AFrameIsTheVerticalBlankWaitAndOneCopyToTheWindow) {
    test::OpenScreen();
    ymDraw::FillPixel(0, 0, 400, 400, 0x1234);
    const std::uint32_t before = platform::GetTickCount32();
    ymDraw::Present();
    const std::uint32_t waited = platform::GetTickCount32() - before;
    EXPECT_GE(waited, 16u);
    EXPECT_LE(waited, 17u);
    const platform::display::Surface* primary = platform::display::ThePrimary();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(test::Pixel(primary, 0, 0), 0x1234u);
    EXPECT_EQ(test::Pixel(primary, 399, 399), 0x1234u);
    ymDraw::SetVBlankWait(0);
    ymDraw::FillPixel(0, 0, 400, 400, 0x4321);
    const std::uint32_t again = platform::GetTickCount32();
    ymDraw::Present();
    EXPECT_EQ(platform::GetTickCount32(), again);
    EXPECT_EQ(test::Pixel(primary, 200, 200), 0x4321u);
}

TEST(Present, TheCopyFollowsTheWindowAndALostPrimaryIsRestored) {
    test::OpenScreen();
    ymDraw::FillPixel(0, 0, 400, 400, 0x2222);
    // A present rectangle 10 pixels left of the client area: the frame
    // lands 10 pixels left, cut by the window's edge.
    platform::RECT saved = ymDraw::presentRect;
    ymDraw::presentRect.left -= 10;
    ymDraw::presentRect.right -= 10;
    ymDraw::Present();
    const platform::display::Surface* primary = platform::display::ThePrimary();
    EXPECT_EQ(test::Pixel(primary, 389, 0), 0x2222u);
    ymDraw::presentRect = saved;
    platform::display::LoseVideoSurfaces();
    ymDraw::Present();  // meets the lost surfaces: restored, not copied
    EXPECT_FALSE(platform::display::IsLost(backSurface));
    EXPECT_FALSE(platform::display::IsLost(primary));
    ymDraw::FillPixel(0, 0, 400, 400, 0x3333);
    ymDraw::Present();
    EXPECT_EQ(test::Pixel(primary, 0, 0), 0x3333u);
}

// A 640 × 48 pattern whose frame f is filled with 0x100 + f.
int MakePattern() {
    const int slot = ymDraw::CreateObject(640, 48, 0);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 640; ++x)
            test::SetPixelValue(ImageObjects[slot].surface, x, y, 0x100 + x / 64);
    }
    return slot;
}

TEST(Present, TransitionsShowTheirTenFramesAndStop) {
    test::OpenScreen();
    ymDraw::transitionImage = MakePattern();
    ymDraw::CloseTransition();
    for (int frame = 0; frame < 10; ++frame) {
        ymDraw::ClearScreen();
        ASSERT_NE(ymDraw::transitionLevel, 0);
        ymDraw::Present();
        EXPECT_EQ(test::Pixel(backSurface, 0, 0), 0x100u + frame);
        EXPECT_EQ(test::Pixel(backSurface, 399, 399),
                  0x100u + frame);  // the grid covers the screen
    }
    EXPECT_EQ(ymDraw::transitionLevel, 0);
    EXPECT_EQ(ymDraw::transitionDirection, 0);
    ymDraw::OpenTransition();
    for (int frame = 9; frame >= 0; --frame) {
        ymDraw::Present();
        EXPECT_EQ(test::Pixel(backSurface, 100, 100), 0x100u + frame);
    }
    EXPECT_EQ(ymDraw::transitionLevel, 0);
    ymDraw::ClearScreen();
    ymDraw::Present();
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), 0u);
}

TEST(Present, BackgroundLoadsIntoTheSameSlotsAndScrollsByTheArrowKeys) {
    test::OpenScreen();
    ymDraw::ToggleBackground();
    EXPECT_EQ(ymDraw::backgroundOn, 0);  // nothing loaded yet
    std::vector<std::uint32_t> tall(400 * 600);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 400; ++x)
            tall[y * 400 + x] = static_cast<std::uint32_t>(y % 256) << 16 | 0x0808;
    }
    test::WritePicture("bg_scroll.bmp", 400, 600, tall);
    test::WritePicture("bg_tile.bmp", 64, 48, std::vector<std::uint32_t>(64 * 48, 0x00FF00));
    EXPECT_EQ(ymDraw::LoadBackground("bg_scroll.bmp", "bg_tile.bmp", 600), 600);
    EXPECT_EQ(ymDraw::scrollImage, 4);
    EXPECT_EQ(ymDraw::tileImage, 5);
    EXPECT_EQ(ymDraw::LoadBackground("bg_scroll.bmp", "bg_tile.bmp", 600), 600);
    EXPECT_EQ(ymDraw::scrollImage, 4);
    EXPECT_EQ(ymDraw::tileImage, 5);
    EXPECT_EQ(ImageObjects[6].name[0], '\0');
    ymDraw::ToggleBackground();
    ASSERT_EQ(ymDraw::backgroundOn, 1);

    ymSystem::FrameTime = 0.1f;
    ymSystem::Input.scrollKey = 0x28;  // down: 100 per second
    ymDraw::Present();
    EXPECT_FLOAT_EQ(ymDraw::scrollY, 10.0f);
    ymSystem::Input.scrollKey = 0x27;  // right: 300 per second
    ymDraw::Present();
    EXPECT_FLOAT_EQ(ymDraw::scrollY, 40.0f);
    // The scroll layer shows row trunc(scrollY) at the top of the window,
    // then the view moves on.
    ymDraw::Present();
    EXPECT_EQ(test::Pixel(backSurface, 0, 0), test::Rgb565(40u << 16 | 0x0808));
    EXPECT_FLOAT_EQ(ymDraw::scrollY, 70.0f);
    ymSystem::Input.scrollKey = 0x25;  // left: back up, never below 0
    for (int i = 0; i < 5; ++i) ymDraw::Present();
    EXPECT_FLOAT_EQ(ymDraw::scrollY, 0.0f);
    ymSystem::FrameTime = 10.0f;
    ymSystem::Input.scrollKey = 0x27;
    ymDraw::Present();
    EXPECT_FLOAT_EQ(ymDraw::scrollY, 200.0f);  // the scroll limit less the window's height
    ymDraw::ToggleBackground();
    EXPECT_EQ(ymDraw::backgroundOn, 0);
}

TEST(SaveScreen, WritesTheExactHeaderAndPaddedRows) {
    test::OpenScreen();
    ymDraw::ClearScreenWhite();
    ymDraw::FillPixel(0, 3, 1, 4, 0xF800);  // the first pixel of the bottom row: red
    ASSERT_EQ(ymDraw::SaveScreen("shot_header.bmp", 10, 4), 1);
    const std::vector<std::uint8_t> f =
        ReadFile(std::string(ymSystem::GetPath(0)) + "shot_header.bmp");
    ASSERT_EQ(f.size(), 58u + 128u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(U32(f, 2), 186u);
    EXPECT_EQ(U32(f, 6), 0u);
    EXPECT_EQ(U32(f, 10), 58u);
    EXPECT_EQ(U32(f, 14), 40u);
    EXPECT_EQ(U32(f, 18), 10u);
    EXPECT_EQ(U32(f, 22), 4u);
    EXPECT_EQ(f[26] | (f[27] << 8), 1);
    EXPECT_EQ(f[28] | (f[29] << 8), 24);
    EXPECT_EQ(U32(f, 30), 0u);
    EXPECT_EQ(U32(f, 34), 128u);
    EXPECT_EQ(U32(f, 38), 2834u);
    EXPECT_EQ(U32(f, 42), 2834u);
    EXPECT_EQ(U32(f, 46), 0u);
    EXPECT_EQ(U32(f, 50), 0u);
    EXPECT_EQ(U32(f, 54), 0u);
    // The first row written is the bottom one: red, then white (31 << 3).
    EXPECT_EQ(f[58], 0);
    EXPECT_EQ(f[59], 0);
    EXPECT_EQ(f[60], 0xF8);
    EXPECT_EQ(f[61], 0xF8);
    EXPECT_EQ(f[58 + 30], 0);  // padding
    EXPECT_EQ(f[58 + 31], 0);
}

TEST(SaveScreen, ASavedScreenDecodesToTheSamePixels) {
    test::OpenScreen();
    for (int y = 0; y < 400; y += 1) ymDraw::FillPixel(0, y, 400, y + 1, (y * 97) & 0xFFFF);
    for (int x = 0; x < 400; x += 7) ymDraw::FillPixel(x, 0, x + 1, 400, (x * 331) & 0xFFFF);
    ASSERT_EQ(ymDraw::SaveScreen("shot_trip.bmp", 33, 21), 1);
    platform::gdi::Bitmap* b = platform::gdi::LoadBitmapFile(
        (std::string(ymSystem::GetPath(0)) + "shot_trip.bmp").c_str());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->width, 33);
    ASSERT_EQ(b->height, 21);
    const int slot = ymDraw::CreateObject(33, 21, 0);
    platform::gdi::CopyBitmapToSurface(ImageObjects[slot].surface, *b, 0, 0, 0, 0);
    platform::gdi::DeleteBitmap(b);
    const int expected = ymDraw::CreateObject(33, 21, 0);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 33; ++x) {
            // 6-bit green keeps only 5 bits through the file.
            test::SetPixelValue(ImageObjects[expected].surface, x, y,
                                test::Pixel(backSurface, x, y) & ~0x20u);
        }
    }
    EXPECT_TRUE(test::SameSurface("saved_screen", *ImageObjects[slot].surface,
                                  *ImageObjects[expected].surface));
}

TEST(SaveScreen, OtherDepthsWriteNothingAndALostScreenFails) {
    setenv("YM_DISPLAY_DEPTH", "24", 1);
    test::OpenScreen();
    const std::string path = std::string(ymSystem::GetPath(0)) + "shot_24.bmp";
    std::remove(path.c_str());
    EXPECT_EQ(ymDraw::SaveScreen("shot_24.bmp", 10, 10), 1);
    EXPECT_FALSE(std::ifstream(path).good());
    platform::display::LoseVideoSurfaces();
    EXPECT_EQ(ymDraw::SaveScreen("shot_24.bmp", 10, 10), 0);
}

// The whole path of a frame: a BMP file loaded into an object, drawn keyed at
// negative coordinates, presented, and saved by the headless host's shot.
TEST(Scene, ALoadedPictureDrawnKeyedAtNegativeCoordinatesReachesTheWindow) {
    const std::string shot = test::TempDir() + "/scene_shot.bmp";
    test::UseInputScript("1 shot " + shot + "\n");
    test::OpenScreen();
    // 6 × 4: a black (key) border column on the left, colours elsewhere.
    const std::vector<std::uint32_t> picture = {
        0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFF00FF,  //
        0x000000, 0x808080, 0x000000, 0xFFFF00, 0x00FFFF, 0x404040,  //
        0x000000, 0x202020, 0x606060, 0xA0A0A0, 0xE0E0E0, 0x000000,  //
        0x000000, 0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0};
    test::WritePicture("scene.bmp", 6, 4, picture);
    const int slot = ymDraw::LoadObject("scene.bmp", 2);
    ASSERT_EQ(slot, 4);
    ymDraw::ClearScreenWhite();
    ymDraw::Draw(-2, -1, slot, 0, 0, 6, 4);
    ymDraw::Present();
    test::HandleMessages();  // the script's shot after the first frame
    platform::gdi::Bitmap* b = platform::gdi::LoadBitmapFile(shot.c_str());
    ASSERT_NE(b, nullptr) << "no shot was written";
    ASSERT_EQ(b->width, 400);
    ASSERT_EQ(b->height, 400);
    // The top-left 8 x 6 of the shot: the picture's part and white around it.
    test::Picture corner{8, 6, {}}, expected{8, 6, {}};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int sx = x + 2, sy = y + 1;
            std::uint32_t want = 0xFFFFFF;
            if (sx < 6 && sy < 4 && picture[sy * 6 + sx] != 0) want = picture[sy * 6 + sx];
            // The window shows 5-6-5 pixels; the shot widens them back.
            const std::uint32_t p = test::Rgb565(want);
            const std::uint32_t r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, bl = (p & 31) << 3;
            expected.pixels.push_back((r << 16) | (g << 8) | bl);
            corner.pixels.push_back(b->pixels[y * 400 + x]);
        }
    }
    platform::gdi::DeleteBitmap(b);
    EXPECT_TRUE(test::SamePicture("scene_corner", corner, expected));
}

}  // namespace
