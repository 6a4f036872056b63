// Text contexts on plain memory pixels in every display format: cells,
// colours, extents, bad code page 932 input and word-wrapped boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/text_dc.h"
#include "platform/vector_units.h"

namespace dd = platform::display;
namespace gdi = platform::gdi;

namespace {

// One display layout under test together with the pixel values that white and dark blue must
// become in it; the name is only printed with failed expectations.
struct Format {
    const char* name;
    dd::PixelFormat layout;
    std::uint32_t white, darkBlue;  // 0xFFFFFF and 0x800000 in this format
};

// Later tests pick layouts by index: entry 1 is the 16-bit 565 layout and entry 3 the 32-bit 8888
// layout, so their white and dark blue values appear there as literals.
const Format kFormats[] = {
    {"555", dd::kFormat555, 0x7FFF, 0x0010},
    {"565", dd::kFormat565, 0xFFFF, 0x0010},
    {"888", dd::kFormat888, 0xFFFFFF, 0x000080},
    {"8888", dd::kFormat8888, 0xFFFFFF, 0x000080},
};

// Because kFill differs from every ink and paper value in these tests, any visible pixel that no
// longer equals it was written by the text code.
constexpr std::uint32_t kFill = 0x0421;  // a pixel value no colour here maps to

// Pixels of one format, filled with kFill, with the pitch padded past the width.
struct Canvas {
    // The pitch is 8 bytes longer than a row of pixels; for example, 200 pixels at 2 bytes give a
    // 408-byte pitch. The padding stays zero, and only the visible pixels get kFill.
    Canvas(const Format& f, int w, int h)
        : format(f), width(w), height(h), pitch(w * f.layout.bytesPerPixel + 8) {
        pixels.assign(static_cast<std::size_t>(pitch) * h, 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) Set(x, y, kFill);
        }
    }
    // The target points into the vector, so the canvas must outlive any context opened on it, and
    // the vector must not be resized while a context is open.
    gdi::PixelTarget Target() { return {pixels.data(), pitch, width, height, format.layout}; }
    std::uint32_t At(int x, int y) const {
        return dd::LoadPixel(&pixels[Offset(x, y)], format.layout.bytesPerPixel);
    }
    void Set(int x, int y, std::uint32_t v) {
        dd::StorePixel(&pixels[Offset(x, y)], format.layout.bytesPerPixel, v);
    }
    // Byte offset of pixel (x, y): whole rows by pitch, then x pixels by the layout's byte size.
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y) * pitch + x * format.layout.bytesPerPixel;
    }
    Format format;
    int width, height, pitch;
    std::vector<std::uint8_t> pixels;
};

// Requests the code page 932 character set with the given height and weight. The face is copied by
// strcpy, so it must fit lfFaceName with its terminator.
gdi::HFONT MakeFont(const char* face, int height, int weight = 400) {
    gdi::LOGFONT d{};
    d.lfHeight = height;
    d.lfWeight = weight;
    d.lfCharSet = gdi::SHIFTJIS_CHARSET;
    std::strcpy(d.lfFaceName, face);
    return gdi::CreateFontIndirect(&d);
}

// Counts pixels by value inside and outside a rectangle.
struct Census {
    // ink, paper, untouched and other sort the pixels inside the rectangle by value;
    // changedOutside counts pixels outside it that are no longer kFill.
    int ink = 0, paper = 0, untouched = 0, other = 0, changedOutside = 0;
};

// right and bottom are exclusive, so a rectangle with left equal to right holds no pixel, and then
// every changed pixel counts as changedOutside.
Census Count(const Canvas& c, int left, int top, int right, int bottom, std::uint32_t ink,
             std::uint32_t paper) {
    Census n;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const std::uint32_t v = c.At(x, y);
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (!inside) {
                if (v != kFill) ++n.changedOutside;
            } else if (v == ink) {
                ++n.ink;
            } else if (v == paper) {
                ++n.paper;
            } else if (v == kFill) {
                ++n.untouched;
            } else {
                ++n.other;
            }
        }
    }
    return n;
}

