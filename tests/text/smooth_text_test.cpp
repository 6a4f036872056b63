// The smooth variant: its double-size layout, lines longer than the font
// buffer sprite, the 3 × 3 reduction against hand-computed pixels at every
// depth, and anti-aliased text mixed with the background beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "platform/display/surface.h"
#include "platform/gdi/text_dc.h"
#include "text/text_fixture.h"

namespace dd = platform::display;
namespace gdi = platform::gdi;

namespace {

dd::Surface* FontSprite() {
    return ymDraw::ImageObjects[ymDraw::kFontSprite].surface;
}
dd::Surface* FontBuffer() {
    return ymDraw::ImageObjects[ymDraw::kFontBufferSprite].surface;
}

// A smooth-text scope of the given size, white text with a red shadow colour.
void OpenSmoothScope(int size, const char* depth = "16") {
    test::StartScreen(depth);
    ymDraw::BeginSmoothText(1, size);
    ymDraw::SetTextColors(0xFFFFFF, 0x0000FF, 1);
}

// The double-size extent of a glyph in the scope's font, rounded up to even.
int DoubleWidth(const char* glyph) {
    gdi::SIZE size{};
    gdi::GetTextExtentPoint32(ymDraw::TextContext.dc, glyph, static_cast<int>(std::strlen(glyph)),
                              &size);
    return (size.cx + 1) & ~1;
}

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}

std::vector<Box> Glyphs() {
    std::vector<Box> boxes;
    for (int k = 1; k < ymDraw::GlyphCount; ++k) {
        const platform::RECT& r = ymDraw::GlyphRects[k];
        boxes.push_back({r.left, r.top, r.right, r.bottom});
    }
    return boxes;
}

}  // namespace

TEST(SmoothText, HalfSizeLayoutWithALineFeed) {
    OpenSmoothScope(16);
    const int a = DoubleWidth("A") / 2, b = DoubleWidth("B") / 2, d = DoubleWidth("D") / 2;
    ymDraw::RenderSmoothText(10, 20, 390, 390, "AB\nD", 0);
    EXPECT_EQ(Glyphs(),
              (std::vector<Box>{
                  {10, 20, 10 + a, 36}, {10 + a, 20, 10 + a + b, 36}, {10, 36, 10 + d, 52}}));
    EXPECT_EQ(ymDraw::TextContext.dcSurface, FontBuffer()) << "the scope stays on the buffer";
    ymDraw::EndSmoothText();
}

TEST(SmoothText, FlagsWidenTheGlyphsAndSpaceTheLines) {
    OpenSmoothScope(16);
    const int a2 = DoubleWidth("A");
    // Shadow: 2 more each way; thickening across: 1 more (double size).
    ymDraw::RenderSmoothText(0, 0, 390, 390, "A\nA", 0x0308);
    const int right = (a2 + 3) / 2, bottom = (32 + 2) / 2;
    // Line height 32 + 8 double-size pixels: 20 on screen.
    EXPECT_EQ(Glyphs(), (std::vector<Box>{{0, 0, right, bottom}, {0, 20, right, 20 + bottom}}));
    ymDraw::EndSmoothText();
}

TEST(SmoothText, ALineLongerThanTheBufferIsReducedInPiecesOnOneRow) {
    OpenSmoothScope(24);
    const char* line = "春はあけぼの。やうやう白くなりゆ";  // 16 glyphs
    const int w = DoubleWidth("春") / 2;
    ASSERT_GT(16 * w * 2, 400) << "twice as wide as the buffer";
    ASSERT_LE(8 + 16 * w, 400) << "one row on screen";
    ymDraw::RenderSmoothText(8, 100, 400, 400, line, 0);
    ASSERT_EQ(ymDraw::GlyphCount, 17);
    const test::Pixels sprite = test::Read(FontSprite());
    for (int k = 1; k <= 16; ++k) {
        const platform::RECT& r = ymDraw::GlyphRects[k];
        EXPECT_EQ(r.left, 8 + (k - 1) * w) << k;
        EXPECT_EQ(r.top, 100) << k;
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) ink += sprite.At(x, y) != 0;
        }
        EXPECT_GT(ink, 20) << "glyph " << k << " was reduced";
    }
    EXPECT_EQ(ymDraw::GlyphRects[0].right, 8 + 16 * w);
    EXPECT_EQ(ymDraw::GlyphRects[0].bottom, 124) << "the 24-pixel cell";
    ymDraw::EndSmoothText();
}

