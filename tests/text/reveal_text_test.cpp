// The typewriter: a prepared text revealed one glyph per interval of frame
// time, through the main loop's frames and the headless 60 Hz clock.
#include <gtest/gtest.h>

#include <vector>

#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/present.h"
#include "lib/draw/screen.h"
#include "lib/system/app_state.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "shell/main_loop.h"
#include "text/text_fixture.h"

namespace {

constexpr std::uint32_t kBackground = 0x0421;

// Pixels of a rectangle of the back surface that show the font sprite's text.
int Shown(const test::Pixels& back, const platform::RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) n += back.At(x, y) != kBackground;
    }
    return n;
}

void Prepare(const char* text) {
    test::StartScreen();
    test::Fill(ymDraw::backSurface, kBackground);
    ymDraw::BeginText(1, 16, 0, 0, 0, 0);
    ymDraw::SetTextColors(0xFFFFFF, 0, 1);
    ymDraw::PrepareText(40, 40, 390, 390, text, 0);
    ymDraw::EndText();
}

// What each frame of the typewriter scene saw.
struct Frame {
    int result;
    std::vector<int> shown;  // text pixels in each glyph's rectangle
};
std::vector<Frame> frames;

void TypewriterScene() {
    test::Fill(ymDraw::backSurface, kBackground);
    Frame f;
    f.result = ymDraw::RevealText(0.5f);
    const test::Pixels back = test::Read(ymDraw::backSurface);
    for (int k = 1; k < ymDraw::GlyphCount; ++k)
        f.shown.push_back(Shown(back, ymDraw::GlyphRects[k]));
    frames.push_back(f);
    ymDraw::Present();
}

}  // namespace

TEST(RevealText, BeforeAnyRenderDrawsNothingAndIsDone) {
    test::StartScreen();
    test::Fill(ymDraw::backSurface, kBackground);
    const test::Pixels before = test::Read(ymDraw::backSurface);
    EXPECT_EQ(ymDraw::RevealText(0.5f), 1);
    EXPECT_EQ(ymDraw::RevealText(0.0f), 1);
    EXPECT_EQ(test::Read(ymDraw::backSurface), before);
}

TEST(RevealText, ZeroShowsTheWholeTextAtOnce) {
    Prepare("一二三");
    EXPECT_EQ(ymDraw::GlyphCount, 4);
    const test::Pixels prepared = test::Read(ymDraw::backSurface);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(Shown(prepared, ymDraw::GlyphRects[k]), 0);
    EXPECT_EQ(ymDraw::RevealText(0.0f), 1);
    const test::Pixels back = test::Read(ymDraw::backSurface);
    for (int k = 1; k < 4; ++k) EXPECT_GT(Shown(back, ymDraw::GlyphRects[k]), 5) << k;
    EXPECT_EQ(ymDraw::RevealText(0.5f), 1) << "and stays done until the next render";
}

TEST(RevealText, OneMoreGlyphEveryHalfSecondAtSixtyFrames) {
    Prepare("一二三");
    SceneTable[1] = TypewriterScene;
    Scene = 1;
    test::RunFrames(160);
    ASSERT_EQ(frames.size(), 160u);
    // The frame on which each glyph first shows, and the first result of 1.
    std::vector<int> first(3, -1);
    int done = -1;
    for (int n = 0; n < 160; ++n) {
        for (int k = 0; k < 3; ++k) {
            const bool visible = frames[n].shown[k] > 0;
            if (visible && first[k] < 0) first[k] = n;
            // Once shown, a glyph stays shown; glyphs show in order.
            if (first[k] >= 0) {
                ASSERT_TRUE(visible) << "glyph " << k << " frame " << n;
            }
            if (k > 0 && visible) {
                ASSERT_GE(first[k - 1], 0);
            }
        }
        if (frames[n].result == 1 && done < 0) done = n;
        if (done >= 0) {
            ASSERT_EQ(frames[n].result, 1) << "frame " << n;
        }
    }
    ASSERT_GE(first[0], 0);
    ASSERT_GE(first[2], 0);
    // 0.5 s is 30 frames of 1/60 s (31 when the summed frame times fall
    // just short of it). The first glyph shows on the frame after the
    // second step: the first step only reaches the bounding box's entry.
    EXPECT_GE(first[0], 61);
    EXPECT_LE(first[0], 63);
    for (int k = 1; k < 3; ++k) {
        EXPECT_GE(first[k] - first[k - 1], 30) << k;
        EXPECT_LE(first[k] - first[k - 1], 31) << k;
    }
    EXPECT_GE(done - first[2], 30);
    EXPECT_LE(done - first[2], 31);
}
