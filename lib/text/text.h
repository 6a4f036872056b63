// Text: the font list, the one text scope (a font selected into a surface's
// device context) and the plain text operations that draw through it. Their
// state is in lib/text/text_state.h.
#pragma once

#include <cstdint>

#include "platform/display/surface.h"
#include "platform/win_types.h"

namespace ymDraw {

// Start-up (by Screen, after the back surface exists) and shutdown.
void InitFonts();
void ReleaseFonts();
// One call per face while the list is built: 0 stops the list (full).
int EnumFontsProc(const char* faceName, std::uint8_t charset, void* data);

// Face selectors: 0 "標準明朝", 1 "標準ゴシック", other: the last face again.
// Weight selectors: 0 normal, 1 bold, other the platform's default.
void BeginText(int face, int height, int angle, int weight, int italic, int underline);
void BeginTextFace(const char* faceName, int height, int angle, int weight, int italic,
                   int underline);
void EndText();
void SetTextColors(platform::COLORREF text, platform::COLORREF back, int transparent);
void PutText(int x, int y, const char* text);
// Align 0 left, 1 centre, 2 right; other values draw nothing.
void DrawTextBox(int left, int top, int right, int bottom, const char* text, int align);
int MeasureTextBox(int left, int top, int right, int bottom, const char* text);

// The smooth-text scope: double height, on the font buffer sprite (kFontBufferSprite).
void BeginSmoothText(int face, int size);
void BeginSmoothTextFace(const char* faceName, int size);
void EndSmoothText();

// The scope's two halves, which rendered text uses to move the scope from
// one surface to another: OpenScope makes the font from the description and
// selects it into the surface's context; CloseScope restores the previous
// font, deletes the current one and gives the context back.
void OpenScope(platform::display::Surface* surface);
void CloseScope();

// One-call captions: 12-pixel Gothic, white on dark blue cells.
void PrintText(int x, int y, const char* text);
void PrintTextF(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The frame-rate line at (0, 0), in the caption style.
void ShowFps();

}  // namespace ymDraw