TEST(SmoothText, CommaHangsOtherGlyphsWrapAndTheBottomStops) {
    OpenSmoothScope(16);
    const int w = DoubleWidth("あ") / 2;
    const int right = 3 * w + w / 2;
    ymDraw::RenderSmoothText(0, 0, right, 390, "あいう、えお", 0);
    EXPECT_EQ(Glyphs(), (std::vector<Box>{{0, 0, w, 16},
                                          {w, 0, 2 * w, 16},
                                          {2 * w, 0, 3 * w, 16},
                                          {0, 16, w, 32},
                                          {w, 16, 2 * w, 32}}));
    EXPECT_GE(ymDraw::GlyphRects[0].right, 4 * w) << "the hanging comma stays in its line";
    ymDraw::RenderSmoothText(0, 0, right, 390, "あいうかえお", 0);
    EXPECT_EQ(ymDraw::GlyphRects[4].left, 0);
    EXPECT_EQ(ymDraw::GlyphRects[4].top, 16);
    // Two lines above the bottom; the third would start at it.
    ymDraw::RenderSmoothText(0, 0, 2 * w + 1, 32, "あいうえおか", 0);
    EXPECT_EQ(ymDraw::GlyphCount, 5);
    ymDraw::EndSmoothText();
}

TEST(SmoothText, AGlyphWiderThanTheBufferEndsInsteadOfLooping) {
    OpenSmoothScope(250);  // 500 double-size pixels: wider than the buffer
    ymDraw::RenderSmoothText(0, 0, 400, 400, "あい", 0);
    EXPECT_GE(ymDraw::GlyphCount, 2);
    EXPECT_EQ(ymDraw::GlyphRects[1].left, 0);
    ymDraw::EndSmoothText();
}

TEST(SmoothText, TheTableEndCutsTheText) {
    OpenSmoothScope(2);
    const std::string text(3300, 'i');
    ymDraw::RenderSmoothText(0, 0, 0x7FFFFFFF, 0x7FFFFFFF, text.c_str(), 0);
    EXPECT_EQ(ymDraw::GlyphCount, ymDraw::kGlyphRectEntries);
    ymDraw::EndSmoothText();
}

TEST(SmoothText, MixesTheTextWithTheBackground) {
    OpenSmoothScope(16);
    // The reduction keeps five bits of the six-bit green: full white is 0xFFDF.
    const std::uint32_t blue = test::Pixel(0xFF0000), white = 0xFFDF;
    test::Fill(ymDraw::backSurface, blue);
    ymDraw::RenderSmoothText(20, 20, 390, 390, "漢字", 0);
    ymDraw::EndSmoothText();
    const test::Pixels sprite = test::Read(FontSprite());
    const test::Pixels back = test::Read(ymDraw::backSurface);
    int full = 0, mixed = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            const std::uint32_t s = sprite.At(x, y);
            ASSERT_EQ(back.At(x, y), s != 0 ? s : blue) << "shown at once";
            if (s == 0) continue;
            ASSERT_TRUE(x >= 20 && x < 52 && y >= 20 && y < 36) << x << "," << y;
            if (s == white) {
                full += 1;
            } else {
                mixed += 1;
                EXPECT_NE(s, blue) << "some text reaches every written pixel";
            }
        }
    }
    EXPECT_GT(full, 10);
    EXPECT_GT(mixed, full / 2) << "edges are blended";
}

