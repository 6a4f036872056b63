// The text scope, the font list and the captions on the real back surface in
// the headless host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"
#include "platform/display/surface.h"
#include "platform/gdi/bmp_write.h"
#include "platform/gdi/text_dc.h"
#include "platform/host/headless/virtual_clock.h"
#include "support/headless_app.h"
#include "text/text_fixture.h"

namespace gdi = platform::gdi;
namespace dd = platform::display;

namespace {

// Background value every test fills the back surface with, so any pixel that differs from it was
// written by the text code.
constexpr std::uint32_t kFill = 0x0421;

using test::Fill;
using test::Pixel;
using test::Pixels;
using test::Read;
using test::StartScreen;

// Width and height of a caption in the caption font.
gdi::SIZE CaptionExtent(const char* text) {
    gdi::SIZE size{};
    // TextContext.dc exists only while a scope is open, so the extent is measured inside one;
    // EndText closes it again so the caller can read the back surface afterwards. Selector 1 at
    // height 12 is the font the captions are compared against.
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    gdi::GetTextExtentPoint32(ymDraw::TextContext.dc, text, static_cast<int>(std::strlen(text)),
                              &size);
    ymDraw::EndText();
    return size;
}

// Reference picture for comparisons: the surface is refilled first, so two calls with the same
// text and x give equal pixels no matter what was drawn before. PrintText is called with no scope
// open and opens and closes its own.
Pixels Printed(const char* text, int x = 0) {
    Fill(ymDraw::backSurface, kFill);
    ymDraw::PrintText(x, 0, text);
    return Read(ymDraw::backSurface);
}

}  // namespace

TEST(FontList, ListsTheInstalledJapaneseFaces) {
    StartScreen();
    // StartScreen has already filled the font list, and text is shown without a separate call.
    EXPECT_GT(ymDraw::FontList.count, 0);
    EXPECT_EQ(ymDraw::TextContext.autoShow, 1);
    int japanese = 0;
    // Every slot up to the capacity is checked: slots past the count must stay empty, with kind -1
    // and an empty name.
    for (int i = 0; i < ymDraw::kFontListCapacity; ++i) {
        const ymDraw::FontEntry& e = ymDraw::FontList.entries[i];
        if (i >= ymDraw::FontList.count) {
            EXPECT_EQ(e.kind, -1);
            EXPECT_EQ(e.name[0], '\0');
            continue;
        }
        EXPECT_LE(std::strlen(e.name), 31u);
        // Charset 128 gives kind 1, charset 2 gives kind 3, and any other charset gives kind 2.
        EXPECT_EQ(e.kind, e.charset == 128 ? 1 : e.charset == 2 ? 3 : 2);
        if (e.charset == 128) ++japanese;
    }
    EXPECT_GE(japanese, 2) << "the Gothic and Mincho faces are installed";
}

TEST(FontList, HoldsTheFirst200FacesAndStopsTheList) {
    StartScreen();
    // With the count reset, EnumFontsProc stores again from slot 0.
    ymDraw::FontList.count = 0;
    for (int i = 0; i < 250; ++i) {
        const std::string name =
            "Face" + std::to_string(i) + std::string(40, 'x');  // over 31 bytes
        // EnumFontsProc stores a face and returns 1 to go on while there is room. Calls 0 to 199
        // fill the 200 slots and still return 1; from call 200 on it stores nothing and returns 0.
        const int more = ymDraw::EnumFontsProc(name.c_str(),
                                               i == 7   ? 128
                                               : i == 8 ? 2
                                                        : 0,
                                               nullptr);
        EXPECT_EQ(more, i < 200 ? 1 : 0);
    }
    EXPECT_EQ(ymDraw::FontList.count, 200);
    // "Face0" plus 40 bytes is 45 bytes, and only its first 31 are kept.
    EXPECT_EQ(std::strlen(ymDraw::FontList.entries[0].name), 31u);
    EXPECT_EQ(std::string(ymDraw::FontList.entries[199].name, 7), "Face199");
    EXPECT_EQ(ymDraw::FontList.entries[7].kind, 1);
    EXPECT_EQ(ymDraw::FontList.entries[8].kind, 3);
    EXPECT_EQ(ymDraw::FontList.entries[9].kind, 2);
}

