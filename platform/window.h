// The window, its message queue and the user-interface services around it:
// cursor, key state, system metrics, input method switch, message boxes and
// beep. Shared by both hosts; the host edge only opens the real window and
// feeds native events in through input_events.h.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace platform {

// Registers the one window class: its procedure and style (CS_DBLCLKS turns a
// quick second press into a double-click message).
void RegisterWindowClass(const char* className, WNDPROC procedure, std::uint32_t classStyle);

// Creates the window (title in code page 932) with an outer size of w × h at
// (x, y). Hosts draw frames outside the client area, so the frame metrics are
// 0 and the outer size is the client size. Returns nullptr on failure.
HWND CreateMainWindow(const char* className, const char* title, std::uint32_t style, int x, int y,
                      int w, int h);

// True after CreateMainWindow failed because no display could be reached.
bool LastCreateFoundNoDisplay();

void ShowWindow(HWND window, int showCommand);
void UpdateWindow(HWND window);
void SetWindowTopmost(HWND window);
void SetForegroundWindow(HWND window);
// Runs WM_DESTROY through the procedure and closes the real window.
void DestroyWindow(HWND window);
HWND MainWindow();

// Message queue, main thread only (other threads raise notices, notices.h).
// PeekMessage removes at most one message; WaitMessage returns when one is
// waiting. Messages for the window run through its procedure.
bool PeekMessage(MSG* message);
void WaitMessage();
void PostMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT DispatchMessage(const MSG* message);
LRESULT SendMessage(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);
// The default handling: WM_CLOSE destroys the window, SC_CLOSE closes it,
// everything else is ignored.
LRESULT DefWindowProc(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);

int GetSystemMetrics(int index);

// Cursor display count: the cursor shows while the count is 0 or more.
int ShowCursor(bool show);
POINT GetCursorPos();  // desktop coordinates
void SetCursorPos(int desktopX, int desktopY);
// Confines the pointer to a desktop rectangle; nullptr frees it.
void ClipCursor(const RECT* desktopRect);
// The current confinement, or false when the pointer is free.
bool GetClipCursor(RECT* desktopRect);
// Client area's top-left corner on the desktop.
POINT ClientOrigin();

// Virtual-key state: bit 15 set while the key is down (as GetAsyncKeyState).
std::int16_t GetAsyncKeyState(std::uint32_t virtualKey);

// Input method editor on or off for the program.
void EnableIme(bool on);

// Message box with code page 932 text and caption; returns IDOK, IDYES or IDNO.
int MessageBox(HWND owner, const char* text, const char* caption, std::uint32_t style);
void MessageBeep(std::uint32_t type);

}  // namespace platform
