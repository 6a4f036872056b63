// Up to two joysticks (numbers 0 and 1) over the multimedia joystick reading:
// directions judged against each stick's resting position, the keypad code,
// four-state buttons as in GetKey, button hold values and a stick value that
// moves smoothly between -100 and 100. A joystick that is not plugged in, or
// a number other than 0 and 1, reads as "no joystick": directions 0, keypad
// 5, buttons 0, and the stored states and values stay as they are. The two
// records and resting positions are kept in lib/input/input_state.h.
#pragma once

namespace ymSystem {

// Screen set-up: looks at the plugged pads again, reads the resting
// positions, and sets both records to 0.
void InitJoystick();
void CenterJoystick();
// Stick and hold values of both joysticks to 0 (speeds and states stay).
void ResetJoystick();
void SetJoystickSpeed(int joystick, float stickSpeed, float buttonSpeed);
void GetJoystickCenter(int joystick, int* x, int* y);

// Button 1 to 32: 1 while down. 0 when up, when there is no joystick, and
// for a button number outside 1 to 32.
int GetJoyButton(int joystick, int button);
// Button 1 to 4 as a four-state value, updated on every call; forced to 0
// during a screen transition, the scrolling view and suspended input. 0 and
// nothing stored for another button number or when the joystick cannot be read.
int GetJoyButtonState(int joystick, int button);
void GetJoyButtons(int joystick, int* b1, int* b2, int* b3, int* b4);
void GetJoyButtonStates(int joystick, int* s1, int* s2, int* s3, int* s4);
// Button 1 to 4: grows by frame time × button speed while the button is
// down, up to 100; 0 as soon as it is up or cannot be read (a pulled pad).
// 0, and nothing stored, for another button or joystick number.
float GetJoyButtonHold(int joystick, int button);
// The four hold values, truncated; four 0 when the joystick cannot be read,
// and then the stored values stay.
void GetJoyButtonHolds(int joystick, int* h1, int* h2, int* h3, int* h4);

// -1, 0 or 1 per axis (-1 left and up): low at or below half the resting
// position, high at or above one and a half times it.
void GetJoyDirection(int joystick, int* dx, int* dy);
// The direction as a numeric keypad digit: 7 8 9 / 4 5 6 / 1 2 3.
int GetJoyKeypad(int joystick);
// The raw position, 0..65535 per axis; 0, 0 when it cannot be read.
void GetJoyPosition(int joystick, int* x, int* y);
// The smoothed stick values, truncated toward zero: they move toward -100
// or 100 at the stick speed while the stick is off centre, and back to 0
// at the same speed when it is centred.
void GetJoyStick(int joystick, int* x, int* y);

}  // namespace ymSystem
