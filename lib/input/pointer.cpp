/*
 * Moves and confines the pointer in desktop coordinates, turning client positions into desktop
 * ones through the client area's desktop origin. CursorConfined records whether a confinement set
 * here is in force.
 */
#include "lib/input/pointer.h"

#include "lib/draw/draw_state.h"
#include "lib/input/input_state.h"
#include "lib/system/app_state.h"
#include "platform/window.h"

namespace ymSystem {

void SetMousePos(int x, int y) {
    // Adds the client area's desktop origin to turn the client position into a desktop one.
    const platform::POINT origin = platform::ClientOrigin();
    platform::SetCursorPos(origin.x + x, origin.y + y);
}

void ClipCursorRect(int left, int top, int right, int bottom) {
    const platform::RECT rect{left, top, right, bottom};
    platform::ClipCursor(&rect);
    CursorConfined = 1;
}

void ClipCursorWindow() {
    // In full screen the rectangle starts at desktop 0, 0.
    if (App.fullScreen != 0) {
        ClipCursorRect(0, 0, ymDraw::screenWidth, ymDraw::screenHeight);
        return;
    }
    const platform::POINT origin = platform::ClientOrigin();
    ClipCursorRect(origin.x, origin.y, origin.x + ymDraw::screenWidth,
                   origin.y + ymDraw::screenHeight);
}

void UnclipCursor() {
    // A null rectangle lifts the confinement.
    platform::ClipCursor(nullptr);
    CursorConfined = 0;
}

int IsCursorClipped() {
    return CursorConfined;
}

}  // namespace ymSystem
