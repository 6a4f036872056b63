// The start-up display check and the library's two message boxes: a notice
// and a yes/no question, both titled "メッセージ", which any scene may use.
#pragma once

namespace ymSystem {

// Before ymDraw::Screen: when the program is to run in a window on a desktop
// with fewer colours than the preferred depth, explains it and offers full
// screen. `name` "*" asks "switch to full screen?", another name asks "set
// full screen again?" and records a Yes as 1 in that data file, and an empty
// name only explains. Yes sets full-screen mode; No, or no question, shuts
// the program down. Returns 1 to go on, 0 when the program is shutting down.
int CheckDisplay(const char* name);
// Bits per pixel of the window's device context.
int GetColorDepth();
// 1 in a window, 0 in full-screen mode.
int IsWindowed();

// A notice with a warning icon and an OK button, over every window. The text
// (at most 253 bytes, cut at a character) is formatted as by printf.
void Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A question with Yes and No, Yes the default; 1 for Yes, 0 for No.
int Question(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ymSystem
