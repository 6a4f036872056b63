// The input module's state: input routing, the Alt key's handling, the
// pointer's confinement and the two joysticks. One instance, read and written directly by the
// module's operations and the window procedure. Each entry says its start-up
// value and what sets or resets it. What the window procedure records of the
// keys and the mouse is ymSystem::Input (lib/system/app_state.h).
#pragma once

#include <cstdint>

namespace ymSystem {

// 1 while input is routed away from the game (only the captured key is kept).
// Start-up 0; set by SuspendInput; cleared by ResumeInput, which Screen runs.
extern int InputSuspended;
// 0: every system key is swallowed; 2: only Alt itself; other: passed on.
// Start-up 0; set by SetAltMode; Screen sets 0.
extern int AltMode;
// 1 while a confinement rectangle is in force. Start-up 0; set by
// ClipCursorRect and ClipCursorWindow; cleared by UnclipCursor (the shutdown
// runs it).
extern int CursorConfined;

inline constexpr int kJoystickCount = 2;

// One joystick's record. Start-up all 0; InitJoystick (screen set-up) sets
// every field 0, speeds included; ResetJoystick sets the stick and hold
// values 0; SetJoystickSpeed sets the speeds; the joystick reads update the
// stick values, holds and states.
struct JoystickRecord {
    float stickX, stickY;         // smoothed stick values, -100 to 100
    float stickSpeed;             // units per second at which the stick values move
    float hold[4];                // how long buttons 1 to 4 are held, capped at 100
    float buttonSpeed;            // units per second at which hold values grow
    std::int32_t buttonState[4];  // 0 up, 1 pressed, 2 released, 3 held
};
extern JoystickRecord Joysticks[kJoystickCount];

// Each stick's resting position. Start-up 0, 0; CenterJoystick (which screen
// set-up runs) reads it, 0, 0 when the stick cannot be read then.
struct JoystickCenter {
    std::int32_t x, y;
};
extern JoystickCenter JoystickCenters[kJoystickCount];

}  // namespace ymSystem