// In code page 932 this is 3 one-byte and 5 two-byte characters, 13 bytes in all, which the width
// check in TwoByteCharactersAreWiderThanOneByteOnes relies on.
const char kEscCaption[] = "ESCキーで終了";

}  // namespace

// Colours are 0x00BBGGRR, so white, dark blue and black must land on the table's values in every
// layout, with black always mapping to 0.
TEST(TextDc, ColoursMapToEveryFormat) {
    for (const Format& f : kFormats) {
        Canvas c(f, 4, 4);
        EXPECT_EQ(gdi::PixelFromColor(c.Target(), 0xFFFFFF), f.white) << f.name;
        EXPECT_EQ(gdi::PixelFromColor(c.Target(), 0x800000), f.darkBlue) << f.name;
        EXPECT_EQ(gdi::PixelFromColor(c.Target(), 0x000000), 0u) << f.name;
    }
}

TEST(TextDc, OpaqueCaptionFillsItsCellsAndInksOnlyWithTheTextColour) {
    for (const Format& f : kFormats) {
        Canvas c(f, 200, 30);
        gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
        ASSERT_NE(dc, nullptr);
        gdi::HFONT font = MakeFont("標準ゴシック", 12);
        ASSERT_NE(font, nullptr);
        // The previous font is selected again before DeleteFont, so the context does not hold a
        // deleted font when it is closed.
        gdi::HFONT previous = gdi::SelectFont(dc, font);
        gdi::SetTextColor(dc, 0xFFFFFF);
        gdi::SetBkColor(dc, 0x800000);
        gdi::SetBkMode(dc, gdi::OPAQUE);
        gdi::SIZE size{};
        ASSERT_TRUE(gdi::GetTextExtentPoint32(dc, kEscCaption,
                                              static_cast<int>(std::strlen(kEscCaption)), &size));
        // The extent height equals the requested lfHeight of 12, so the census rectangle is
        // exactly one line of cells.
        EXPECT_EQ(size.cy, 12);
        ASSERT_TRUE(
            gdi::TextOut(dc, 3, 5, kEscCaption, static_cast<int>(std::strlen(kEscCaption))));
        // The opaque cells start at (3, 5) and span the measured extent. Every pixel there must be
        // ink or paper, and nothing outside may change.
        const Census n = Count(c, 3, 5, 3 + size.cx, 5 + size.cy, f.white, f.darkBlue);
        EXPECT_EQ(n.changedOutside, 0) << f.name;
        EXPECT_EQ(n.untouched, 0) << f.name;
        EXPECT_EQ(n.other, 0) << f.name;
        EXPECT_GT(n.ink, 60) << f.name;
        // Thin glyph strokes cover less of a cell than its background does, so paper must
        // outnumber ink.
        EXPECT_GT(n.paper, n.ink) << f.name;
        gdi::SelectFont(dc, previous);
        EXPECT_TRUE(gdi::DeleteFont(font));
        gdi::CloseTextDC(dc);
    }
}

TEST(TextDc, TransparentModeLeavesTheBackground) {
    Canvas c(kFormats[1], 200, 30);
    gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
    gdi::HFONT font = MakeFont("標準明朝", 12);
    gdi::SelectFont(dc, font);
    gdi::SetTextColor(dc, 0xFFFFFF);
    gdi::SetBkColor(dc, 0x800000);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::TextOut(dc, 0, 0, kEscCaption, static_cast<int>(std::strlen(kEscCaption)));
    gdi::SIZE size{};
    gdi::GetTextExtentPoint32(dc, kEscCaption, static_cast<int>(std::strlen(kEscCaption)), &size);
    // The raw 565 values of white and dark blue (the same as kFormats[1]) are used, because in
    // transparent mode no paper may appear at all.
    const Census n = Count(c, 0, 0, size.cx, size.cy, 0xFFFF, 0x0010);
    EXPECT_EQ(n.paper, 0);
    EXPECT_EQ(n.other, 0);
    EXPECT_EQ(n.changedOutside, 0);
    EXPECT_GT(n.ink, 60);
    // Untouched pixels inside the extent are the background that opaque mode would have filled.
    EXPECT_GT(n.untouched, n.ink);
    gdi::DeleteFont(font);
    gdi::CloseTextDC(dc);
}

