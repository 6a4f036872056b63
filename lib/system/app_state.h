// The application's global state and the system module's: the window, the
// scene bookkeeping, the input state the window procedure writes between
// frames, the error flag, the input method switch and the frame pacing. One
// instance, read and written directly by the shell and the library, as a
// single-window game is. Each entry says its start-up value and what sets or
// resets it.
#pragma once

#include <cstdint>

#include "platform/instance_lock.h"
#include "platform/win_types.h"

// The main loop's current screen, 1 to 7; 0 before the game has loaded.
// Start-up 0; InitState sets 0; the game changes it; the main loop takes
// App.pendingScene when a closing transition ends.
extern int Scene;

namespace ymSystem {

inline constexpr int kTextBufferSize = 256;

// Start-up all 0; InitState sets all 0 but blink 1, blinkDeadline a second
// from now, fullScreen 1 and cursorShown 1; WinMain and the window procedure
// fill in the rest.
struct AppState {
    platform::HWND window;
    void* instance;
    char commandLine[kTextBufferSize];
    platform::InstanceHandle mutex;  // the single-instance lock; nullptr when not owned
    char mutexName[kTextBufferSize];
    int defaultWidth;
    int defaultHeight;
    int fullScreen;
    int active;
    int cursorShown;     // keeps the cursor's show and hide calls balanced
    int modalMessage;    // 1 while a message box of the library is open
    int cursorClipFlag;  // 1 when the pointer is to be kept inside the window
    int previousScene;
    int sceneChanged;
    int pendingScene;
    int blink;
    std::uint32_t blinkDeadline;
    int clientOriginX;  // desktop position of the client area's top-left corner
    int clientOriginY;
    int closeState;  // 0 running, 1 closing by the close command, 2 released
    int released;
};

// Written by the window procedure; the one-frame flags are cleared at the end
// of every frame. Start-up all 0; InitState sets all 0.
struct InputState {
    int mouseX, mouseY;
    int previousMouseX, previousMouseY;
    int mouseDx, mouseDy;
    int leftHeld, rightHeld;
    int leftClick, rightClick;              // one frame
    int leftDoubleClick, rightDoubleClick;  // one frame
    int buttonHeld;                         // 1 left, 2 right, 0 none
    int lastButton;
    int lastKey;
    int keyLatch;
    int scrollKey;
    int capturedKey;
    int countedKey;
    int countedKeyCount;
};

extern AppState App;
extern InputState Input;

// The sticky error flag: set by every report (Error), cleared only by screen
// set-up (Screen). Start-up 0.
extern int ErrorFlag;

// 1 while the input method editor is on. Start-up 1; set by EnableIme
// (WinMain turns it off).
extern int ImeEnabled;

// Seconds the last frame took; every time-based feature multiplies by it.
// Start-up 0; InitState and ResetFrameTime (WinMain, activation, Delay) set
// 0; UpdateFrameTime measures it at the start of every frame.
extern float FrameTime;
// Millisecond count at which the frame time was last measured. Start-up 0;
// InitState, ResetFrameTime and UpdateFrameTime set it to the clock's count.
extern std::uint32_t LastFrameStart;

// Deadlines in milliseconds: 1 to 10 are the public slots, 11 belongs to Delay.
// Start-up all 0; SetWait and InitWait set one public slot, Delay sets 11;
// Screen makes 1 to 11 pending (ResetWaitSlots).
inline constexpr int kWaitSlotCount = 12;
inline constexpr std::uint32_t kWaitPending = 999999999;
extern std::uint32_t WaitSlots[kWaitSlotCount];

// Sets App, Input, Scene and the frame time to their start-up values.
void InitState();

}  // namespace ymSystem
