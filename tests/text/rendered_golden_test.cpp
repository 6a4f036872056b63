// Rendered text against stored pictures (tests/golden/): plain text with
// shadow and thickening on a light ground, and a dialogue box of smooth text
// shown by the typewriter, each at 16 and 32 bits on a small headless screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/screen.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "platform/gdi/bitmap.h"
#include "support/golden.h"
#include "support/headless_app.h"

namespace {

constexpr int kScreenW = 224, kScreenH = 96;

void OpenSmallScreen(const char* depth) {
    setenv("YM_DISPLAY_DEPTH", depth, 1);
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(kScreenW, kScreenH, 1), 1);
}

// A sky-to-meadow ground in bands of 8 rows, with a darker stripe every 32
// columns, so the smooth edges show what they mix with; inside the box (if
// any) the same ground at a third of its brightness, as a dialogue box.
void PaintGround(int boxLeft = 0, int boxTop = 0, int boxRight = 0, int boxBottom = 0) {
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            const int band = y / 8;
            const int shade = (x / 32) % 2 == 0 ? 0 : 0x18;
            std::uint32_t blue = 0xF0 - band * 6 - shade, green = 0xE0 - band * 2 - shade,
                          red = 0xC8 + band * 2 - shade;
            if (x >= boxLeft && x < boxRight && y >= boxTop && y < boxBottom) {
                blue /= 3;
                green /= 3;
                red /= 3;
            }
            platform::gdi::SetPixel(ymDraw::backSurface, x, y, (blue << 16) | (green << 8) | red);
        }
    }
}

class RenderedGolden : public testing::TestWithParam<const char*> {};

TEST_P(RenderedGolden, PlainTextWithShadowAndThickening) {
    OpenSmallScreen(GetParam());
    PaintGround();
    const int flagRows[] = {0x0000, 0x0100, 0x0300, 0x0700};
    int y = 4;
    for (const int flags : flagRows) {
        ymDraw::BeginText(1, 16, 0, 0, 0, 0);
        ymDraw::SetTextColors(0x402010, 0xFFFFFF, 1);
        ymDraw::RenderText(6, y, kScreenW - 6, kScreenH, "影と太字、Shadow", flags);
        ymDraw::EndText();
        y += 22;
    }
    EXPECT_TRUE(test::MatchesGolden(std::string("rendered_plain_flags_") + GetParam(),
                                    *ymDraw::backSurface));
}

TEST_P(RenderedGolden, SmoothDialogueBox) {
    OpenSmallScreen(GetParam());
    PaintGround(4, 28, kScreenW - 4, kScreenH - 4);
    ymDraw::BeginSmoothText(1, 16);
    ymDraw::SetTextColors(0xFFFFFF, 0x000000, 1);
    ymDraw::PrepareSmoothText(12, 36, kScreenW - 12, kScreenH - 8,
                              "「おはよう。今日はいい天気だね、散歩に行こうか。」", 0x0104);
    ymDraw::EndSmoothText();
    EXPECT_EQ(ymDraw::RevealText(0.0f), 1);
    EXPECT_TRUE(test::MatchesGolden(std::string("rendered_smooth_dialogue_") + GetParam(),
                                    *ymDraw::backSurface));
}

INSTANTIATE_TEST_SUITE_P(Depths, RenderedGolden, testing::Values("16", "32"),
                         [](const testing::TestParamInfo<const char*>& depth) {
                             return std::string("Bits") + depth.param;
                         });

}  // namespace
