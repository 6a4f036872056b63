// Image objects and the copies of them, over checks so the colour key shows:
// top row keyed, opaque and stretched; middle row the four mirror modes;
// bottom row three birds cut by a clip window (its edge framed), and the
// day picture with its right half tinted blue.
#include "gallery/gallery.h"
#include "lib/draw/blit.h"

namespace {

constexpr int kBirdSize = 64;
// The clip window of the bottom-left cell.
constexpr int kClipLeft = 24, kClipTop = 224, kClipRight = 184, kClipBottom = 360;

void DrawBird(int x, int y) {
    ymDraw::Draw(x, y, Picture("gal_sprite.bmp"), 0, 0, kBirdSize, kBirdSize);
}

void Frame() {
    const int bird = Picture("gal_sprite.bmp");
    DrawChecks(0, kPageTop, kGallerySize, kPageBottom);

    DrawBird(24, 36);
    ymDraw::DrawOpaque(152, 36, bird, 0, 0, kBirdSize, kBirdSize);
    ymDraw::DrawStretch(276, 28, bird, 0, 0, kBirdSize, kBirdSize, 104, 96);

    for (int mode = 0; mode < 4; ++mode) {
        ymDraw::DrawMirror(24 + mode * 96, 136, mode, bird, 0, 0, kBirdSize, kBirdSize);
    }

    ymDraw::FrameBlack(kClipLeft - 1, kClipTop - 1, kClipRight + 1, kClipBottom + 1);
    ymDraw::SetClipWindow(kClipLeft, kClipTop, kClipRight, kClipBottom);
    DrawBird(kClipLeft - 30, 250);                // cut on the left
    DrawBird(80, kClipTop - 24);                  // cut at the top
    DrawBird(kClipRight - 40, kClipBottom - 36);  // cut on the right and at the bottom
    ymDraw::SetClipWindow(0, kPageTop, kGallerySize, kPageBottom);

    ymDraw::DrawOpaque(208, 216, Picture("gal_day.bmp"), 150, 110, 326, 262);
    ymDraw::Tint(296, 216, 384, 368, static_cast<int>(PixelOf(0x2040FF)));
}

}  // namespace

extern const Page kBlitsPage = {
    .title = "Image objects and blits",
    .calls = "Draw DrawOpaque DrawStretch / DrawMirror 0-3 / SetClipWindow Tint",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