TEST(TextScope, FillsTheFontDescription) {
    StartScreen();
    // Each BeginText rewrites this one description, so the reference taken here shows every later
    // scope's values.
    const gdi::LOGFONT& d = *ymDraw::TextContext.description;
    // Selector 2 right after start-up: the face name is still empty.
    ymDraw::BeginText(2, 20, 90, 5, 0x101, 0x200);
    EXPECT_STREQ(d.lfFaceName, "");
    EXPECT_EQ(d.lfHeight, 20);
    EXPECT_EQ(d.lfWidth, 0);
    EXPECT_EQ(d.lfEscapement, 900);
    EXPECT_EQ(d.lfWeight, 0);
    EXPECT_EQ(d.lfItalic, 1);
    EXPECT_EQ(d.lfUnderline, 0);
    EXPECT_EQ(d.lfCharSet, 128);
    EXPECT_EQ(ymDraw::TextContext.fontHeight, 20);
    EXPECT_NE(ymDraw::TextContext.dc, nullptr);
    EXPECT_NE(ymDraw::TextContext.font, nullptr);
    ymDraw::EndText();
    EXPECT_EQ(ymDraw::TextContext.dc, nullptr);
    ymDraw::BeginText(0, 12, 0, 1, 0, 0);
    EXPECT_STREQ(d.lfFaceName, "標準明朝");
    EXPECT_EQ(d.lfWeight, 700);
    ymDraw::EndText();
    ymDraw::BeginText(7, 12, 0, 0, 0, 0);  // keeps the last face
    EXPECT_STREQ(d.lfFaceName, "標準明朝");
    ymDraw::EndText();
    // The smooth scope doubles the height, so 9 becomes 18. It draws into the surface of image
    // object 3 rather than into the back surface.
    ymDraw::BeginSmoothText(1, 9);
    EXPECT_STREQ(d.lfFaceName, "標準ゴシック");
    EXPECT_EQ(d.lfHeight, 18);
    EXPECT_EQ(d.lfWeight, 400);
    EXPECT_EQ(ymDraw::TextContext.fontHeight, 18);
    EXPECT_EQ(ymDraw::TextContext.dcSurface, ymDraw::ImageObjects[3].surface);
    ymDraw::EndSmoothText();
}

TEST(TextScope, FaceNamesTakeTheFirstListedCharsetAndAreCut) {
    StartScreen();
    ymDraw::FontList.count = 0;
    // The same face is listed with two charsets, to show that the first entry found decides.
    ymDraw::EnumFontsProc("Twice", 0, nullptr);
    ymDraw::EnumFontsProc("Twice", 128, nullptr);
    ymDraw::EnumFontsProc("Symbols", 2, nullptr);
    const gdi::LOGFONT& d = *ymDraw::TextContext.description;
    const struct {
        const char* name;
        int charset;
    } cases[] = {{"Twice", 0}, {"Symbols", 2}, {"Unlisted", 128}, {"", 128}};
    for (const auto& k : cases) {
        ymDraw::BeginTextFace(k.name, 12, 0, 0, 0, 0);
        EXPECT_EQ(d.lfCharSet, k.charset) << k.name;
        EXPECT_STREQ(d.lfFaceName, k.name);
        EXPECT_NE(ymDraw::TextContext.font, nullptr) << "an unlisted face still makes a font";
        ymDraw::EndText();
    }
    // 40 bytes of name: cut to 31, a two-byte character never split.
    const std::string longName = "A" + std::string("あいうえおかきくけこさしすせそたちつてと");
    // With the leading "A", 31 bytes end exactly after 15 two-byte characters, so the cut falls
    // between characters.
    ymDraw::BeginSmoothTextFace(longName.c_str(), 8);
    EXPECT_EQ(std::strlen(d.lfFaceName), 31u);
    EXPECT_EQ(std::memcmp(d.lfFaceName, longName.data(), 31), 0);
    ymDraw::EndSmoothText();
}

TEST(TextScope, NothingRunsWithoutTheFontDescription) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    // With the description released, every text call must return without drawing: no device
    // context is opened and the pixels stay as they were filled.
    ymDraw::ReleaseFonts();
    Fill(ymDraw::backSurface, kFill);
    const Pixels before = Read(ymDraw::backSurface);
    ymDraw::PrintText(0, 0, "ESCキーで終了");
    ymDraw::BeginTextFace("x", 12, 0, 0, 0, 0);
    ymDraw::PutText(0, 0, "x");
    ymDraw::EndText();
    EXPECT_EQ(ymDraw::TextContext.dc, nullptr);
    EXPECT_EQ(Read(ymDraw::backSurface), before);
}

