// Device contexts for text on a surface's pixels: the selected font, text and
// background colours, background mode, and the text operations (output at a
// point, extents, word-wrapped boxes).
#pragma once

#include <cstdint>

#include "platform/display/pixel_format.h"
#include "platform/gdi/dc_types.h"
#include "platform/gdi/font_types.h"
#include "platform/win_types.h"

namespace platform::gdi {

// The pixels a context draws into: a locked surface's first row, its pitch in
// bytes, its size and its pixel format.
struct PixelTarget {
    std::uint8_t* pixels;
    std::int32_t pitch;
    std::int32_t width;
    std::int32_t height;
    display::PixelFormat format;
};

struct TextDC;

struct SIZE {
    std::int32_t cx, cy;
};

// DrawText format bits.
inline constexpr std::uint32_t DT_LEFT = 0x0000;
inline constexpr std::uint32_t DT_CENTER = 0x0001;
inline constexpr std::uint32_t DT_RIGHT = 0x0002;
inline constexpr std::uint32_t DT_WORDBREAK = 0x0010;
inline constexpr std::uint32_t DT_NOCLIP = 0x0100;
inline constexpr std::uint32_t DT_CALCRECT = 0x0400;
inline constexpr std::uint32_t DT_NOPREFIX = 0x0800;

// Opens a context on the pixels; nullptr when every context is in use. A
// fresh context has the stock font, black text on white, opaque mode.
TextDC* OpenTextDC(const PixelTarget& target);
void CloseTextDC(TextDC* dc);

// Whether the context has drawn anything since it was opened.
bool DrewSinceOpened(const TextDC* dc);
// The smallest box (in target pixels, right and bottom exclusive) holding
// every pixel the context has drawn since it was opened or its bounds were
// last reset: all a caller has to clear to undo that drawing. False, with an
// empty box, when it has drawn nothing; `reset` starts the bounds afresh.
bool DrawnBounds(TextDC* dc, RECT* box, bool reset);

// Selects a font (nullptr is ignored) and returns the one selected before.
HFONT SelectFont(TextDC* dc, HFONT font);
// Colours are 0x00BBGGRR; each returns the previous value.
COLORREF SetTextColor(TextDC* dc, COLORREF color);
COLORREF SetBkColor(TextDC* dc, COLORREF color);
int SetBkMode(TextDC* dc, int mode);

// Draws `count` bytes of code page 932 text with the top-left of the first
// cell at (x, y). In opaque mode the cells are first filled with the
// background colour. Never reads past `count` bytes.
bool TextOut(TextDC* dc, int x, int y, const char* text, int count);

// Width (sum of the characters' advances) and height (the font's cell) of
// `count` bytes of text.
bool GetTextExtentPoint32(TextDC* dc, const char* text, int count, SIZE* size);

// Word-wrapped text in a rectangle (DT_ bits above; a count of -1 means up to
// the terminating NUL). Lines break at spaces, around two-byte characters and
// at line feeds; a word wider than the box is not split. Returns the height
// of the text; with DT_CALCRECT nothing is drawn and the rectangle is set to
// the text's extent (right = left + widest line, bottom = top + height).
// Prefix characters are never interpreted.
int DrawText(TextDC* dc, const char* text, int count, RECT* rect, std::uint32_t format);

// The pixel value of a colour in the target's format: each 8-bit channel
// keeps its top bits, as many as its mask has.
inline std::uint32_t PixelFromColor(const PixelTarget& target, COLORREF color) {
    return display::PixelFromColor(target.format, color);
}

}  // namespace platform::gdi