TEST(TextDc, TwoByteCharactersAreWiderThanOneByteOnes) {
    Canvas c(kFormats[1], 8, 8);
    gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
    for (const char* face : {"標準ゴシック", "標準明朝"}) {
        gdi::HFONT font = MakeFont(face, 12);
        gdi::HFONT previous = gdi::SelectFont(dc, font);
        gdi::SIZE whole{}, ascii{}, kana{}, empty{};
        gdi::GetTextExtentPoint32(dc, kEscCaption, static_cast<int>(std::strlen(kEscCaption)),
                                  &whole);
        gdi::GetTextExtentPoint32(dc, "E", 1, &ascii);
        // A length of 2 treats the literal as one two-byte code page 932 character, as
        // kEscCaption's 13-byte length does.
        gdi::GetTextExtentPoint32(dc, "キ", 2, &kana);
        gdi::GetTextExtentPoint32(dc, "", 0, &empty);
        EXPECT_GT(ascii.cx, 0);
        EXPECT_GT(kana.cx, ascii.cx);
        EXPECT_GT(whole.cx, 0);
        EXPECT_GT(whole.cy, 0);
        // 3 one-byte widths plus 5 two-byte widths must add up exactly, with no kerning or spacing
        // between cells.
        EXPECT_EQ(whole.cx, 3 * ascii.cx + 5 * kana.cx) << "a Japanese face is monospaced";
        EXPECT_EQ(empty.cx, 0);
        gdi::SelectFont(dc, previous);
        gdi::DeleteFont(font);
    }
    gdi::CloseTextDC(dc);
}

TEST(TextDc, BrokenShiftJisNeverReadsPastTheText) {
    Canvas c(kFormats[1], 120, 20);
    gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
    gdi::HFONT font = MakeFont("標準ゴシック", 12);
    gdi::SelectFont(dc, font);
    gdi::SIZE a{}, ab{};
    gdi::GetTextExtentPoint32(dc, "A", 1, &a);
    gdi::GetTextExtentPoint32(dc, "AB", 2, &ab);
    struct Case {
        std::vector<char> bytes;  // exactly these bytes, no terminator after them
        int width;                // expected extent
    };
    const Case cases[] = {
        {{'A', '\x81'}, 2 * a.cx},               // lead byte at the end: an empty half cell
        {{'A', '\x81', '\x20', 'B'}, 4 * a.cx},  // bad trail: lead alone, then the space and B
        {{'\xFC'}, a.cx},
        {{'\x80', '\xA0'}, 2 * a.cx},  // one-byte codes with no character
    };
    for (const Case& k : cases) {
        // A heap block of exactly the text's size: a read past it is caught.
        std::vector<char> text(k.bytes);
        gdi::SIZE size{};
        // Measuring, drawing and wrapping each get the explicit byte count, so any read past the
        // last byte leaves the heap block.
        ASSERT_TRUE(
            gdi::GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size));
        EXPECT_EQ(size.cx, k.width);
        EXPECT_TRUE(gdi::TextOut(dc, 0, 0, text.data(), static_cast<int>(text.size())));
        platform::RECT box = {0, 0, 100, 20};
        EXPECT_GT(
            gdi::DrawText(dc, text.data(), static_cast<int>(text.size()), &box, gdi::DT_WORDBREAK),
            0);
    }
    gdi::DeleteFont(font);
    gdi::CloseTextDC(dc);
}

TEST(TextDc, AnOverlongFaceNameIsCutNotOverrun) {
    gdi::LOGFONT d{};
    d.lfHeight = 12;
    d.lfCharSet = gdi::SHIFTJIS_CHARSET;
    std::memset(d.lfFaceName, 'X', sizeof d.lfFaceName);  // no terminator at all
    gdi::HFONT font = gdi::CreateFontIndirect(&d);
    ASSERT_NE(font, nullptr);
    // Even with a face name that has no terminator anywhere, the font is created with the
    // requested height.
    EXPECT_EQ(gdi::GetFontMetrics(font).height, 12);
    gdi::DeleteFont(font);
}

