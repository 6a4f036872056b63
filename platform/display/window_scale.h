// Integer scaling of the window (YM_SCALE): the SDL host shows the client
// area at a whole factor with square pixels and maps the pointer back, so
// the program, its messages and its metrics keep seeing its own size. Pure
// arithmetic, shared by the settings check and the SDL host.
#pragma once

namespace platform::display {

// What YM_SCALE asks for: a factor, kAutoWindowScale, or kBadWindowScale.
inline constexpr int kAutoWindowScale = 0;
inline constexpr int kBadWindowScale = -1;
int ParseWindowScale(const char* setting);

// The factor for a client area of w × h on a desktop of desktopW ×
// desktopH: the asked one, or for auto the largest (up to 8) whose window
// takes at most 90 % of the desktop's width and 85 % of its height, leaving
// room for the frame, the title bar and the desktop's panels; at least 1.
int ChooseWindowScale(int asked, int w, int h, int desktopW, int desktopH);

// Rounds toward minus infinity: pointer positions left of or above the
// window map to the pixel they lie in, not to the one nearer zero.
inline int FloorDivide(int value, int divisor) {
    const int q = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? q - 1 : q;
}

}  // namespace platform::display
