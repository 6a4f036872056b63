// Moving the pointer and keeping it inside the window.
#pragma once

namespace ymSystem {

// Moves the pointer to a client position.
void SetMousePos(int x, int y);
// Confines the pointer to a desktop rectangle (right and bottom exclusive).
void ClipCursorRect(int left, int top, int right, int bottom);
// Confines the pointer to the client area (the whole screen in full screen).
void ClipCursorWindow();
void UnclipCursor();
int IsCursorClipped();

}  // namespace ymSystem
