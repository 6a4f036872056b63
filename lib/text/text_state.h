// The text module's state: the one text scope, the font list and the last
// text box. One instance, read and written directly by the module's
// operations. Each entry says its start-up value and what sets or resets it.
#pragma once

#include <cstdint>

#include "platform/display/surface.h"
#include "platform/gdi/font_types.h"
#include "platform/gdi/text_dc.h"
#include "platform/win_types.h"

namespace ymDraw {

// The one text scope. A scope holds a surface's context from a Begin
// operation to the matching End operation. Start-up all 0 and nullptr;
// InitFonts (run by Screen) allocates the description and sets autoShow;
// each Begin fills the font fields and takes a context, each End gives them
// back; ReleaseFonts ends an open scope and frees the description.
struct TextContextState {
    platform::gdi::TextDC* dc;              // the context held, or nullptr
    platform::gdi::HFONT font;              // made by the last Begin
    platform::gdi::HFONT previousFont;      // the context's font before it
    platform::gdi::LOGFONT* description;    // allocated by InitFonts, reused by every Begin
    std::int32_t fontHeight;                // last height asked for (doubled for smooth text)
    platform::COLORREF textColor;           // 0x00BBGGRR, set by SetTextColors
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

// The faces of the system. Start-up all 0 (no entries); InitFonts empties it
// and lists the faces again.
struct FontListState {
    FontEntry entries[kFontListCapacity];
    std::int32_t count;
};
extern FontListState FontList;

// The rectangle of the last DrawTextBox / MeasureTextBox (adjusted by the
// measure). Start-up empty; set by each of them.
extern platform::RECT TextBoxRect;

// ---- Rendered text ----

// The glyph table of the last render, in back-surface (= font sprite)
// coordinates. Entry 0 is the bounding box of the whole text: each render
// sets its left and top, and its right and bottom only ever grow (start-up
// all 0). Entries 1 … GlyphCount − 1 are the glyphs in reading order.
inline constexpr int kGlyphRectEntries = 3200;
extern platform::RECT GlyphRects[kGlyphRectEntries];
// One past the last glyph entry. Start-up 1; each render sets it.
extern std::int32_t GlyphCount;
// Entries RevealText has reached, and the seconds of frame time since its
// last step. Start-up 0 and 0; each render resets both, RevealText moves them.
extern std::int32_t ShownCount;
extern float RevealTimer;
// A render has run since start-up (until then RevealText has nothing to
// show). Start-up false; set by every render.
extern bool TextRendered;

// What renders left in the font sprite and in the font buffer sprite, so the
// next render clears only that (lib/text/drawn_area.h). While `known`, the
// object holds 0 everywhere outside `box`, for as long as it still has
// `surface` and that surface's write stamp is still `stamp` (nothing else has
// drawn there since). Start-up not known, so the first render clears the
// whole objects; every render clears and records both that it uses.
struct DrawnArea {
    bool known;
    platform::display::Surface* surface;
    std::uint64_t stamp;
    platform::RECT box;
};
extern DrawnArea FontSpriteDrawn;
extern DrawnArea FontBufferDrawn;

}  // namespace ymDraw
