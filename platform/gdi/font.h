// Fonts made from a font description: face matching, sizes in pixels, and
// a cache of monochrome glyph bitmaps per face and size, so that drawing the
// same caption every frame rasterises nothing.
#pragma once

#include <cstdint>

#include "platform/gdi/font_types.h"

namespace platform::gdi {

// Creates a font from the description; nullptr when none can be made (no
// installed font, or every font slot in use). Never fails for a missing
// face: the nearest installed face answers, as a desktop would.
HFONT CreateFontIndirect(const LOGFONT* description);

// Deletes a font made by CreateFontIndirect; the stock font is kept. Returns
// false for nullptr.
bool DeleteFont(HFONT font);

// The font a fresh device context has selected (a 16-pixel Japanese Gothic).
HFONT StockFont();

// Pixel metrics of a font: ascent + descent = cell height.
struct FontMetrics {
    int ascent;
    int descent;
    int height;
    int underline;    // pixels below the baseline of the underline's first row
    bool underlined;  // the description asked for an underline
    int escapement;   // tenths of a degree
};
FontMetrics GetFontMetrics(HFONT font);

// One glyph: a bitmap of 0/1 bytes, `width` × `height`, whose top-left lies
// `left` pixels right of and `top` pixels above the pen on the baseline.
// `advance` is the pen step along the text direction in whole pixels.
struct Glyph {
    const std::uint8_t* bits;
    std::int16_t width;
    std::int16_t height;
    std::int16_t left;
    std::int16_t top;
    std::int16_t advance;
};

// The glyph of a code page 932 character code (see text_decode.h). The
// pointer stays valid until the next FontGlyph call on any font.
const Glyph& FontGlyph(HFONT font, std::uint16_t code);

}  // namespace platform::gdi
