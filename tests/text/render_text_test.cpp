// RenderText on the real screen: the glyph table's layout (wrapping, the
// line-start rule, line feeds, the early stop, the table's end), the font
// sprite's pixels (colour rule, shadow, thickening) and the scope it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "platform/gdi/text_dc.h"
#include "text/text_fixture.h"

namespace gdi = platform::gdi;

namespace {

// The raw fill value of the back surface. Where the font sprite is empty the back surface keeps
// this value, so any other value there marks shown text.
constexpr std::uint32_t kBackground = 0x0421;

// A back-surface scope with a 16-pixel Gothic font, white text on red.
void OpenScope(int height = 16) {
    test::StartScreen();
    test::Fill(ymDraw::backSurface, kBackground);
    // The second argument is the font height: each glyph rectangle below is checked to be 16 rows
    // tall, matching it.
    ymDraw::BeginText(1, height, 0, 0, 0, 0);
    // The text colour is white and the background (shadow) colour is red. RenderInk later sorts
    // sprite pixels by exactly these two values.
    ymDraw::SetTextColors(0xFFFFFF, 0x0000FF, 1);
}

// The extent of some text in the scope's font, as the layout measures it.
gdi::SIZE Extent(const char* text) {
    gdi::SIZE size{};
    // This measures with the scope's own device context, so it only works between BeginText and
    // EndText. It measures the same font the layout places.
    gdi::GetTextExtentPoint32(ymDraw::TextContext.dc, text, static_cast<int>(std::strlen(text)),
                              &size);
    return size;
}

platform::RECT Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}

std::vector<platform::RECT> Glyphs() {
    // Entry 0 of GlyphRects holds the bounding box of the whole text, and glyphs start at entry 1.
    // GlyphCount counts the box too, so "AB\nD" gives a count of 4 and three glyphs here.
    return {ymDraw::GlyphRects + 1, ymDraw::GlyphRects + ymDraw::GlyphCount};
}

// Pixels of the font sprite inside a rectangle that are not empty.
int Inked(const test::Pixels& p, platform::RECT r) {
    int n = 0;
    // The rectangle is clamped to the sprite's size, so a rectangle past an edge reads nothing out
    // of range.
    for (int y = std::max(0, r.top); y < std::min(p.height, r.bottom); ++y) {
        for (int x = std::max(0, r.left); x < std::min(p.width, r.right); ++x) n += p.At(x, y) != 0;
    }
    return n;
}

}  // namespace