TEST(Caption, WhiteOnDarkBlueCellsAndNothingElseChanges) {
    StartScreen();
    const char* caption = "ESCキーで終了";
    const gdi::SIZE size = CaptionExtent(caption);
    ASSERT_GT(size.cx, 0);
    // The cell height equals the requested font height of 12.
    ASSERT_EQ(size.cy, 12);
    const Pixels p = Printed(caption);
    const std::uint32_t white = Pixel(0xFFFFFF), blue = Pixel(0x800000);
    int ink = 0, paper = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t v = p.At(x, y);
            // Inside the caption's extent each pixel is either ink or paper. Outside it the fill
            // must be untouched, so the cells stop exactly at the measured size.
            if (x < size.cx && y < size.cy) {
                ASSERT_TRUE(v == white || v == blue) << x << "," << y << ": " << v;
                (v == white ? ink : paper) += 1;
            } else {
                ASSERT_EQ(v, kFill) << x << "," << y;
            }
        }
    }
    // More than 80 ink pixels shows glyphs were drawn, and more paper than ink shows the whole
    // cell was painted.
    EXPECT_GT(ink, 80);
    EXPECT_GT(paper, ink);
    // The scope was closed: the back surface locks again.
    EXPECT_EQ(ymDraw::TextContext.dc, nullptr);
}

TEST(Caption, TransparentModeLeavesTheBackgroundAndEmptyTextDrawsNothing) {
    StartScreen();
    Fill(ymDraw::backSurface, kFill);
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    // Mode 1 draws the glyphs only, so the fill shows between them.
    ymDraw::SetTextColors(0xFFFFFF, 0x800000, 1);
    EXPECT_EQ(ymDraw::TextContext.textColor, 0xFFFFFFu);
    EXPECT_EQ(ymDraw::TextContext.backColor, 0x800000u);
    ymDraw::PutText(0, 0, "ESCキーで終了");
    ymDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
    // Mode 0 would paint blue paper if anything were drawn. The loop below allows only fill or
    // white, which proves the empty string drew nothing.
    ymDraw::PutText(0, 50, "");
    ymDraw::EndText();
    const Pixels p = Read(ymDraw::backSurface);
    int ink = 0;
    for (std::uint32_t v : p.values) {
        ASSERT_TRUE(v == kFill || v == Pixel(0xFFFFFF)) << v;
        ink += v != kFill ? 1 : 0;
    }
    EXPECT_GT(ink, 80);
}

TEST(Caption, TwoByteGlyphsAreWiderThanAscii) {
    StartScreen();
    const gdi::SIZE whole = CaptionExtent("ESCキーで終了");
    const gdi::SIZE ascii = CaptionExtent("ESC");
    const gdi::SIZE kana = CaptionExtent("キーで終了");
    EXPECT_GT(ascii.cx, 0);
    // Extents add up: the whole caption is exactly its ASCII part plus its two-byte part.
    EXPECT_EQ(whole.cx, ascii.cx + kana.cx);
    // With integer division, the average width of the 5 two-byte glyphs must exceed that of the 3
    // ASCII ones.
    EXPECT_GT(kana.cx / 5, ascii.cx / 3);
}

