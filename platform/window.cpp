// The shared window state: one window, one queue, cursor count, key state.
#include "platform/window.h"

#include <cstring>
#include <string>

#include "platform/host/host.h"
#include "platform/instance_lock.h"
#include "platform/notices.h"
#include "platform/text_encoding.h"
#include "platform/window_state.h"

namespace platform {

struct Window {
    int unused;
};

namespace detail {

// The queue is a ring of kQueueCapacity messages whose oldest entry sits at queueHead.
WindowState gWindowState;

// Writes queueCount slots past the head, wrapping at the capacity: with head 4095 and count 2 the
// message lands in slot 1.
bool Enqueue(const MSG& message) {
    if (gWindowState.queueCount == kQueueCapacity) return false;  // a full queue drops new input
    gWindowState.queue[(gWindowState.queueHead + gWindowState.queueCount) % kQueueCapacity] =
        message;
    ++gWindowState.queueCount;
    return true;
}

}  // namespace detail

using detail::gWindowState;

namespace {

Window theWindow;

// Lets the host, other threads and the instance lock turn what has arrived
// into messages.
void Pump(int waitMs) {
    // Raise requests and notices are turned into messages before the host pump, so that anything
    // they queue shortens the host's wait to a poll.
    PollRaiseRequests();
    detail::DeliverNotices();
    if (gWindowState.queueCount > 0) waitMs = 0;
    host::Window().pumpEvents(waitMs);
    detail::DeliverNotices();
}

// Takes the oldest message and moves the head on around the ring; on an empty queue it returns
// false and leaves *message as it was.
bool TakeMessage(MSG* message) {
    if (gWindowState.queueCount == 0) return false;
    *message = gWindowState.queue[gWindowState.queueHead];
    gWindowState.queueHead = (gWindowState.queueHead + 1) % detail::kQueueCapacity;
    --gWindowState.queueCount;
    return true;
}

}  // namespace

void RegisterWindowClass(const char* className, WNDPROC procedure, std::uint32_t classStyle) {
    // strncpy writes at most 63 bytes, leaving the zero-initialized last byte as terminator;
    // longer names are cut.
    std::strncpy(gWindowState.className, className, sizeof gWindowState.className - 1);
    gWindowState.procedure = procedure;
    gWindowState.classStyle = classStyle;
}

HWND CreateMainWindow(const char* className, const char* title, std::uint32_t style, int x, int y,
                      int w, int h) {
    // Cleared first, so LastCreateFoundNoDisplay reports only on this call; a refused class name
    // leaves it false.
    gWindowState.noDisplay = false;
    if (std::strcmp(className, gWindowState.className) != 0 || gWindowState.procedure == nullptr) {
        return nullptr;
    }
    gWindowState.style = style;
    std::string titleUtf8 = Cp932ToUtf8(title);
    // The window exists from here on, so the messages of its opening (its
    // position, its activation) reach its queue.
    gWindowState.window = &theWindow;
    if (!host::Window().openWindow(titleUtf8.c_str(), x, y, w, h, &gWindowState.noDisplay)) {
        gWindowState.window = nullptr;
        gWindowState.queueCount = 0;
        return nullptr;
    }
    return gWindowState.window;
}

bool LastCreateFoundNoDisplay() {
    return gWindowState.noDisplay;
}

void ShowWindow(HWND, int) {}

void UpdateWindow(HWND) {}

void SetWindowTopmost(HWND window) {
    if (window != nullptr) host::Window().setTopmost();
}

void SetForegroundWindow(HWND window) {
    if (window != nullptr) host::Window().raiseWindow();
}

// WM_DESTROY is sent while the handle still matches, since SendMessage ignores any other handle;
// the handle is cleared only after the host window closes.
void DestroyWindow(HWND window) {
    if (window == nullptr || window != gWindowState.window) return;
    SendMessage(window, WM_DESTROY, 0, 0);
    host::Window().closeWindow();
    gWindowState.window = nullptr;
}

HWND MainWindow() {
    return gWindowState.window;
}

bool PeekMessage(MSG* message) {
    if (gWindowState.queueCount == 0) Pump(0);
    return TakeMessage(message);
}

void WaitMessage() {
    while (gWindowState.queueCount == 0) Pump(100);
}

// With a full queue the message is lost without notice.
void PostMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    detail::Enqueue(MSG{window, message, wParam, lParam});
}

