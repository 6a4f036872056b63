// Clip-window wipes: the page area closes and opens again over the day
// picture, type 1 to 9 in turn (bottom, top, right, left, the middle line
// either way, the centre, and the two bands), each opening and then closing.
#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/effects/effects_state.h"
#include "lib/effects/wipes.h"

namespace {

constexpr float kSpeed = 240;  // pixels a second
constexpr int kBand = 40;      // the band of types 8 and 9
constexpr int kFramesOpen = 30;

int gType = 1;
int gOpenFrames = 0;

void Enter() {
    gType = 1;
    gOpenFrames = 0;
    ymDraw::CloseClipWindow();
    ymDraw::StartWipe(0, gType, kSpeed, kBand);
}

void Frame() {
    ymDraw::StepWipe();
    if (ymDraw::Wipe.state == -1) {
        // Closed: the next type opens.
        gType = gType % 9 + 1;
        ymDraw::StartWipe(0, gType, kSpeed, kBand);
    } else if (ymDraw::Wipe.state == 0 && ++gOpenFrames >= kFramesOpen) {
        gOpenFrames = 0;
        ymDraw::StartWipe(1, gType, kSpeed, kBand);
    }
    ymDraw::DrawOpaque(0, kPageTop, Picture("gal_day.bmp"), 0, 0, kGallerySize,
                       kPageBottom - kPageTop);
}

// The saved window (the page area) comes back.
void Leave() {
    ymDraw::AbandonWipe();
}

}  // namespace

extern const Page kWipesPage = {
    .title = "Wipes, types 1-9 in turn",
    .calls = "CloseClipWindow StartWipe StepWipe (AbandonWipe on leaving)",
    .enter = Enter,
    .frame = Frame,
    .leave = Leave,
    .keepsScreen = false,
};