// Each depth needs its own display, and each test runs in its own process.
class SmoothTextDepth : public testing::TestWithParam<const char*> {};

TEST_P(SmoothTextDepth, RendersText) {
    OpenSmoothScope(16, GetParam());
    ymDraw::RenderSmoothText(20, 20, 390, 390, "漢字かな", 0);
    ymDraw::EndSmoothText();
    int ink = 0;
    for (const std::uint32_t v : test::Read(FontSprite()).values) ink += v != 0;
    EXPECT_GT(ink, 100);
}

INSTANTIATE_TEST_SUITE_P(Depths, SmoothTextDepth, testing::Values("15", "24", "32"),
                         [](const testing::TestParamInfo<const char*>& depth) {
                             return std::string("Bits") + depth.param;
                         });

// The reduction of one hand-made double-size area. The buffer holds white
// at (0, 0) and red at (1, 0); the back surface's pixel under the output is
// `under`. Output (0, 0) sees both (n = 2), output (1, 0) sees red (n = 1).
// A 3 × 3 block of `solid` at (11…13, 11…13) gives output (1, 1) of a second
// area with n = 9, which takes no share of the background.
struct FilterCase {
    const char* depth;
    std::uint32_t white, red, under, solid;
    std::uint32_t outBoth, outRed, outSolid;
};

// 16 bits, 5-bit channels (r, g, b): white (31, 31, 31), red (31, 0, 0),
// under (4, 10, 20); (62 + 31 + 6·4) / 8 = 14, (31 + 31 + 60) / 8 = 15,
// (31 + 31 + 120) / 8 = 22; red alone: (62 + 28) / 8 = 11, (31 + 70) / 8 = 12,
// (31 + 140) / 8 = 21. Solid (8, 16, 30): (72 + 31) / 8 = 12,
// (144 + 31) / 8 = 21, (270 + 31) / 8 = 37 → 31.
// 24 bits, bytes in memory order: under (40, 100, 200), red (0, 0, 255):
// (255 + 255 + 240) / 8 = 93, (255 + 255 + 600) / 8 = 138,
// (510 + 255 + 1200) / 8 = 245; red alone: (255 + 280) / 8 = 66,
// (255 + 700) / 8 = 119, (510 + 1400) / 8 = 238. Solid (16, 100, 250):
// 49, 144, 313 → 255.
// 32 bits, channels (r, g, b) at shifts 16, 8, 0: under (40, 100, 200):
// (510 + 255 + 240) / 8 = 125, (255 + 255 + 600) / 8 = 138,
// (255 + 255 + 1200) / 8 = 213; red alone: (510 + 280) / 8 = 98,
// (255 + 700) / 8 = 119, (255 + 1400) / 8 = 206. Solid as for 24 bits.
const FilterCase kFilterCases[] = {
    {"16", 0xFFFF, 0xF800, (4 << 11) | (10 << 6) | 20, (8 << 11) | (32 << 5) | 30,
     (14 << 11) | (15 << 6) | 22, (11 << 11) | (12 << 6) | 21, (12 << 11) | (21 << 6) | 31},
    {"24", 0xFFFFFF, 0xFF0000, 0xC86428, 0xFA6410, 0xF58A5D, 0xEE7742, 0xFF9031},
    {"32", 0xFFFFFF, 0xFF0000, 0x2864C8, 0x1064FA, 0x7D8AD5, 0x6277CE, 0x3190FF},
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.depth << " bits";
}

class SmoothLineDepth : public testing::TestWithParam<FilterCase> {};

