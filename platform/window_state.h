// The window's shared state, seen by window.cpp and input_events.cpp only.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace platform::detail {

inline constexpr int kQueueCapacity = 4096;

struct WindowState {
    char className[64] = {};
    WNDPROC procedure = nullptr;
    std::uint32_t classStyle = 0;
    std::uint32_t style = 0;
    HWND window = nullptr;
    bool noDisplay = false;

    MSG queue[kQueueCapacity] = {};
    int queueHead = 0;
    int queueCount = 0;

    bool keyDown[256] = {};
    int cursorCount = 0;
    bool cursorClipped = false;
    RECT cursorClip = {};
    POINT clientOrigin = {};

    // The last button press, for double-click detection.
    int lastDownButton = 0;
    std::uint32_t lastDownTime = 0;
    POINT lastDownPos = {};
};

extern WindowState gWindowState;

// Appends a message; false when the queue is full and it was dropped.
bool Enqueue(const MSG& message);

}  // namespace platform::detail