TEST(TextBox, WrapsMeasuresAndIgnoresOtherAligns) {
    StartScreen();
    const char* text = "飛んでくる花粉をクリックで落とせ！鼻に入ったらゲームオーバー";
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    // In a 400-wide box the sentence fits on one line, so the height is one line of 12.
    const int wide = ymDraw::MeasureTextBox(0, 0, 400, 400, text);
    EXPECT_EQ(wide, 12);
    const int narrow = ymDraw::MeasureTextBox(10, 20, 110, 400, text);
    // A box 100 wide needs at least three lines of 12. TextBoxRect is then set from the top to the
    // measured bottom.
    EXPECT_GE(narrow, 36);
    EXPECT_EQ(ymDraw::TextBoxRect.top, 20);
    EXPECT_EQ(ymDraw::TextBoxRect.bottom, 20 + narrow);
    EXPECT_LE(ymDraw::TextBoxRect.right, 110);
    ymDraw::EndText();

    Fill(ymDraw::backSurface, kFill);
    const Pixels blank = Read(ymDraw::backSurface);
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    ymDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
    // Aligns 3 and -1 draw nothing. Afterwards TextBoxRect holds the box's own left and right.
    ymDraw::DrawTextBox(10, 20, 110, 400, text, 3);
    ymDraw::DrawTextBox(10, 20, 110, 400, text, -1);
    ymDraw::EndText();
    EXPECT_EQ(Read(ymDraw::backSurface), blank);
    EXPECT_EQ(ymDraw::TextBoxRect.left, 10);
    EXPECT_EQ(ymDraw::TextBoxRect.right, 110);

    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    ymDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
    ymDraw::DrawTextBox(10, 20, 110, 400, text, 0);
    ymDraw::EndText();
    const Pixels drawn = Read(ymDraw::backSurface);
    int lastRow = -1;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            if (drawn.At(x, y) == kFill) continue;
            // Every drawn pixel lies inside the box's columns and at or below its top.
            ASSERT_TRUE(x >= 10 && x < 110 && y >= 20) << x << "," << y;
            lastRow = y;
        }
    }
    // In mode 0 the paper fills each cell to its full height. The last drawn row is therefore the
    // measured bottom minus one, and drawing covers exactly the measured height.
    EXPECT_EQ(lastRow, 20 + narrow - 1);
}

TEST(Caption, FormattedTextIsCutAtItsBuffer) {
    StartScreen();
    std::string many;
    for (int i = 0; i < 150; ++i) many += "あ";  // 300 bytes
    // 255 bytes hold "x" and 127 whole characters; the half of the 128th is
    // dropped. Drawn so that the end of the line is on the screen.
    const std::string kept = "x" + many.substr(0, 254);
    // The line is placed so that it ends at x = 380, which puts the end of the line on the screen.
    const int x = 380 - CaptionExtent(kept.c_str()).cx;
    Fill(ymDraw::backSurface, kFill);
    ymDraw::PrintTextF(x, 0, "%s%s", "x", many.c_str());
    const Pixels cut = Read(ymDraw::backSurface);
    EXPECT_EQ(cut, Printed(kept.c_str(), x));
    // Pictures one character shorter and one character longer must both differ, which pins the cut
    // to exactly 255 bytes.
    EXPECT_NE(cut, Printed(("x" + many.substr(0, 252)).c_str(), x));
    EXPECT_NE(cut, Printed(("x" + many.substr(0, 256)).c_str(), x));
    Fill(ymDraw::backSurface, kFill);
    ymDraw::PrintTextF(0, 0, "%d / %d", 3, 7);
    // A short format is drawn exactly as the same text given directly.
    EXPECT_EQ(Read(ymDraw::backSurface), Printed("3 / 7"));
}

TEST(FrameRate, FirstLineThenSixtyAfterTwoSeconds) {
    StartScreen();
    Fill(ymDraw::backSurface, kFill);
    ymDraw::ShowFps();
    // The first call shows zero rates and a minimum of 999.9.
    EXPECT_EQ(Read(ymDraw::backSurface), Printed("0.0 fps ( max 0.0 / min 999.9 )"));
    for (int frame = 1; frame < 120; ++frame) {
        platform::headless::AdvanceOneRefresh();
        ymDraw::ShowFps();
    }
    // The surface was not refilled, so this shows that none of the 119 later calls changed the
    // line.
    EXPECT_EQ(Read(ymDraw::backSurface), Printed("0.0 fps ( max 0.0 / min 999.9 )"));
    platform::headless::AdvanceOneRefresh();  // 2000 ms
    Fill(ymDraw::backSurface, kFill);
    ymDraw::ShowFps();
    // After 120 refreshes in 2000 ms the rate is 120 / 2 = 60.0, and the maximum and minimum take
    // that first measured value.
    EXPECT_EQ(Read(ymDraw::backSurface), Printed("60.0 fps ( max 60.0 / min 60.0 )"));
}