TEST(TextDc, WordWrapInANarrowBoxMakesMoreLines) {
    Canvas c(kFormats[3], 300, 200);
    gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
    gdi::HFONT font = MakeFont("標準ゴシック", 12);
    gdi::SelectFont(dc, font);
    const char* text =
        "the quick brown fox jumps over the lazy dog 飛んでくる花粉をクリックで落とせ！";
    platform::RECT wide = {10, 10, 290, 190};
    platform::RECT narrow = {10, 10, 70, 190};
    // With DT_CALCRECT the call returns the wrapped text's height and moves the box's bottom and
    // right to fit, rather than drawing.
    const int wideHeight = gdi::DrawText(dc, text, -1, &wide, gdi::DT_WORDBREAK | gdi::DT_CALCRECT);
    const int narrowHeight =
        gdi::DrawText(dc, text, -1, &narrow, gdi::DT_WORDBREAK | gdi::DT_CALCRECT);
    // Both heights must be whole lines of the 12-pixel font.
    EXPECT_EQ(wideHeight % 12, 0);
    EXPECT_EQ(narrowHeight % 12, 0);
    // The narrow box is 60 pixels wide against 280, so it must need more than three times as many
    // lines.
    EXPECT_GT(narrowHeight, wideHeight * 3);
    EXPECT_EQ(narrow.bottom, 10 + narrowHeight);
    EXPECT_LE(narrow.right, 70) << "every line fits: words are short enough";
    EXPECT_LE(wide.right, 290);
    // Line feeds break lines too, also without wrapping.
    platform::RECT lines = {0, 0, 300, 200};
    // "a\nb\r\nc" gives three lines, 3 × 12 = 36, so "\r\n" counts as a single break.
    EXPECT_EQ(gdi::DrawText(dc, "a\nb\r\nc", -1, &lines, gdi::DT_CALCRECT), 36);
    // Calculating draws nothing.
    const Census n = Count(c, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(n.changedOutside, 0);
    gdi::DeleteFont(font);
    gdi::CloseTextDC(dc);
}

TEST(TextDc, BoxAlignmentAndClipping) {
    const char* text = "ab";
    int firstInk[3] = {};
    // The flag's value is also the index into firstInk, so this needs DT_LEFT, DT_CENTER and
    // DT_RIGHT to be 0, 1 and 2.
    for (std::uint32_t align : {gdi::DT_LEFT, gdi::DT_CENTER, gdi::DT_RIGHT}) {
        Canvas c(kFormats[3], 100, 30);
        gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
        gdi::HFONT font = MakeFont("標準ゴシック", 12);
        gdi::SelectFont(dc, font);
        gdi::SetBkMode(dc, gdi::TRANSPARENT);
        gdi::SetTextColor(dc, 0xFFFFFF);
        platform::RECT box = {10, 5, 90, 12};  // shorter than a line: the rest is clipped
        gdi::DrawText(dc, text, -1, &box, gdi::DT_WORDBREAK | align);
        int first = 1000;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                if (c.At(x, y) == kFill) continue;
                // The box is only 7 rows tall against a 12-pixel line, so every pixel written must
                // still lie inside it.
                EXPECT_TRUE(x >= 10 && x < 90 && y >= 5 && y < 12) << x << "," << y;
                first = std::min(first, x);
            }
        }
        firstInk[align] = first;
        gdi::DeleteFont(font);
        gdi::CloseTextDC(dc);
    }
    // In the 80-pixel box from x = 10 to 90, left text starts near 10, centred "ab" starts a
    // little before the centre at 50, and right-aligned text starts near the right edge.
    EXPECT_LT(firstInk[0], 15);
    EXPECT_GT(firstInk[1], 40);
    EXPECT_LT(firstInk[1], 55);
    EXPECT_GT(firstInk[2], 75);
}

