#include "lib/system/release.h"

#include "lib/draw/screen.h"
#include "lib/input/pointer.h"
#include "lib/sound/midi.h"
#include "lib/sound/sound_device.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"
#include "platform/window.h"

namespace ymSystem {

int Release() {
    if (App.released == 1) return 1;
    App.released = 1;
    UnclipCursor();
    ymDraw::ReleaseFonts();
    // The music stops with the program rather than playing on while it closes.
    ymSound::CloseMidi();
    ymSound::Release();
    ymDraw::Release();
    if (App.mutex != nullptr) {
        platform::ReleaseInstanceLock(App.mutex);
        App.mutex = nullptr;
    }
    if (App.closeState == 0) platform::PostMessage(App.window, platform::WM_CLOSE, 0, 0);
    App.closeState = 2;
    return 1;
}

}  // namespace ymSystem
