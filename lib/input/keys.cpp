/*
 * Tracks keys through Input fields that the window procedure fills and through direct async polls.
 * WaitKey keeps a small state machine across calls in waitState and waitCode: it arms only once no
 * key or button is down, latches the first listed code that was pressed, and returns that code on
 * the call that sees it released, clearing the latches so one press is not reported twice. GetKey
 * and the joystick buttons share NextPollState and PollsHeldBack.
 */
#include "lib/input/keys.h"

#include <cstdarg>

#include "lib/draw/draw_state.h"
#include "lib/input/input_state.h"
#include "lib/system/app_state.h"
#include "lib/system/release.h"
#include "platform/window.h"

namespace ymSystem {

namespace {

enum WaitState { kIdle = 0, kArmed = 1, kPressed = 2 };

int waitState = kIdle;
int waitCode = 0;

bool IsButtonCode(int code) {
    return code == 1 || code == 2;
}

}  // namespace

void OnKeyDown(int virtualKey) {
    // While the background view is on, keys go to scrollKey only, so WaitKey's latch never sees
    // them.
    if (ymDraw::backgroundOn == 0) {
        Input.lastKey = virtualKey;
        Input.keyLatch = virtualKey;
    } else {
        Input.scrollKey = virtualKey;
    }
    // Escape calls Release even while the view scrolls.
    if (virtualKey == static_cast<int>(platform::VK_ESCAPE)) Release();
}

void SetActive(int flag) {
    App.active = flag;
}

int WaitKey(int code, ...) {
    // Arming needs nothing held, so a key already down when the wait starts cannot satisfy it.
    if (waitState == kIdle && Input.lastKey == 0 && Input.buttonHeld == 0) waitState = kArmed;
    if (waitState == kArmed) {
        std::va_list codes;
        va_start(codes, code);
        // The list ends at the first 0; waitCode is left at the last code checked.
        for (int c = code; c != 0; c = va_arg(codes, int)) {
            waitCode = c;
            if (Input.keyLatch == c || Input.lastButton == c) {
                waitState = kPressed;
                break;
            }
        }
        va_end(codes);
    }
    if (waitState != kPressed) return 0;
    const bool stillLatched =
        IsButtonCode(waitCode) ? Input.lastButton == waitCode : Input.keyLatch == waitCode;
    // A latch overwritten by another key or button sends the wait back to idle.
    if (!stillLatched) waitState = kIdle;
    const bool released = IsButtonCode(waitCode) ? Input.buttonHeld == 0 : Input.lastKey == 0;
    if (!released) return 0;
    waitState = kIdle;
    Input.keyLatch = 0;
    Input.lastButton = 0;
    return waitCode;
}

void GetKey(int virtualKey, int* state) {
    // Bit 0x8000 of the async state is set while the key is down.
    const bool down =
        (platform::GetAsyncKeyState(static_cast<std::uint32_t>(virtualKey)) & 0x8000) != 0;
    *state = PollsHeldBack() ? 0 : NextPollState(*state, down);
}

int NextPollState(int state, bool down) {
    // 0 then down gives 1, down again 3, then up 2, then up 0; from 2 a new press goes straight to
    // 3.
    if (down) return state == 0 ? 1 : 3;
    return (state == 1 || state == 3) ? 2 : 0;
}

bool PollsHeldBack() {
    return ymDraw::transitionLevel != 0 || ymDraw::backgroundOn != 0 || InputSuspended != 0;
}

void SetCountKey(int virtualKey) {
    Input.countedKey = virtualKey;
    Input.countedKeyCount = 0;
}

int GetKeyCount() {
    return Input.countedKeyCount;
}

void SuspendInput() {
    InputSuspended = 1;
}

void ResumeInput() {
    InputSuspended = 0;
    Input.capturedKey = 0;
}

void SetAltMode(int mode) {
    AltMode = mode;
}

}  // namespace ymSystem