TEST(TextDc, BoldIsWiderAndUnderlineDrawsALine) {
    Canvas c(kFormats[3], 100, 20);
    gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
    gdi::HFONT normal = MakeFont("標準ゴシック", 16, 400);
    gdi::HFONT bold = MakeFont("標準ゴシック", 16, 700);
    gdi::SIZE n{}, b{};
    gdi::SelectFont(dc, normal);
    gdi::GetTextExtentPoint32(dc, "mmmm", 4, &n);
    gdi::SelectFont(dc, bold);
    gdi::GetTextExtentPoint32(dc, "mmmm", 4, &b);
    EXPECT_GT(b.cx, n.cx);
    gdi::LOGFONT d{};
    d.lfHeight = 16;
    d.lfUnderline = 1;
    d.lfCharSet = gdi::SHIFTJIS_CHARSET;
    gdi::HFONT under = gdi::CreateFontIndirect(&d);
    gdi::SelectFont(dc, under);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::SetTextColor(dc, 0xFFFFFF);
    // Spaces have no glyph ink, so every white pixel comes from the underline; at least 8 means it
    // spans most of the two cells.
    gdi::TextOut(dc, 0, 0, "  ", 2);  // spaces: only the underline inks
    int inked = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) inked += c.At(x, y) == 0xFFFFFF ? 1 : 0;
    }
    EXPECT_GE(inked, 8);
    for (gdi::HFONT f : {normal, bold, under}) gdi::DeleteFont(f);
    gdi::CloseTextDC(dc);
}

TEST(TextDc, AnEscapementOf90DegreesRunsUpwards) {
    Canvas c(kFormats[3], 60, 200);
    gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
    gdi::LOGFONT d{};
    d.lfHeight = 12;
    // The escapement is in tenths of a degree, so 900 turns the text a quarter turn.
    d.lfEscapement = 900;
    d.lfCharSet = gdi::SHIFTJIS_CHARSET;
    gdi::HFONT font = gdi::CreateFontIndirect(&d);
    gdi::SelectFont(dc, font);
    gdi::SetTextColor(dc, 0xFFFFFF);
    gdi::SetBkColor(dc, 0x800000);
    gdi::SetBkMode(dc, gdi::OPAQUE);
    const char* text = "ESCキーで終了";
    gdi::SIZE size{};
    gdi::GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    gdi::TextOut(dc, 20, 190, text, static_cast<int>(std::strlen(text)));
    int left = 1000, right = -1, top = 1000, bottom = -1, ink = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const std::uint32_t v = c.At(x, y);
            if (v == kFill) continue;
            // In the 8888 layout the only values allowed are white ink and the dark-blue cells; no
            // blended or stray value may appear.
            ASSERT_TRUE(v == 0xFFFFFF || v == 0x000080) << v;
            ink += v == 0xFFFFFF ? 1 : 0;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // The cells stand on their left edge: from (20, 190) up and to the right.
    EXPECT_NEAR(bottom, 189, 1);
    // Turned, the run's width becomes its vertical span and its height its horizontal span, so the
    // top lies size.cx rows above the start and the right edge size.cy − 1 columns past it.
    EXPECT_NEAR(top, 190 - size.cx, 1);
    EXPECT_NEAR(left, 20, 1);
    EXPECT_NEAR(right, 20 + size.cy - 1, 1);
    EXPECT_GT(ink, 60);
    gdi::DeleteFont(font);
    gdi::CloseTextDC(dc);
}

// The two standard faces are different real faces, and an unknown face name
// still draws Japanese glyphs (the nearest installed face answers).
TEST(TextDc, StandardFacesAndFallbackDrawJapaneseGlyphs) {
    const char* text = "花粉を落とせ";
    auto render = [&](const char* face) {
        Canvas c(kFormats[1], 100, 16);
        gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
        gdi::HFONT font = MakeFont(face, 12);
        gdi::HFONT previous = gdi::SelectFont(dc, font);
        gdi::SetBkMode(dc, gdi::TRANSPARENT);
        gdi::SetTextColor(dc, 0xFFFFFF);
        gdi::TextOut(dc, 0, 0, text, static_cast<int>(std::strlen(text)));
        gdi::SelectFont(dc, previous);
        gdi::DeleteFont(font);
        gdi::CloseTextDC(dc);
        return c.pixels;
    };
    // Counts 565 white pixels as byte pairs that are both 0xFF across the raw buffer. The zeroed
    // pitch padding never matches, and the even pitch (208) keeps the pairs aligned with pixels.
    auto ink = [](const std::vector<std::uint8_t>& pixels) {
        int n = 0;
        for (std::size_t i = 0; i + 1 < pixels.size(); i += 2)
            n += pixels[i] == 0xFF && pixels[i + 1] == 0xFF;
        return n;
    };
    const auto gothic = render("標準ゴシック");
    const auto mincho = render("標準明朝");
    const auto unknown = render("NoSuchFace");
    EXPECT_GT(ink(gothic), 100);
    EXPECT_GT(ink(mincho), 100);
    EXPECT_GT(ink(unknown), 100);
    // Comparing the raw buffers shows that the two standard faces draw different glyph shapes.
    EXPECT_NE(gothic, mincho);
}

