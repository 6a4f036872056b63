// The host edge: the few things the platform layer asks of the machine it runs
// on. Two backends are compiled into every build and picked at run time from
// a plain table: "sdl" for players, "headless" for tests and scripted runs
// (YM_HOST=headless). Everything above this edge is shared code.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace platform::host {

// Window, input, cursor, clock and boxes. Called only by platform/ code.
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
    std::uint32_t (*ticks)();        // wrapping millisecond counter
    std::int64_t (*calendarTime)();  // seconds since 1970
    void (*idle)();                  // one step of a busy wait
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

const WindowEdge& Window();

// True when the headless backend is running.
bool IsHeadless();

// The backends of the window edge, defined in host/sdl and host/headless.
extern const WindowEdge kSdlWindow;
extern const WindowEdge kHeadlessWindow;

}  // namespace platform::host