namespace platform {
// These are declared in namespace platform so argument-dependent lookup finds them. EXPECT_EQ can
// then compare vectors of RECT, and gtest prints a failing one.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const RECT& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace platform

TEST(RenderText, ALineFeedStartsTheNextLineAndTakesNoEntry) {
    OpenScope();
    const int a = Extent("A").cx, b = Extent("B").cx, d = Extent("D").cx;
    // The height must be 16 for the expected bottoms to follow: 20 + 16 = 36 for the first line
    // and 36 + 16 = 52 for the second.
    ASSERT_EQ(Extent("A").cy, 16);
    ymDraw::RenderText(10, 20, 390, 390, "AB\nD", 0);
    EXPECT_EQ(Glyphs(), (std::vector<platform::RECT>{Rect(10, 20, 10 + a, 36),
                                                     Rect(10 + a, 20, 10 + a + b, 36),
                                                     Rect(10, 36, 10 + d, 52)}));
    EXPECT_EQ(ymDraw::GlyphRects[0].left, 10);
    EXPECT_EQ(ymDraw::GlyphRects[0].top, 20);
    // The box reaches one glyph's width past each line's last glyph.
    EXPECT_EQ(ymDraw::GlyphRects[0].right, 10 + std::max(a + 2 * b, 2 * d));
    EXPECT_EQ(ymDraw::GlyphRects[0].bottom, 52);
    ymDraw::EndText();
}

TEST(RenderText, AClosingCommaHangsPastTheLimitWhereAnyOtherGlyphWraps) {
    OpenScope();
    const int w = Extent("あ").cx;
    ASSERT_EQ(Extent("、").cx, w);
    // With a right edge at 3.5w, three glyphs fit and a fourth would end at 4w, past the limit.
    const int right = 3 * w + w / 2;  // room for three glyphs and a half
    // 、 falls at 3w…4w, past the limit, and hangs there. え wraps to the second line. The list has
    // five glyphs, so the comma takes no entry.
    ymDraw::RenderText(0, 0, right, 390, "あいう、えお", 0);
    EXPECT_EQ(Glyphs(), (std::vector<platform::RECT>{Rect(0, 0, w, 16), Rect(w, 0, 2 * w, 16),
                                                     Rect(2 * w, 0, 3 * w, 16), Rect(0, 16, w, 32),
                                                     Rect(w, 16, 2 * w, 32)}));
    // The comma is drawn past the limit, where it fell, without an entry.
    const test::Pixels hung = test::Read(ymDraw::ImageObjects[ymDraw::kFontSprite].surface);
    EXPECT_GT(Inked(hung, Rect(3 * w, 0, 4 * w, 16)), 0);

    // か is not a line-start character, so it wraps instead of hanging. The count is 7: the box
    // plus six glyphs.
    ymDraw::RenderText(0, 0, right, 390, "あいうかえお", 0);
    EXPECT_EQ(ymDraw::GlyphCount, 7);
    EXPECT_EQ(ymDraw::GlyphRects[4], Rect(0, 16, w, 32)) << "か starts the next line";
    const test::Pixels wrapped = test::Read(ymDraw::ImageObjects[ymDraw::kFontSprite].surface);
    // The second render leaves no ink past the limit, so the comma's pixels from the first call
    // are not kept in the sprite.
    EXPECT_EQ(Inked(wrapped, Rect(3 * w, 0, 4 * w, 16)), 0);
    ymDraw::EndText();
}

TEST(RenderText, EveryLineStartCharacterHangs) {
    OpenScope();
    for (const char* mark : ymDraw::LineStartTable) {
        const std::string text = std::string("AA") + mark + "B";
        // With a right edge at the width of "AA", the mark starts exactly at the limit and must
        // hang for B to be the one that wraps.
        const int right = Extent("AA").cx;  // the mark passes the limit
        ymDraw::RenderText(0, 0, right, 390, text.c_str(), 0);
        // The count is 4: the box, two A's and B. The mark gets no entry of its own.
        ASSERT_EQ(ymDraw::GlyphCount, 4) << text;
        EXPECT_EQ(ymDraw::GlyphRects[3].top, 16) << "B wraps after " << text;
        EXPECT_EQ(ymDraw::GlyphRects[3].left, 0) << text;
    }
    ymDraw::EndText();
}

TEST(RenderText, StopsWhenTheNextLineWouldNotFit) {
    OpenScope();
    const int w = Extent("あ").cx;
    // Two glyphs a line; the third line would reach the bottom.
    ymDraw::RenderText(0, 0, 2 * w, 48, "あいうえおかきく", 0);
    // Five entries means the box plus two lines of two glyphs. A third line at top 32 would end at
    // 48, which is the bottom.
    EXPECT_EQ(ymDraw::GlyphCount, 5);
    EXPECT_EQ(ymDraw::GlyphRects[4], Rect(w, 16, 2 * w, 32));
    ymDraw::EndText();
}

TEST(RenderText, AGlyphWiderThanTheBoxStillTakesItsLine) {
    OpenScope();
    const int w = Extent("あ").cx;
    // Even a box half a glyph wide places each glyph, one per line, rather than dropping it or
    // stopping.
    ymDraw::RenderText(0, 0, w / 2, 390, "あい", 0);
    EXPECT_EQ(Glyphs(), (std::vector<platform::RECT>{Rect(0, 0, w, 16), Rect(0, 16, w, 32)}));
    ymDraw::EndText();
}

TEST(RenderText, ShadowAndSpacingFlagsWithASixteenPixelFont) {
    OpenScope();
    const int a = Extent("A").cx;
    // The low byte, 5, adds line spacing. Bit 0x0100 is the shadow, which makes each rectangle one
    // pixel larger each way.
    ymDraw::RenderText(0, 0, 390, 390, "A\nA", 0x0105);
    // Line height 16 + 5 = 21; every glyph one pixel wider and taller.
    EXPECT_EQ(Glyphs(),
              (std::vector<platform::RECT>{Rect(0, 0, a + 1, 17), Rect(0, 21, a + 1, 38)}));
    ymDraw::EndText();
}

// The font sprite after rendering "あ" with the flags, in text and
// background (shadow) colour.
struct Ink {
    std::vector<bool> text, shadow;
    // The font sprite is read as 400 × 400, row-major, so (x, y) sits at index y·400 + x.
    bool Text(int x, int y) const { return text[y * 400 + x]; }
    bool Shadow(int x, int y) const { return shadow[y * 400 + x]; }
};

Ink RenderInk(int flags) {
    ymDraw::RenderText(20, 20, 390, 390, "あ", flags);
    const test::Pixels p = test::Read(ymDraw::ImageObjects[ymDraw::kFontSprite].surface);
    Ink ink{std::vector<bool>(400 * 400), std::vector<bool>(400 * 400)};
    for (int i = 0; i < 400 * 400; ++i) {
        const std::uint32_t v = p.values[i];
        // Every sprite pixel is empty, pure text colour or pure shadow colour. Plain text is never
        // blended.
        EXPECT_TRUE(v == 0 || v == test::Pixel(0xFFFFFF) || v == test::Pixel(0x0000FF)) << v;
        ink.text[i] = v == test::Pixel(0xFFFFFF);
        ink.shadow[i] = v == test::Pixel(0x0000FF);
    }
    return ink;
}

TEST(RenderText, ShadowFallsDownRightAndThickeningWidensTheStrokes) {
    OpenScope();
    const Ink plain = RenderInk(0);
    struct Case {
        int flags;
        int shadowDx, shadowDy;
        bool across, down;
    } cases[] = {{0x0100, 1, 1, false, false}, {0x0300, 2, 1, true, false},
                 {0x0500, 1, 2, false, true},  {0x0700, 2, 2, true, true},
                 {0x0200, 0, 0, true, false},  {0x0400, 0, 0, false, true}};
    for (const Case& c : cases) {
        const Ink ink = RenderInk(c.flags);
        int shadowPixels = 0;
        // Starting at 2 keeps the reads at x − 2 and y − 2 inside the sprite.
        for (int y = 2; y < 399; ++y) {
            for (int x = 2; x < 399; ++x) {
                // The text: the glyph and its copies one pixel right / down.
                const bool text = plain.Text(x, y) || (c.across && plain.Text(x - 1, y)) ||
                                  (c.down && plain.Text(x, y - 1)) ||
                                  (c.across && c.down && plain.Text(x - 1, y - 1));
                ASSERT_EQ(ink.Text(x, y), text) << c.flags << " at " << x << "," << y;
                if (c.shadowDx == 0) {
                    ASSERT_FALSE(ink.Shadow(x, y));
                    continue;
                }
                // The shadow is the plain glyph shifted by (dx, dy), showing only where no text
                // lies. For 0x0300 the shift is (2, 1), and the thickened text covers it wherever
                // they overlap.
                const bool shadow = !text && plain.Text(x - c.shadowDx, y - c.shadowDy);
                ASSERT_EQ(ink.Shadow(x, y), shadow) << c.flags << " at " << x << "," << y;
                shadowPixels += shadow;
            }
        }
        if (c.shadowDx != 0) {
            // This keeps the comparison from passing on an empty shadow.
            EXPECT_GT(shadowPixels, 20) << c.flags;
        }
    }
    ymDraw::EndText();
}

TEST(RenderText, BlackTextAndBackgroundAreDrawnAsTheDarkestGrey) {
    OpenScope();
    // Every channel of both colours is below 16, so both come back as 0x101010.
    ymDraw::SetTextColors(0x000000, 0x0F0A05, 1);
    ymDraw::RenderText(20, 20, 390, 390, "あ", 0x0100);
    EXPECT_EQ(ymDraw::TextContext.textColor, 0x101010u);
    EXPECT_EQ(ymDraw::TextContext.backColor, 0x101010u);
    const test::Pixels p = test::Read(ymDraw::ImageObjects[ymDraw::kFontSprite].surface);
    int inked = 0;
    for (const std::uint32_t v : p.values) {
        // Zero in the sprite means empty. This check therefore counts text and shadow together,
        // both drawn in 0x101010.
        ASSERT_TRUE(v == 0 || v == test::Pixel(0x101010)) << v;
        inked += v != 0;
    }
    EXPECT_GT(inked, 20);
    // A colour with one channel of 16 or more is kept.
    ymDraw::SetTextColors(0x000010, 0x100000, 1);
    ymDraw::RenderText(20, 20, 390, 390, "あ", 0);
    EXPECT_EQ(ymDraw::TextContext.textColor, 0x000010u);
    EXPECT_EQ(ymDraw::TextContext.backColor, 0x100000u);
    ymDraw::EndText();
}

TEST(RenderText, ShowsTheTextOnTheBackSurfaceAndLeavesTheScopeThere) {
    OpenScope();
    ymDraw::RenderText(30, 40, 390, 390, "文字", 0);
    // After rendering, the scope's device context is back on the back surface with autoShow still
    // set.
    EXPECT_EQ(ymDraw::TextContext.dcSurface, ymDraw::backSurface);
    EXPECT_NE(ymDraw::TextContext.font, nullptr);
    EXPECT_EQ(ymDraw::TextContext.autoShow, 1);
    ymDraw::EndText();
    const test::Pixels sprite = test::Read(ymDraw::ImageObjects[ymDraw::kFontSprite].surface);
    const test::Pixels back = test::Read(ymDraw::backSurface);
    int shown = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            const std::uint32_t s = sprite.At(x, y);
            // After EndText, each back-surface pixel equals the sprite's pixel where that is
            // inked, and the fill value everywhere else.
            ASSERT_EQ(back.At(x, y), s != 0 ? s : kBackground) << x << "," << y;
            shown += s != 0;
        }
    }
    EXPECT_GT(shown, 40);
    // The scope still draws: plain text goes on the back surface as before.
    ymDraw::BeginText(1, 16, 0, 0, 0, 0);
    ymDraw::RenderText(30, 40, 390, 390, "文字", 0);
    ymDraw::SetTextColors(0x00FF00, 0, 1);
    ymDraw::PutText(200, 200, "X");
    ymDraw::EndText();
    const test::Pixels back2 = test::Read(ymDraw::backSurface);
    int green = 0;
    for (int y = 200; y < 216; ++y) {
        // A 16-pixel "X" placed at (200, 200) lies within 200…216.
        for (int x = 200; x < 216; ++x) green += back2.At(x, y) == test::Pixel(0x00FF00);
    }
    EXPECT_GT(green, 0);
}

