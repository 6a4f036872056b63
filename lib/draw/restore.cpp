// The restore step, run after a copy met a lost surface: every lost surface
// is made usable again, and every image object that came from a file or a
// pack is loaded again into its own slot with its own colour key, so the
// indices the program holds stay valid. What was drawn into the back
// surface is not rebuilt: the next frame draws it again.
#include <cstring>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/image_packs.h"
#include "lib/draw/objects.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

// A restore asked for from inside a restore (a pack reload whose copy meets
// a surface that is still lost) returns at once, so surfaces that stay lost
// cannot nest restores without end; the outer one carries on.
bool gRestoring = false;

void Reload(int slot) {
    ImageObject& object = ImageObjects[slot];
    // The name is copied: the reload writes the slot's own name field.
    char name[sizeof object.name];
    std::memcpy(name, object.name, sizeof name);
    SetKeyColor(object.colorKey);
    const int reloaded = object.fromPack != 0 ? SwapPack(name, slot, object.reloadMode)
                                              : SwapObject(name, slot, object.reloadMode);
    // A pack that cannot be opened, or lacks the member, leaves the restored
    // surface in the slot, its pixels undefined: a failed reload leaves the
    // slot without a surface instead, as a failed file reload does.
    if (reloaded == 0 && object.surface != nullptr) {
        dd::ReleaseSurface(object.surface);
        object.surface = nullptr;
    }
}

}  // namespace

void Restore() {
    if (gRestoring) return;
    gRestoring = true;
    dd::Restore(primarySurface);
    if (dd::IsLost(backSurface)) dd::Restore(backSurface);
    // The internal objects are scratch surfaces their users fill again.
    for (int slot = 0; slot < kFirstLoadSlot; ++slot) {
        if (dd::IsLost(ImageObjects[slot].surface)) dd::Restore(ImageObjects[slot].surface);
    }
    for (int slot = kFirstLoadSlot; slot < kObjectSlots; ++slot) {
        ImageObject& object = ImageObjects[slot];
        if (object.name[0] == '\0' || object.surface == nullptr || !dd::IsLost(object.surface)) {
            continue;
        }
        dd::Restore(object.surface);
        // A blank object's contents are simply gone.
        if (object.name[0] != '*') Reload(slot);
    }
    gRestoring = false;
}

}  // namespace ymDraw