// More distinct characters than the glyph cache holds: it starts over in the
// middle of the text and every glyph still measures and draws.
TEST(TextDc, TextLongerThanTheGlyphCache) {
    std::string text;
    // Each lead byte adds 188 pairs (0x40 to 0xFC without 0x7F), that is 376 bytes. The size test
    // stops after 11 leads at 4136 bytes, giving 2068 characters.
    for (int lead = 0x89; lead <= 0x97 && text.size() < 2 * 2000; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            text += static_cast<char>(lead);
            text += static_cast<char>(trail);
        }
    }
    const int characters = static_cast<int>(text.size() / 2);
    ASSERT_GT(characters, 2000);
    Canvas c(kFormats[1], 64, 16);
    gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
    gdi::HFONT font = MakeFont("標準ゴシック", 12);
    gdi::SelectFont(dc, font);
    gdi::SIZE one{}, all{};
    gdi::GetTextExtentPoint32(dc, "花", 2, &one);
    gdi::GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &all);
    // Every two-byte character must measure the same as "花", so the total is a plain product even
    // after the cache starts over.
    EXPECT_EQ(all.cx, characters * one.cx);
    // Each call runs the whole text through the cache again, shifted left by 1024 pixels, so a
    // different slice of the text crosses the 64-pixel canvas each time.
    for (int x = 0; x > -all.cx; x -= 64 * 16)
        gdi::TextOut(dc, x, 0, text.data(), static_cast<int>(text.size()));
    // At least one of the draws must have inked this pixel in the first row of cells.
    EXPECT_NE(c.At(20, 6), kFill);
    gdi::DeleteFont(font);
    gdi::CloseTextDC(dc);
}

// The bounds a context keeps of its drawing hold every pixel it changed, lie
// on its pixels, and start afresh when reset.
TEST(TextDc, DrawnBoundsHoldEveryChangedPixel) {
    const struct {
        const char* name;
        int escapement, bkMode, underline, x, y;
        const char* text;
    } cases[] = {
        {"transparent, cut at the left and top", 0, gdi::TRANSPARENT, 0, -5, -4, "漢字AB"},
        {"opaque cells, cut at the right and bottom", 0, gdi::OPAQUE, 0, 60, 25, "ESCキー"},
        {"underlined spaces", 0, gdi::TRANSPARENT, 1, 10, 10, "  "},
        {"turned a quarter", 900, gdi::OPAQUE, 1, 20, 38, "終了"},
        {"nothing on the pixels", 0, gdi::OPAQUE, 0, 500, 500, "A"},
        {"no text", 0, gdi::OPAQUE, 0, 10, 10, ""},
    };
    for (const auto& k : cases) {
        Canvas c(kFormats[1], 90, 40);
        gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
        ASSERT_NE(dc, nullptr);
        // The box starts nonzero so that the check below shows DrawnBounds clears it when nothing
        // has been drawn.
        platform::RECT box{1, 2, 3, 4};
        EXPECT_FALSE(gdi::DrawnBounds(dc, &box, false)) << k.name;
        EXPECT_EQ(box.right - box.left, 0) << k.name;
        gdi::LOGFONT d{};
        d.lfHeight = 16;
        d.lfEscapement = k.escapement;
        d.lfUnderline = static_cast<std::uint8_t>(k.underline);
        d.lfCharSet = gdi::SHIFTJIS_CHARSET;
        gdi::HFONT font = gdi::CreateFontIndirect(&d);
        gdi::SelectFont(dc, font);
        gdi::SetTextColor(dc, 0xFFFFFF);
        gdi::SetBkColor(dc, 0x800000);
        gdi::SetBkMode(dc, k.bkMode);
        gdi::TextOut(dc, k.x, k.y, k.text, static_cast<int>(std::strlen(k.text)));

        int changed = 0;
        const bool drew = gdi::DrawnBounds(dc, &box, false);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                if (c.At(x, y) == kFill) continue;
                ++changed;
                EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom)
                    << k.name << ": (" << x << ", " << y << ") outside the bounds";
            }
        }
        // DrawnBounds must report drawing exactly when some pixel changed; the "nothing on the
        // pixels" and "no text" cases must leave it false.
        EXPECT_EQ(drew, changed > 0) << k.name;
        EXPECT_EQ(gdi::DrewSinceOpened(dc), changed > 0) << k.name;
        // Bounds are clipped to the target, including the cases cut at an edge.
        if (drew) {
            EXPECT_GE(box.left, 0) << k.name;
            EXPECT_GE(box.top, 0) << k.name;
            EXPECT_LE(box.right, c.width) << k.name;
            EXPECT_LE(box.bottom, c.height) << k.name;
        }
        // Resetting returns the bounds collected so far, and the next query finds them empty,
        // while DrewSinceOpened keeps its answer for the context's whole life.
        EXPECT_EQ(gdi::DrawnBounds(dc, &box, true), drew) << k.name;
        EXPECT_FALSE(gdi::DrawnBounds(dc, &box, false)) << k.name << ": reset";
        EXPECT_EQ(gdi::DrewSinceOpened(dc), changed > 0) << k.name << ": kept across a reset";
        gdi::DeleteFont(font);
        gdi::CloseTextDC(dc);
    }
}

