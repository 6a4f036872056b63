// ymDraw::Release: every image object, the clipper, the surfaces and the
// display object, at shutdown.
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/system/app_state.h"
#include "platform/display/display.h"

namespace ymDraw {

namespace dd = platform::display;

void Release() {
    if (dd::DisplayExists()) {
        for (int slot = 0; slot < kObjectSlots; ++slot) {
            ImageObject& object = ImageObjects[slot];
            if (object.surface == nullptr) continue;
            dd::ReleaseSurface(object.surface);
            ClearSlot(object);
        }
        if (ymSystem::App.fullScreen == 0 && clipper != nullptr) {
            dd::ReleaseClipper(clipper);
            clipper = nullptr;
        }
        if (primarySurface != nullptr) {
            dd::ReleaseSurface(primarySurface);
            primarySurface = nullptr;
        }
        if (backSurface != nullptr) {
            dd::ReleaseSurface(backSurface);
            backSurface = nullptr;
        }
        if (ymSystem::App.fullScreen != 0) {
            dd::RestoreDisplayMode();
            dd::SetCooperativeLevel(ymSystem::App.window, false);
        }
        dd::ReleaseDisplay();
        displayCreated = 0;
    }
    // In full screen the window is minimised here; ours is a desktop window
    // at every depth, so there is nothing to minimise.
}

}  // namespace ymDraw