TEST_P(SmoothLineDepth, MatchesHandComputedPixels) {
    const FilterCase& c = GetParam();
    test::StartScreen(c.depth);
    dd::Surface* buffer = FontBuffer();
    test::SetPixelValue(buffer, 0, 0, c.white);
    test::SetPixelValue(buffer, 1, 0, c.red);
    for (int y = 11; y <= 13; ++y) {
        for (int x = 11; x <= 13; ++x) test::SetPixelValue(buffer, x, y, c.solid);
    }
    for (const int x : {50, 51}) test::SetPixelValue(ymDraw::backSurface, x, 50, c.under);
    test::SetPixelValue(ymDraw::backSurface, 61, 61, c.under);
    EXPECT_EQ(ymDraw::SmoothLine(50, 50, 0, 0, 4, 4), 1);
    EXPECT_EQ(ymDraw::SmoothLine(60, 60, 10, 10, 14, 14), 1);
    dd::Surface* out = FontSprite();
    EXPECT_EQ(test::Pixel(out, 50, 50), c.outBoth);
    EXPECT_EQ(test::Pixel(out, 51, 50), c.outRed);
    EXPECT_EQ(test::Pixel(out, 50, 51), 0u) << "no text around it: not written";
    EXPECT_EQ(test::Pixel(out, 61, 61), c.outSolid);
    EXPECT_NE(test::Pixel(out, 60, 60), 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, SmoothLineDepth, testing::ValuesIn(kFilterCases),
                         [](const testing::TestParamInfo<FilterCase>& depth) {
                             return std::string("Bits") + depth.param.depth;
                         });

TEST(SmoothLine, AWidthOfOneWritesNothing) {
    test::StartScreen();
    test::Fill(FontBuffer(), 0xFFFF);
    EXPECT_EQ(ymDraw::SmoothLine(10, 10, 0, 0, 1, 40), 1);
    EXPECT_EQ(ymDraw::SmoothLine(10, 10, 0, 0, 40, 1), 1);
    for (const std::uint32_t v : test::Read(FontSprite()).values) ASSERT_EQ(v, 0u);
}

TEST(SmoothLine, ClipsToTheWindowAndNeverLeavesTheSurfaces) {
    test::StartScreen();
    test::Fill(FontBuffer(), 0xFFFF);
    // A clip window larger than the screen, areas across every edge.
    ymDraw::SetClipWindow(-100, -100, 900, 900);
    EXPECT_EQ(ymDraw::SmoothLine(380, 390, 0, 0, 100, 100), 1);
    EXPECT_EQ(ymDraw::SmoothLine(-10, -10, 300, 300, 800, 800), 1);
    EXPECT_EQ(ymDraw::SmoothLine(0, 0, -0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF), 1);
    const test::Pixels p = test::Read(FontSprite());
    EXPECT_NE(p.At(399, 399), 0u);
    // The clip window of the screen: only its inside is written.
    ymDraw::ClearObject(ymDraw::kFontSprite);
    ymDraw::SetClipWindow(100, 100, 200, 200);
    EXPECT_EQ(ymDraw::SmoothLine(90, 90, 0, 0, 400, 400), 1);
    const test::Pixels q = test::Read(FontSprite());
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            const bool inside = x >= 100 && x < 200 && y >= 100 && y < 200;
            ASSERT_EQ(q.At(x, y) != 0, inside) << x << "," << y;
        }
    }
}

TEST(SmoothLine, ALockedSurfaceFailsAndIsLeftAsItWas) {
    test::StartScreen();
    std::uint8_t* row = nullptr;
    int pitch = 0;
    for (dd::Surface* held : {FontBuffer(), FontSprite(), ymDraw::backSurface}) {
        ASSERT_EQ(dd::Lock(held, &row, &pitch), dd::DD_OK);
        EXPECT_EQ(ymDraw::SmoothLine(0, 0, 0, 0, 20, 20), 0);
        dd::Unlock(held);
        for (dd::Surface* s : {FontBuffer(), FontSprite(), ymDraw::backSurface})
            EXPECT_FALSE(s->locked) << "everything it locked is unlocked";
    }
}