// WM_QUIT has a null handle, so a dispatch would reach no procedure; the main loop checks for it
// first.
void PostQuitMessage(int exitCode) {
    detail::Enqueue(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0});
}

LRESULT DispatchMessage(const MSG* message) {
    return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

// Calls the procedure directly, without the queue; a null or stale handle, or no registered
// procedure, returns 0 and does nothing.
LRESULT SendMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (window == nullptr || window != gWindowState.window || gWindowState.procedure == nullptr)
        return 0;
    return gWindowState.procedure(window, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND window, std::uint32_t message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits are masked off, so SC_CLOSE matches whatever the sender put in
            // them.
            if ((wParam & 0xFFF0) == SC_CLOSE) PostMessage(window, WM_CLOSE, 0, 0);
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 asks the window to close, as the system menu would.
            if (wParam == VK_F4 && (GetAsyncKeyState(VK_MENU) & 0x8000)) {
                // Posted, not sent: if the procedure hands this WM_SYSCOMMAND on to DefWindowProc,
                // it posts WM_CLOSE, so the close runs from the main loop two messages later.
                PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        default:
            return 0;
    }
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN: {
            int w = 0, h = 0;
            host::Window().desktopSize(&w, &h);
            return w;
        }
        case SM_CYSCREEN: {
            int w = 0, h = 0;
            host::Window().desktopSize(&w, &h);
            return h;
        }
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        default:
            // Caption, border, edge and dialog frame: the window manager draws
            // them outside the client area we ask for, so they add nothing.
            return 0;
    }
}

// The count has no bounds: from 0, two hides and one show leave it at -1, so the cursor stays
// hidden.
int ShowCursor(bool show) {
    gWindowState.cursorCount += show ? 1 : -1;
    host::Window().showCursor(gWindowState.cursorCount >= 0);
    return gWindowState.cursorCount;
}

POINT GetCursorPos() {
    return host::Window().cursorPos();
}

void SetCursorPos(int desktopX, int desktopY) {
    host::Window().warpCursor(desktopX, desktopY);
}

// The rectangle is copied, so GetClipCursor still reports it after the caller's storage is gone;
// nullptr clears the flag but keeps the old rectangle.
void ClipCursor(const RECT* desktopRect) {
    gWindowState.cursorClipped = desktopRect != nullptr;
    if (desktopRect != nullptr) gWindowState.cursorClip = *desktopRect;
    host::Window().confineCursor(desktopRect);
}

bool GetClipCursor(RECT* desktopRect) {
    if (gWindowState.cursorClipped && desktopRect != nullptr)
        *desktopRect = gWindowState.cursorClip;
    return gWindowState.cursorClipped;
}

POINT ClientOrigin() {
    return gWindowState.clientOrigin;
}

std::int16_t GetAsyncKeyState(std::uint32_t virtualKey) {
    // Codes outside keyDown's 256 entries read as up. A down key gives 0x8000, which is negative
    // as int16_t, so both bit-15 and sign tests see it.
    if (virtualKey >= 256) return 0;
    return gWindowState.keyDown[virtualKey] ? static_cast<std::int16_t>(0x8000) : 0;
}

void EnableIme(bool on) {
    host::Window().enableTextInput(on);
}

int MessageBox(HWND, const char* text, const char* caption, std::uint32_t style) {
    std::string textUtf8 = Cp932ToUtf8(text);
    std::string captionUtf8 = Cp932ToUtf8(caption);
    return host::Window().messageBox(textUtf8.c_str(), captionUtf8.c_str(), style);
}

void MessageBeep(std::uint32_t) {
    host::Window().beep();
}

}  // namespace platform
