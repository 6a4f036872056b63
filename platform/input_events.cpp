// Turns host input into window messages, as the window system would.
#include "platform/input_events.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/window.h"
#include "platform/window_state.h"

namespace platform::input {
namespace {

using detail::Enqueue;
using detail::gWindowState;

// A second press within this time and distance of the first is a double click.
constexpr std::uint32_t kDoubleClickMs = 500;

void Post(std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (gWindowState.window != nullptr) Enqueue(MSG{gWindowState.window, message, wParam, lParam});
}

bool IsSystemKey(std::uint32_t key, bool altHeld) {
    return altHeld || key == VK_MENU || key == VK_F10;
}

WPARAM ButtonFlags() {
    WPARAM flags = 0;
    if (gWindowState.keyDown[VK_LBUTTON]) flags |= MK_LBUTTON;
    if (gWindowState.keyDown[VK_RBUTTON]) flags |= MK_RBUTTON;
    return flags;
}

}  // namespace

void KeyDown(std::uint32_t virtualKey, bool altHeld, bool repeat) {
    if (virtualKey == 0 || virtualKey >= 256) return;
    bool wasDown = gWindowState.keyDown[virtualKey];
    gWindowState.keyDown[virtualKey] = true;
    // lParam: repeat count 1, bit 29 Alt held, bit 30 key was already down.
    LPARAM lParam = 1;
    if (altHeld) lParam |= LPARAM{1} << 29;
    if (wasDown || repeat) lParam |= LPARAM{1} << 30;
    Post(IsSystemKey(virtualKey, altHeld) ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, lParam);
}

void KeyUp(std::uint32_t virtualKey, bool altHeld) {
    if (virtualKey == 0 || virtualKey >= 256) return;
    gWindowState.keyDown[virtualKey] = false;
    LPARAM lParam = 1 | (LPARAM{1} << 30) | (LPARAM{1} << 31);
    if (altHeld) lParam |= LPARAM{1} << 29;
    Post(IsSystemKey(virtualKey, altHeld) ? WM_SYSKEYUP : WM_KEYUP, virtualKey, lParam);
}

void MouseMove(int x, int y) {
    Post(WM_MOUSEMOVE, ButtonFlags(), MakePointParam(x, y));
}

void MouseButton(int button, bool down, int x, int y) {
    if (button != 1 && button != 2) return;
    const bool left = button == 1;
    gWindowState.keyDown[left ? VK_LBUTTON : VK_RBUTTON] = down;
    const LPARAM where = MakePointParam(x, y);
    if (!down) {
        Post(left ? WM_LBUTTONUP : WM_RBUTTONUP, ButtonFlags(), where);
        return;
    }
    const std::uint32_t now = GetTickCount32();
    const bool quickSecond =
        (gWindowState.classStyle & CS_DBLCLKS) != 0 && gWindowState.lastDownButton == button &&
        now - gWindowState.lastDownTime <= kDoubleClickMs &&
        std::abs(x - gWindowState.lastDownPos.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
        std::abs(y - gWindowState.lastDownPos.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (quickSecond) {
        // A third quick press starts a new pair instead of another double click.
        gWindowState.lastDownButton = 0;
        Post(left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK, ButtonFlags(), where);
        return;
    }
    gWindowState.lastDownButton = button;
    gWindowState.lastDownTime = now;
    gWindowState.lastDownPos = POINT{x, y};
    Post(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, ButtonFlags(), where);
}

void Activate(bool active) {
    if (!active) {
        // Keys held while the focus leaves are released as far as we know.
        for (bool& down : gWindowState.keyDown) down = false;
    }
    Post(WM_ACTIVATEAPP, active ? 1 : 0, 0);
}

void Moved(int clientX, int clientY) {
    gWindowState.clientOrigin = POINT{clientX, clientY};
    Post(WM_MOVE, 0, MakePointParam(clientX, clientY));
}

void CloseRequested() {
    Post(WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace platform::input
