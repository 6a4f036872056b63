// The headless host's window geometry and pointer: where the window's client
// area is on the virtual 1024 × 768 desktop and where the pointer is.
#pragma once

#include "platform/win_types.h"

namespace platform::headless {

inline constexpr int kDesktopWidth = 1024;
inline constexpr int kDesktopHeight = 768;

// The pointer moved to a client position (it may lie outside the client area).
void PointerMovedTo(int clientX, int clientY);
POINT PointerClientPos();
// The window moved so that its client area starts at this desktop position.
void MoveWindowTo(int desktopX, int desktopY);
bool AltHeld();
void SetAltHeld(bool held);

}  // namespace platform::headless
