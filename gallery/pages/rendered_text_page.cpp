// Rendered text: above, plain text laid out by RenderText on a light panel,
// plain, with a shadow, and thickened across and down; below, a dialogue
// box of smooth text that the typewriter reveals one glyph at a time,
// RevealText counting the frame clock. Space shows the rest of a line being
// typed, or starts the next line once it is all shown.
//
// Rendered text keeps one laid-out text (in the font sprite) and one reveal
// state, so the plain panel is rendered when the page is entered and kept
// as a picture of its own; every frame draws it back, then the dialogue.
#include <iterator>

#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/shapes.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"

namespace {

// Text colours are 0x00BBGGRR.
constexpr platform::COLORREF kInk = 0x3C3B4A;
constexpr platform::COLORREF kShadowColour = 0x7A86F2;  // coral
constexpr platform::COLORREF kWhite = 0xFFFFFF;
constexpr platform::COLORREF kBlack = 0x000000;

constexpr int kPanelLeft = 12, kPanelTop = 28, kPanelRight = 388, kPanelBottom = 160;
constexpr int kBoxLeft = 12, kBoxTop = 236, kBoxRight = 388, kBoxBottom = 364;
constexpr float kSecondsPerGlyph = 0.06f;

constexpr const char* kDialogue[] = {
    "「やあ、ギャラリーへようこそ。この文字は一文字ずつ現れます。」",
    "「なめらかな文字は、倍の大きさで描いてから縮め、下の絵と混ぜています。」",
    "Space shows the rest of a line at once, or starts the next one.",
};

int gPanel = 0;  // the plain text panel, kept as a picture
int gLine = 0;
bool gDone = false;

void PlainPanel() {
    ymDraw::FillPixel(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, PixelOf(0xFFF7E6));
    constexpr int kFlags[] = {0, ymDraw::kShadow, ymDraw::kShadow | ymDraw::kThickenAcross,
                              ymDraw::kShadow | ymDraw::kThickenAcross | ymDraw::kThickenDown};
    constexpr const char* kLabels[] = {"RenderText: plain, そのまま", "kShadow: 影をつけて",
                                       "+ kThickenAcross: 横に太く", "+ kThickenDown: 縦にも太く"};
    for (int row = 0; row < static_cast<int>(std::size(kFlags)); ++row) {
        ymDraw::BeginText(1, 20, 0, 0, 0, 0);
        ymDraw::SetTextColors(kInk, kShadowColour, 1);
        ymDraw::RenderText(kPanelLeft + 10, kPanelTop + 8 + row * 31, kPanelRight - 8, kPanelBottom,
                           kLabels[row], kFlags[row]);
        ymDraw::EndText();
    }
}

void DialogueBox() {
    ymDraw::FillPixel(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, PixelOf(0x2A3450));
    ymDraw::FillPixel(kBoxLeft + 4, kBoxTop + 4, kBoxRight - 4, kBoxBottom - 4, PixelOf(0x3A4C78));
}

// Lays out the next line of the dialogue over the box; nothing is shown
// until RevealText shows it.
void PrepareLine() {
    DialogueBox();
    ymDraw::BeginSmoothText(1, 22);
    ymDraw::SetTextColors(kWhite, kBlack, 1);
    ymDraw::PrepareSmoothText(kBoxLeft + 14, kBoxTop + 14, kBoxRight - 14, kBoxBottom - 10,
                              kDialogue[gLine], ymDraw::kShadow | 8);
    ymDraw::EndSmoothText();
    gDone = false;
}

void Enter() {
    PlainPanel();
    if (gPanel == 0) {
        gPanel = ymDraw::CreateObject(kPanelRight - kPanelLeft, kPanelBottom - kPanelTop, 1);
    }
    if (gPanel != 0) ymDraw::GrabScreen(gPanel, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
    gLine = 0;
    PrepareLine();
}

void Frame() {
    if (gPanel != 0) {
        ymDraw::DrawOpaque(kPanelLeft, kPanelTop, gPanel, 0, 0, kPanelRight - kPanelLeft,
                           kPanelBottom - kPanelTop);
    }
    ymDraw::PrintText(kBoxLeft, kBoxTop - 40, "PrepareSmoothText once, then RevealText");
    ymDraw::PrintTextF(kBoxLeft, kBoxTop - 20, "every frame: line %d of %d, %s", gLine + 1,
                       static_cast<int>(std::size(kDialogue)), gDone ? "shown" : "typing");
    if (PressedKey() == ' ') {
        if (gDone) {
            gLine = (gLine + 1) % static_cast<int>(std::size(kDialogue));
            PrepareLine();
        } else {
            DialogueBox();
            gDone = ymDraw::RevealText(0.0f) == 1;
            return;
        }
    }
    DialogueBox();
    gDone = ymDraw::RevealText(kSecondsPerGlyph) == 1;
}

}  // namespace

extern const Page kRenderedTextPage = {
    .title = "Rendered and smooth text",
    .calls = "RenderText kShadow kThicken / PrepareSmoothText, RevealText each frame",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
