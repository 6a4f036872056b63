// The host edge of the window: the one real window, native events into our
// queue, the pointer, message boxes and the beep. One instance per backend
// (host/sdl, host/headless), in the backend's row (host/host.h). Called only
// by platform/ code, on the main thread unless said otherwise.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace platform::host {

struct WindowEdge {
    // Opens the one window with a client area of w × h at desktop (x, y).
    // Returns false when no window can be made; *noDisplay tells whether the
    // reason is that no display can be reached at all.
    bool (*openWindow)(const char* titleUtf8, int x, int y, int w, int h, bool* noDisplay);
    void (*closeWindow)();
    void (*raiseWindow)();  // bring to the front (another copy asked for it)
    void (*setTopmost)();
    // Turns native events into queue messages through platform/input_events.h.
    // waitMs: 0 polls, >0 waits at most that long for something to arrive.
    void (*pumpEvents)(int waitMs);
    // Any thread: makes a pumpEvents that is waiting return soon, because a
    // notice from another thread is waiting (platform/notices.h).
    void (*wake)();
    void (*desktopSize)(int* width, int* height);
    void (*showCursor)(bool visible);
    POINT (*cursorPos)();  // desktop coordinates
    void (*warpCursor)(int desktopX, int desktopY);
    // Keeps the pointer inside a desktop rectangle; nullptr frees it.
    void (*confineCursor)(const RECT* desktopRect);
    void (*enableTextInput)(bool on);
    // Shows a box and waits for the answer; returns IDOK, IDYES or IDNO.
    int (*messageBox)(const char* textUtf8, const char* captionUtf8, std::uint32_t style);
    void (*beep)();
};

}  // namespace platform::host