TEST(RenderText, PrepareDrawsIntoTheFontSpriteOnly) {
    test::StartScreen();
    test::Fill(ymDraw::backSurface, kBackground);
    const test::Pixels before = test::Read(ymDraw::backSurface);
    ymDraw::BeginText(1, 16, 0, 0, 0, 0);
    // PrepareText fills only the font sprite. The back surface is compared unchanged afterwards.
    ymDraw::PrepareText(30, 40, 390, 390, "文字", 0);
    EXPECT_EQ(ymDraw::TextContext.autoShow, 1) << "for the next render";
    ymDraw::EndText();
    EXPECT_EQ(test::Read(ymDraw::backSurface), before);
    EXPECT_GT(
        Inked(test::Read(ymDraw::ImageObjects[ymDraw::kFontSprite].surface), Rect(0, 0, 400, 400)),
        40);
}

TEST(RenderText, TheTableEndCutsTheText) {
    // A 4-pixel font with a box as large as int allows puts all 3300 glyphs on one line, so only
    // the table's size stops the layout.
    OpenScope(4);
    const std::string text(3300, 'A');
    ymDraw::RenderText(0, 0, 0x7FFFFFFF, 0x7FFFFFFF, text.c_str(), 0);
    EXPECT_EQ(ymDraw::GlyphCount, ymDraw::kGlyphRectEntries);
    const int a = Extent("A").cx;
    // Glyph k starts at (k − 1)·a on the single line, so entry 3199 starts at 3198·a.
    EXPECT_EQ(ymDraw::GlyphRects[3199].left, 3198 * a);
    ymDraw::EndText();
}

