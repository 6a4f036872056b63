// Text: the font list, the one text scope (a font selected into a surface's
// device context) and the plain text operations that draw through it.
#pragma once

#include <cstdint>

#include "platform/display/surface.h"
#include "platform/gdi/font_types.h"
#include "platform/gdi/text_dc.h"
#include "platform/win_types.h"

namespace ymDraw {

// The one text scope. A scope holds a surface's context from a Begin
// operation to the matching End operation.
struct TextContextState {
    platform::gdi::TextDC* dc;              // the context held, or nullptr
    platform::gdi::HFONT font;              // made by the last Begin
    platform::gdi::HFONT previousFont;      // the context's font before it
    platform::gdi::LOGFONT* description;    // allocated by InitFonts, reused by every Begin
    std::int32_t fontHeight;                // last height asked for (doubled for smooth text)
    platform::COLORREF textColor;           // 0x00BBGGRR
    platform::COLORREF backColor;           // also the shadow colour of rendered text
    int autoShow;                           // 1 after InitFonts; owned by rendered text
    platform::display::Surface* dcSurface;  // whose context is held
};
extern TextContextState TextContext;

inline constexpr int kFontListCapacity = 200;

struct FontEntry {
    char name[36];      // at most 31 bytes and the NUL
    std::int32_t kind;  // -1 empty, 1 Shift-JIS face, 3 symbol face, 2 other
    std::uint8_t charset;
};

struct FontListState {
    FontEntry entries[kFontListCapacity];
    std::int32_t count;
};
extern FontListState FontList;

// The rectangle of the last DrawTextBox / MeasureTextBox (adjusted by the
// measure).
extern platform::RECT TextBoxRect;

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

// One-call captions: 12-pixel Gothic, white on dark blue cells.
void PrintText(int x, int y, const char* text);
void PrintTextF(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The frame-rate line at (0, 0), in the caption style.
void ShowFps();

}  // namespace ymDraw