// Every caption of the games fits the screen; the picture is kept for a look.
TEST(Caption, TheGamesCaptionsFitTheScreen) {
    StartScreen();
    struct Line {
        int x, y;
        const char* text;
    };
    const Line lines[] = {
        {0, 0, "ESCキーで終了"},
        {10, 40, "飛んでくる花粉をクリックで落とせ！鼻に入ったらゲームオーバー"},
        {10, 387, "↑このメーターが満タンになったらゲームクリア！"},
        {0, 80, "もちつきゲーム！ 左クリックで合いの手を入れろ！"},
        {0, 120, "0.0 fps ( max 0.0 / min 999.9 )"},
    };
    Fill(ymDraw::backSurface, Pixel(0x40A040));
    for (const Line& l : lines) {
        // Each caption's right end, x plus its width, must lie within the 400-pixel screen.
        EXPECT_LE(l.x + CaptionExtent(l.text).cx, 400) << test::Utf8(l.text);
        ymDraw::PrintText(l.x, l.y, l.text);
    }
    const std::string path = test::TempDir() + "/captions.bmp";
    // The picture is always written to the temporary directory. When YM_TEXT_SHOT is set, it is
    // also written to that path.
    EXPECT_TRUE(gdi::WriteBmp24(path.c_str(), *ymDraw::backSurface, 400, 400));
    if (const char* keep = std::getenv("YM_TEXT_SHOT"))
        gdi::WriteBmp24(keep, *ymDraw::backSurface, 400, 400);
}

TEST(TextScope, ExtremeArgumentsDrawNothingAndStayDefined) {
    StartScreen();
    Fill(ymDraw::backSurface, kFill);
    const Pixels blank = Read(ymDraw::backSurface);
    ymDraw::BeginText(1, 12, INT32_MAX, 0, 0, 0);
    EXPECT_EQ(ymDraw::TextContext.description->lfEscapement,
              static_cast<std::int32_t>(INT32_MAX * 10LL % 3600));
    ymDraw::PutText(INT32_MAX, 0, "ESCキーで終了");
    ymDraw::PutText(INT32_MIN, INT32_MIN, "ESCキーで終了");
    ymDraw::EndText();
    ymDraw::BeginSmoothText(1, INT32_MAX);
    // The doubled height stays at INT32_MAX rather than wrapping.
    EXPECT_EQ(ymDraw::TextContext.fontHeight, INT32_MAX);
    ymDraw::EndSmoothText();
    EXPECT_EQ(Read(ymDraw::backSurface), blank);
    // A box narrower than nothing still wraps: one line per character.
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    // Right lies left of left here, yet the box still wraps, one character per line: 4 lines × 12
    // = 48.
    EXPECT_EQ(ymDraw::MeasureTextBox(100, 0, 50, 400, "花粉花粉"), 48);
    ymDraw::EndText();
}

// Boxes at the ends of the coordinate range: the box's width, the line
// positions and the measured bottom are worked out without overflowing.
TEST(TextBox, BoxesAtTheEndsOfTheCoordinateRangeStayDefined) {
    StartScreen();
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    // Two lines measured just below the largest coordinate: the height is
    // still two lines and the bottom stops at the largest coordinate.
    EXPECT_EQ(ymDraw::MeasureTextBox(0, INT32_MAX - 5, 100, INT32_MAX, "ab\ncd"), 24);
    EXPECT_EQ(ymDraw::TextBoxRect.top, INT32_MAX - 5);
    EXPECT_EQ(ymDraw::TextBoxRect.bottom, INT32_MAX);
    ymDraw::EndText();

    Fill(ymDraw::backSurface, kFill);
    const Pixels blank = Read(ymDraw::backSurface);
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    ymDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
    ymDraw::DrawTextBox(0, INT32_MAX - 5, 100, INT32_MAX, "ab\ncd", 0);
    // A box at the far left of the range with align 2 stays off the screen.
    ymDraw::DrawTextBox(INT32_MIN, 0, INT32_MIN + 10, 400, "ab", 2);
    ymDraw::EndText();
    EXPECT_EQ(Read(ymDraw::backSurface), blank);

    // A box over the whole range centres its line on x = 0: the right half
    // of the line is on the screen.
    const int width = CaptionExtent("ab").cx;
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    ymDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
    ymDraw::DrawTextBox(INT32_MIN, 0, INT32_MAX, 400, "ab", 1);
    ymDraw::EndText();
    const Pixels p = Read(ymDraw::backSurface);
    int inked = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.At(x, y) == kFill) continue;
            // With the line centred near x = 0, only the right half of the line is on the screen.
            // No pixel may lie past half the line's width or below the first line.
            ASSERT_TRUE(x <= width / 2 && y < 12) << x << "," << y;
            ++inked;
        }
    }
    EXPECT_GT(inked, 0);
}