// Glyphs on 16-bit pixels are drawn a vector register at a time: at every
// register width the processor has they ink exactly the pixels that the
// pixel-by-pixel drawing of 32-bit pixels inks, for glyphs narrower than a
// register, wider than several, and cut at every edge.
TEST(TextDc, SixteenBitGlyphsInkTheSamePixelsAtEveryVectorWidth) {
    const platform::VectorWidth widest = platform::WidestVectors();
    const char* text = "漢字かなAB。i";
    for (const int height : {7, 12, 48, 96}) {
        // The third position cuts the text at the far edges; for example, height 7 starts at (119,
        // 53) and height 96 at (−148, −36).
        const int positions[][2] = {{-5, -3}, {3, 2}, {140 - height * 3, 60 - height}};
        for (const auto& at : positions) {
            auto draw = [&](const Format& f) {
                Canvas c(f, 140, 60);
                gdi::TextDC* dc = gdi::OpenTextDC(c.Target());
                gdi::HFONT font = MakeFont("標準ゴシック", height);
                gdi::SelectFont(dc, font);
                gdi::SetTextColor(dc, 0xFFFFFF);
                gdi::SetBkMode(dc, gdi::TRANSPARENT);
                gdi::TextOut(dc, at[0], at[1], text, static_cast<int>(std::strlen(text)));
                gdi::DeleteFont(font);
                gdi::CloseTextDC(dc);
                std::vector<bool> inked;
                for (int y = 0; y < c.height; ++y) {
                    for (int x = 0; x < c.width; ++x) inked.push_back(c.At(x, y) == f.white);
                }
                return inked;
            };
            // The 8888 layout is drawn pixel by pixel and serves as the reference that each 565
            // drawing must match pixel for pixel.
            const std::vector<bool> expected = draw(kFormats[3]);
            EXPECT_GT(std::count(expected.begin(), expected.end(), true), 10) << height;
            for (const auto width : {platform::VectorWidth::k128, platform::VectorWidth::k256,
                                     platform::VectorWidth::k512}) {
                // Widths above what the processor offers are skipped; LimitVectorWidth then caps
                // the 16-bit drawing at the chosen width.
                if (width > widest) continue;
                platform::LimitVectorWidth(width);
                EXPECT_EQ(draw(kFormats[1]), expected)
                    << "height " << height << " at " << at[0] << "," << at[1] << ", width "
                    << static_cast<int>(width);
            }
            // The processor's widest width is restored before the next case, so later drawing is
            // not left capped.
            platform::LimitVectorWidth(widest);
        }
    }
}
