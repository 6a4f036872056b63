#include "lib/system/app_state.h"

#include <cstring>

#include "lib/system/pacing.h"
#include "platform/clock.h"

int Scene = 0;

namespace ymSystem {

AppState App;
InputState Input;

void InitState() {
    std::memset(&App, 0, sizeof App);
    std::memset(&Input, 0, sizeof Input);
    Scene = 0;
    FrameTime = 0.0f;
    LastFrameStart = platform::GetTickCount32();
    App.blink = 1;
    App.blinkDeadline = LastFrameStart + 1000;
    App.fullScreen = 1;  // WinMain sets the real value before the window exists
    App.cursorShown = 1;
}

}  // namespace ymSystem
