// The vocabulary the library speaks to the platform layer: handles, message
// ids, virtual-key codes, rectangles and box styles, with the numeric values
// a program of this kind expects. Defined here, for ourselves.
#pragma once

#include <cstdint>

namespace platform {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

// Window is only declared here, so code that holds an HWND can pass and compare windows without
// seeing what a window contains.
struct Window;  // the one real window; the host owns it
using HWND = Window*;
using WNDPROC = LRESULT (*)(HWND, std::uint32_t message, WPARAM, LPARAM);

// One queued message, as the notice mailbox copies it in and out: the target window, the message
// id and its two parameters, with no time or cursor fields.
struct MSG {
    HWND hwnd;
    std::uint32_t message;
    WPARAM wParam;
    // wParam is unsigned and lParam is signed, and both are pointer-sized, so either can carry a
    // pointer or a packed pair such as the one MakePointParam builds.
    LPARAM lParam;
};

// Right and bottom edges are exclusive.
struct RECT {
    // Because the right and bottom edges are exclusive, width is right - left and height is bottom
    // - top. For example, {0, 0, 640, 480} covers 640 by 480 pixels, and its last column is 639.
    std::int32_t left, top, right, bottom;
};

struct POINT {
    std::int32_t x, y;
};

// Window messages.
inline constexpr std::uint32_t WM_NULL = 0x0000;
inline constexpr std::uint32_t WM_DESTROY = 0x0002;
inline constexpr std::uint32_t WM_MOVE = 0x0003;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_QUIT = 0x0012;
inline constexpr std::uint32_t WM_ACTIVATEAPP = 0x001C;
inline constexpr std::uint32_t WM_SETCURSOR = 0x0020;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
// synth.cpp posts this message when a pass ends, with MCI_NOTIFY_SUCCESSFUL in wParam and the
// device in lParam.
inline constexpr std::uint32_t MM_MCINOTIFY = 0x03B9;

// System commands (WM_SYSCOMMAND wParam, low four bits masked off).
inline constexpr WPARAM SC_CLOSE = 0xF060;
// wParam is compared only after its low four bits are masked off: 0xF141 & 0xFFF0 gives
// SC_SCREENSAVE, and 0xF061 gives SC_CLOSE.
inline constexpr WPARAM SC_SCREENSAVE = 0xF140;

// Mouse-message wParam bits.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
// These bits combine: holding both buttons gives 0x0003.
inline constexpr WPARAM MK_RBUTTON = 0x0002;

// Window class and window styles.
inline constexpr std::uint32_t CS_VREDRAW = 0x0001;
inline constexpr std::uint32_t CS_HREDRAW = 0x0002;
inline constexpr std::uint32_t CS_DBLCLKS = 0x0008;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
// The styles are bit flags joined with |. WS_CAPTION alone spans two bits, so test for it by
// masking with WS_CAPTION and comparing the result, not by checking for a non-zero AND.
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;

// System metrics.
inline constexpr int SM_CXSCREEN = 0;
// These are indices used to ask for a metric, not the metric values themselves.
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;

// Show commands.
inline constexpr int SW_SHOWNORMAL = 1;

// Message box styles and answers.
inline constexpr std::uint32_t MB_OK = 0x0000;
inline constexpr std::uint32_t MB_YESNO = 0x0004;
// style & MB_TYPEMASK picks out the buttons: MB_YESNO | MB_ICONQUESTION is 0x24, which masks to
// 0x04, MB_YESNO.
inline constexpr std::uint32_t MB_TYPEMASK = 0x000F;  // the buttons
inline constexpr std::uint32_t MB_ICONERROR = 0x0010;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x0020;
// MB_ICONWARNING has no bit of its own: 0x30 holds both the error bit and the question bit. An
// icon is therefore identified by comparing style & MB_ICONMASK for equality.
inline constexpr std::uint32_t MB_ICONWARNING = 0x0030;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x0040;
inline constexpr std::uint32_t MB_ICONMASK = 0x00F0;
inline constexpr std::uint32_t MB_SYSTEMMODAL = 0x1000;
// The answers are plain values that are compared for equality; they are not flags.
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Virtual-key codes.
inline constexpr std::uint32_t VK_LBUTTON = 0x01;
inline constexpr std::uint32_t VK_RBUTTON = 0x02;
inline constexpr std::uint32_t VK_BACK = 0x08;
inline constexpr std::uint32_t VK_TAB = 0x09;
inline constexpr std::uint32_t VK_RETURN = 0x0D;
inline constexpr std::uint32_t VK_SHIFT = 0x10;
inline constexpr std::uint32_t VK_CONTROL = 0x11;
inline constexpr std::uint32_t VK_MENU = 0x12;  // Alt
inline constexpr std::uint32_t VK_PAUSE = 0x13;
inline constexpr std::uint32_t VK_CAPITAL = 0x14;
inline constexpr std::uint32_t VK_ESCAPE = 0x1B;
inline constexpr std::uint32_t VK_SPACE = 0x20;
inline constexpr std::uint32_t VK_PRIOR = 0x21;
inline constexpr std::uint32_t VK_NEXT = 0x22;
inline constexpr std::uint32_t VK_END = 0x23;
inline constexpr std::uint32_t VK_HOME = 0x24;
inline constexpr std::uint32_t VK_LEFT = 0x25;
inline constexpr std::uint32_t VK_UP = 0x26;
inline constexpr std::uint32_t VK_RIGHT = 0x27;
inline constexpr std::uint32_t VK_DOWN = 0x28;
inline constexpr std::uint32_t VK_SNAPSHOT = 0x2C;
inline constexpr std::uint32_t VK_INSERT = 0x2D;
inline constexpr std::uint32_t VK_DELETE = 0x2E;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A, as their characters.
inline constexpr std::uint32_t VK_NUMPAD0 = 0x60;
inline constexpr std::uint32_t VK_MULTIPLY = 0x6A;
inline constexpr std::uint32_t VK_ADD = 0x6B;
inline constexpr std::uint32_t VK_SUBTRACT = 0x6D;
inline constexpr std::uint32_t VK_DECIMAL = 0x6E;
inline constexpr std::uint32_t VK_DIVIDE = 0x6F;
inline constexpr std::uint32_t VK_F1 = 0x70;
inline constexpr std::uint32_t VK_F4 = 0x73;
inline constexpr std::uint32_t VK_F10 = 0x79;
inline constexpr std::uint32_t VK_F12 = 0x7B;
inline constexpr std::uint32_t VK_NUMLOCK = 0x90;
inline constexpr std::uint32_t VK_SCROLL = 0x91;
inline constexpr std::uint32_t VK_OEM_1 = 0xBA;  // ;:
inline constexpr std::uint32_t VK_OEM_PLUS = 0xBB;
inline constexpr std::uint32_t VK_OEM_COMMA = 0xBC;
inline constexpr std::uint32_t VK_OEM_MINUS = 0xBD;
inline constexpr std::uint32_t VK_OEM_PERIOD = 0xBE;
inline constexpr std::uint32_t VK_OEM_2 = 0xBF;  // /?
inline constexpr std::uint32_t VK_OEM_3 = 0xC0;  // `~
inline constexpr std::uint32_t VK_OEM_4 = 0xDB;  // [{
inline constexpr std::uint32_t VK_OEM_5 = 0xDC;  // \|
inline constexpr std::uint32_t VK_OEM_6 = 0xDD;  // ]}
inline constexpr std::uint32_t VK_OEM_7 = 0xDE;  // '"

// Packs a client position the way mouse messages carry it in lParam.
constexpr LPARAM MakePointParam(int x, int y) {
    // Each coordinate keeps only its low 16 bits. For example, x = -1 and y = 2 give 0x0002FFFF,
    // so a reader must sign-extend each half to get -1 back. Values outside -32768..65535 lose
    // their high bits.
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(x & 0xFFFF));
}

}  // namespace platform
