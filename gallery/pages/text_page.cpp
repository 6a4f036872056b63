// Text through the one text scope: both standard faces in several sizes,
// bold, italic and underlined, turned text, the three alignments of the
// word-wrapped box, a box sized by measuring first, and the one-call
// captions.
#include <cstdint>

#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/text/text.h"

namespace {

// Text colours are 0x00BBGGRR.
constexpr platform::COLORREF kWhite = 0xFFFFFF;
constexpr platform::COLORREF kYellow = 0x60E0FF;
constexpr platform::COLORREF kInk = 0x3C3B4A;
constexpr platform::COLORREF kPaper = 0xE6F7FF;

constexpr char kVerse[] = "古池や蛙飛びこむ水の音。Words wrap at spaces, Japanese anywhere.";

int gFrames = 0;

void Enter() {
    gFrames = 0;
}

void Faces() {
    ymDraw::BeginText(0, 24, 0, 0, 0, 0);
    ymDraw::SetTextColors(kWhite, 0, 1);
    ymDraw::PutText(12, 28, "標準明朝 24");
    ymDraw::EndText();
    ymDraw::BeginText(1, 24, 0, 1, 0, 0);
    ymDraw::SetTextColors(kYellow, 0, 1);
    ymDraw::PutText(200, 28, "ゴシック 太字");
    ymDraw::EndText();
    ymDraw::BeginText(1, 16, 0, 0, 1, 1);
    ymDraw::SetTextColors(kWhite, 0, 1);
    ymDraw::PutText(12, 62, "italic, underlined 16");
    ymDraw::EndText();
    ymDraw::BeginText(1, 16, 0, 0, 0, 0);
    ymDraw::SetTextColors(kInk, kYellow, 0);  // opaque: the cells take the back colour
    ymDraw::PutText(200, 62, "opaque cells 16");
    ymDraw::EndText();
    ymDraw::BeginText(1, 16, 20, 0, 0, 0);
    ymDraw::SetTextColors(kYellow, 0, 1);
    ymDraw::PutText(12, 112, "turned by 20°");
    ymDraw::EndText();
}

// Left, centred and right in three boxes of the same size.
void Alignments() {
    const std::uint32_t paper = PixelOf(0xFFF7E6);
    for (int align = 0; align < 3; ++align) {
        const int left = 12 + align * 128;
        ymDraw::FillPixel(left, 124, left + 120, 220, paper);
    }
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    ymDraw::SetTextColors(kInk, kPaper, 1);
    for (int align = 0; align < 3; ++align) {
        const int left = 12 + align * 128;
        ymDraw::DrawTextBox(left + 4, 128, left + 116, 216, kVerse, align);
    }
    ymDraw::EndText();
}

// The box is as high as the measured text.
void MeasuredBox() {
    ymDraw::BeginText(0, 14, 0, 0, 0, 0);
    const int height = ymDraw::MeasureTextBox(16, 236, 236, 400, kVerse);
    ymDraw::EndText();
    ymDraw::FillPixel(12, 232, 240, 240 + height, PixelOf(0xA9DFC6));
    ymDraw::BeginText(0, 14, 0, 0, 0, 0);
    ymDraw::SetTextColors(kInk, 0, 1);
    ymDraw::DrawTextBox(16, 236, 236, 236 + height, kVerse, 0);
    ymDraw::EndText();
}

void Frame() {
    ++gFrames;
    Faces();
    Alignments();
    MeasuredBox();
    ymDraw::PrintText(252, 236, "PrintText: 12 px");
    ymDraw::PrintText(252, 256, "キャプション");
    ymDraw::PrintTextF(252, 276, "PrintTextF: %d frames", gFrames);
}

}  // namespace

extern const Page kTextPage = {
    .title = "Text and captions",
    .calls = "BeginText SetTextColors PutText DrawTextBox MeasureTextBox / PrintText(F)",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
