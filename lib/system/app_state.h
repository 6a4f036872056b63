// The application's global state: the window, the scene bookkeeping and the
// input state the window procedure writes between frames. One instance, read
// and written directly by the shell and the library, as a single-window game is.
#pragma once

#include <cstdint>

#include "platform/instance_lock.h"
#include "platform/win_types.h"

// The main loop's current screen, 1 to 7; 0 before the game has loaded.
extern int Scene;

namespace ymSystem {

inline constexpr int kTextBufferSize = 256;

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
// of every frame.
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

// Sets every piece of state above to its start-up value.
void InitState();

}  // namespace ymSystem
