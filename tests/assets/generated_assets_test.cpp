// The pictures and the sound the game loads from its directory, checked as
// the game will see them: sizes, the colour key, what shows where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets/asset_files.h"

namespace {

using namespace assets_test;

TEST(Assets, EveryPictureIsA24BitBmpOfItsSpriteSize) {
    for (const Sprite& sprite : kPictures) {
        const Bmp bmp(sprite.file);
        ASSERT_EQ(bmp.error, "") << sprite.file;
        EXPECT_EQ(bmp.width, sprite.width) << sprite.file;
        EXPECT_EQ(bmp.height, sprite.height) << sprite.file;
    }
}

TEST(Assets, NoVisiblePixelTurnsTransparentOnA15Or16BitDisplay) {
    // Only pure black may be the colour key; a near-black that rounds to 0
    // in 5-bit channels would punch a hole in the picture.
    for (const Sprite& sprite : kPictures) {
        const Bmp bmp(sprite.file);
        ASSERT_EQ(bmp.error, "") << sprite.file;
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.width; ++x) {
                const Rgb c = bmp.At(x, y);
                ASSERT_TRUE(c.Black() || !c.BlackAt15Bits())
                    << sprite.file << " at " << x << "," << y;
            }
        }
    }
}

TEST(Assets, ScreensDrawnOverWhiteHaveNoHoles) {
    for (const char* file : {"kabe_kahun.bmp", "kahun_level.bmp", "gameclear.bmp", "dead.bmp"}) {
        const Bmp bmp(file);
        ASSERT_EQ(bmp.error, "") << file;
        int holes = 0;
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.width; ++x) holes += bmp.At(x, y).Black();
        }
        EXPECT_EQ(holes, 0) << file;
    }
}

TEST(Assets, TheEscCaptionShowsThroughTheTitleAndTheMochiLevelSelect) {
    // The caption "ESCキーで終了" is printed at (0, 0) in 12-pixel type
    // before the picture: 3 narrow and 5 wide characters, 78 × 12, with room
    // for the face's own metrics.
    for (const char* file : {"title.bmp", "game_level.bmp"}) {
        const Bmp bmp(file);
        ASSERT_EQ(bmp.error, "") << file;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 96; ++x)
                ASSERT_TRUE(bmp.At(x, y).Black()) << file << " at " << x << "," << y;
        }
        // And the rest is a picture, not an empty screen.
        EXPECT_FALSE(bmp.At(200, 200).Black()) << file;
    }
}

TEST(Assets, TheFaceIsInTheNoseRegionOfThePollenWall) {
    const Bmp bmp("kabe_kahun.bmp");
    ASSERT_EQ(bmp.error, "");
    int dark = 0;
    for (int y = 168; y <= 189; ++y) {
        for (int x = 319; x <= 353; ++x) {
            ASSERT_FALSE(bmp.At(x, y).Black()) << x << "," << y;
            dark += bmp.At(x, y).Luma() < 110;
        }
    }
    // The wall is light everywhere; dark pixels here are the nose's outline
    // and the nostril.
    EXPECT_GT(dark, 20);
}

TEST(Assets, ThePointerIsCentredOnItsHotSpot) {
    const Bmp bmp("mouse_pointer.bmp");
    ASSERT_EQ(bmp.error, "");
    EXPECT_FALSE(bmp.At(8, 8).Black());
    // Drawn symmetrically round (8, 8), so the sight sits on the mouse.
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
            EXPECT_EQ(bmp.At(x, y).Black(), bmp.At(16 - x, 16 - y).Black()) << x << "," << y;
        }
    }
}

// Screen pixels of a sprite drawn at (left, top) over nothing: true where opaque.
std::vector<bool> OpaqueOnScreen(const Bmp& bmp, int left, int top) {
    std::vector<bool> screen(400 * 400, false);
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const int sx = left + x;
            const int sy = top + y;
            if (sx < 400 && sy < 400 && !bmp.At(x, y).Black()) screen[sy * 400 + sx] = true;
        }
    }
    return screen;
}

TEST(Assets, TheMalletComesDownWhereTheTurningHandIs) {
    const Bmp waiting("ainote.bmp");
    const Bmp turning("ainote2.bmp");
    ASSERT_EQ(waiting.error, "");
    ASSERT_EQ(turning.error, "");
    // The hand reaching into the mortar: what the turning pose adds above the
    // mortar's rim compared with the waiting pose (both drawn at (80, 130)).
    std::vector<bool> hand(400 * 400, false);
    int handPixels = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 80; x < 170; ++x) {  // screen x 160..249: over the mortar
            const Rgb a = waiting.At(x, y);
            const Rgb b = turning.At(x, y);
            if (!b.Black() && (a.r != b.r || a.g != b.g || a.b != b.b) && y + 130 < 272) {
                hand[(y + 130) * 400 + x + 80] = true;
                ++handPixels;
            }
        }
    }
    ASSERT_GT(handPixels, 100);

    struct Pose {
        const char* file;
        int x;
        bool lands;
    };
    const Pose poses[] = {{"right1.bmp", 260, false},
                          {"right2.bmp", 220, false},
                          {"right3.bmp", 175, true},
                          {"right4.bmp", 260, false}};
    for (const Pose& pose : poses) {
        const Bmp bmp(pose.file);
        ASSERT_EQ(bmp.error, "") << pose.file;
        const std::vector<bool> pounder = OpaqueOnScreen(bmp, pose.x, 130);
        int covered = 0;
        for (size_t i = 0; i < hand.size(); ++i) covered += hand[i] && pounder[i];
        if (pose.lands) {
            EXPECT_GT(covered, handPixels / 5) << pose.file;
        } else {
            EXPECT_EQ(covered, 0) << pose.file;
        }
    }
}

TEST(Assets, TheBreakSoundIsAShortPopThatStartsAndEndsInSilence) {
    const std::vector<uint8_t> d = ReadFile("kahun_break.wav");
    ASSERT_GE(d.size(), 12u);
    ASSERT_EQ(std::memcmp(d.data(), "RIFF", 4), 0);
    ASSERT_EQ(std::memcmp(d.data() + 8, "WAVE", 4), 0);
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = Read32(d, at + 4);
        ASSERT_LE(size, d.size() - at - 8) << "chunk runs past the end";
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = Read16(d, at + 8);
            channels = Read16(d, at + 10);
            rate = Read32(d, at + 12);
            bits = Read16(d, at + 22);
        } else if (std::memcmp(d.data() + at, "data", 4) == 0) {
            for (uint32_t i = 0; i + 1 < size; i += 2)
                samples.push_back(static_cast<int16_t>(Read16(d, at + 8 + i)));
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(format, 1);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
    ASSERT_TRUE(rate == 22050 || rate == 44100) << rate;
    const double seconds = static_cast<double>(samples.size()) / rate;
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 0.3);

    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    // No click when it starts (it is restarted on every hit): silence, then a
    // ramp over the first millisecond.
    EXPECT_LE(std::abs(int{samples.front()}), 64);
    const size_t oneMs = rate / 1000;
    for (size_t i = 0; i < oneMs; ++i) EXPECT_LT(std::abs(int{samples[i]}), peak / 2) << i;
    // Decayed by the end and finishing at silence.
    const size_t tail = samples.size() * 9 / 10;
    for (size_t i = tail; i < samples.size(); ++i)
        ASSERT_LT(std::abs(int{samples[i]}), peak / 20) << i;
    EXPECT_LE(std::abs(int{samples.back()}), 64);
}

}  // namespace
