// The input module's state, with its start-up values.
#include "lib/input/input_state.h"

namespace ymSystem {

int InputSuspended = 0;
int AltMode = 0;
int CursorConfined = 0;
JoystickRecord Joysticks[kJoystickCount] = {};
JoystickCenter JoystickCenters[kJoystickCount] = {};

}  // namespace ymSystem
