// Single-instance check and the input method switch.
#pragma once

namespace ymSystem {

// 1 when this is the only running copy; 0 when another one runs (it is
// brought to the front).
int CheckMutex(const char* title);

// Switches the input method editor on (1) or off (0) for the program.
void EnableIme(int flag);

}  // namespace ymSystem
