// The tile-pattern screen transition: every second and a half (or on Space)
// a closing transition covers the village with growing discs, the picture
// changes between day and night underneath, and an opening one uncovers it.
#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"
#include "lib/system/app_state.h"
#include "platform/win_types.h"

namespace {

constexpr int kFramesBetween = 90;

constexpr const char* kPictures[2] = {"gal_day.bmp", "gal_night.bmp"};
int gShown = 0;
int gWaitFrames = 0;
bool gClosing = false;

void Enter() {
    if (ymDraw::transitionImage == 0) ymDraw::LoadTransition("gal_wipe.bmp");
    gShown = 0;
    gWaitFrames = 0;
    gClosing = false;
}

void Frame() {
    if (gClosing) {
        // The main loop ran the closing transition instead of this scene and
        // came back when it ended: change the picture and open again.
        gClosing = false;
        gShown = 1 - gShown;
        ymDraw::OpenTransition();
        gWaitFrames = 0;
    } else if (ymDraw::transitionLevel == 0 &&
               (++gWaitFrames >= kFramesBetween || PressedKey() == ' ')) {
        // The scene to come back to when the closing transition has run.
        ymSystem::App.pendingScene = Scene;
        ymDraw::CloseTransition();
        gClosing = true;
    }
    ymDraw::DrawOpaque(0, kPageTop, Picture(kPictures[gShown]), 0, 0, kGallerySize,
                       kPageBottom - kPageTop);
}

// A transition still running would go on over the next page.
void Leave() {
    ymDraw::transitionLevel = 0;
    ymDraw::transitionDirection = 0;
}

}  // namespace

extern const Page kTransitionPage = {
    .title = "Screen transitions (Space: now)",
    .calls = "LoadTransition CloseTransition OpenTransition, drawn by Present",
    .enter = Enter,
    .frame = Frame,
    .leave = Leave,
    .keepsScreen = false,
};
