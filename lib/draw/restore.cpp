// The restore step run after a copy met a lost surface: every lost surface
// of the display is made usable again. Object pixels are not reloaded here
// yet; a restored object shows undefined pixels until it is loaded again.
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

// A restore that is asked for from inside a restore returns at once, so
// surfaces that stay lost cannot nest restores without end.
bool gRestoring = false;

}  // namespace

void Restore() {
    if (gRestoring) return;
    gRestoring = true;
    dd::Restore(primarySurface);
    if (dd::IsLost(backSurface)) dd::Restore(backSurface);
    for (int slot = 0; slot < kObjectSlots; ++slot) {
        ImageObject& object = ImageObjects[slot];
        if (object.surface != nullptr && dd::IsLost(object.surface)) dd::Restore(object.surface);
    }
    gRestoring = false;
}

}  // namespace ymDraw
