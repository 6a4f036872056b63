// Where the hosts hand native input to the shared queue. Each call becomes
// the window messages a program of this kind expects, in arrival order, and
// keeps the key state that GetAsyncKeyState reads.
#pragma once

#include <cstdint>

namespace platform::input {

// A key went down (repeat: auto-repeat of a held key) or up. altHeld makes it
// a system key, as do Alt itself and F10.
void KeyDown(std::uint32_t virtualKey, bool altHeld, bool repeat);
void KeyUp(std::uint32_t virtualKey, bool altHeld);
// Pointer position in client coordinates.
void MouseMove(int x, int y);
// button 1 = left, 2 = right. The down of a quick second click becomes a
// double-click message when the class asks for them.
void MouseButton(int button, bool down, int x, int y);
void Activate(bool active);
// The client area's top-left corner moved to this desktop position.
void Moved(int clientX, int clientY);
// The close button (or the window manager) asked the window to close.
void CloseRequested();

}  // namespace platform::input
