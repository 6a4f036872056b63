// The application's and the system module's state, with its start-up values.
#include "lib/system/app_state.h"

#include <cstring>

#include "platform/clock.h"

int Scene = 0;

namespace ymSystem {

AppState App;
InputState Input;
int ErrorFlag = 0;
int ImeEnabled = 1;
float FrameTime = 0.0f;
std::uint32_t LastFrameStart = 0;
std::uint32_t WaitSlots[kWaitSlotCount] = {};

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
