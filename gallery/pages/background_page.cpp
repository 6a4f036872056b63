// The two-layer scrolling background that the present lays over a scene: a
// grid of drifting sky tiles behind a tall picture of floating islands,
// seen through the clip window (here the page area). Space switches the
// view-scroll mode on and off; while it is on, the arrow keys scroll (up
// and down slowly, left and right three times as fast).
#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"

namespace {

constexpr int kSkyHeight = 1080;

void Enter() {
    if (ymDraw::scrollLimit == 0) ymDraw::LoadBackground("gal_sky.bmp", "gal_tile.bmp", kSkyHeight);
    if (ymDraw::backgroundOn == 0) ymDraw::ToggleBackground();
}

void Frame() {
    if (PressedKey() == ' ') ymDraw::ToggleBackground();
    // What the scene draws; the background covers it while it is on.
    ymDraw::DrawOpaque(0, kPageTop, Picture("gal_night.bmp"), 0, 0, kGallerySize,
                       kPageBottom - kPageTop);
}

// The view-scroll mode takes every key from the game: it ends with the page.
void Leave() {
    if (ymDraw::backgroundOn != 0) ymDraw::ToggleBackground();
}

}  // namespace

extern const Page kBackgroundPage = {
    .title = "Background (Space, arrows)",
    .calls = "LoadBackground ToggleBackground; Present draws both layers",
    .enter = Enter,
    .frame = Frame,
    .leave = Leave,
    .keepsScreen = false,
};