TEST(RenderText, ATextCutInsideACharacterEndsBeforeIt) {
    OpenScope();
    const int w = Extent("あ").cx;
    // Exactly the bytes, no terminator beyond the one the string needs.
    const std::vector<char> text = {'\x82', '\xA0', '\x82', '\0'};
    ymDraw::RenderText(0, 0, 390, 390, text.data(), 0);
    EXPECT_EQ(Glyphs(), (std::vector<platform::RECT>{Rect(0, 0, w, 16)}));
    ymDraw::EndText();
}

TEST(RenderText, FarOffBoxesDoNotOverflow) {
    OpenScope();
    // Bits 0x01FF give the shadow plus 0xFF of line spacing. The second glyph's left plus its
    // width would pass the largest int.
    ymDraw::RenderText(0x7FFFFFF0, 0x7FFFFFF0, 0x7FFFFFFF, 0x7FFFFFFF, "あいう\nえ", 0x01FF);
    EXPECT_EQ(ymDraw::GlyphRects[1].left, 0x7FFFFFF0);
    EXPECT_EQ(ymDraw::GlyphRects[1].right, 0x7FFFFFFF) << "held at the largest value";
    // A zero-width box at the most negative left gives a count of 4: the box plus three glyphs,
    // one per line.
    ymDraw::RenderText(-0x7FFFFFFF, 0, -0x7FFFFFFF, 0x7FFFFFFF, "あいう", 0);
    EXPECT_EQ(ymDraw::GlyphCount, 4) << "one glyph a line, each wider than the box";
    ymDraw::EndText();
}

TEST(RenderText, DoesNothingBeforeTheFontListExists) {
    // Only the window is opened, without StartScreen. Both calls then return without laying out:
    // the count stays 1 and TextRendered stays false.
    test::OpenWindow();
    ymDraw::RenderText(0, 0, 390, 390, "あ", 0);
    ymDraw::RenderSmoothText(0, 0, 390, 390, "あ", 0);
    EXPECT_EQ(ymDraw::GlyphCount, 1);
    EXPECT_FALSE(ymDraw::TextRendered);
}
