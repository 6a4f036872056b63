// Key wait, key poll, the counted key, input routing and system keys, over
// the state the window procedure keeps. Codes 1 and 2 in a wait list stand
// for the left and right mouse buttons; other codes are virtual keys.
#pragma once

namespace ymSystem {

// The common path of a key press (the window procedure's WM_KEYDOWN).
void OnKeyDown(int virtualKey);
void SetActive(int flag);

// Waits for one of the codes (ended by 0) to be pressed and released;
// returns it on the call that sees the release, else 0. One call per frame.
int WaitKey(int code, ...);
// Four-state poll: 0 up, 1 pressed this poll, 3 held, 2 released this poll.
void GetKey(int virtualKey, int* state);
// One step of the four-state poll, shared by keys and joystick buttons.
int NextPollState(int state, bool down);
// True while polls report nothing: a screen transition runs, the view
// scrolls, or input is suspended.
bool PollsHeldBack();
void SetCountKey(int virtualKey);
int GetKeyCount();
void SuspendInput();
void ResumeInput();
void SetAltMode(int mode);

}  // namespace ymSystem
