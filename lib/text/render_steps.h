// Steps the two rendered-text variants share: positions worked in 64 bits,
// the bounding box, showing it, and the bookkeeping that ends every render.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace ymDraw {

// Pen positions and line heights are worked in 64 bits: the box, the font
// height and the spacing come from the caller and may add past 32 bits.
using Wide = std::int64_t;

// A value for a 32-bit rectangle entry.
inline int Held(Wide v) {
    return static_cast<int>(std::clamp<Wide>(v, INT32_MIN, INT32_MAX));
}

// A position to draw at: far enough out that nothing lands on a surface,
// with room for the shadow and thickening offsets added to it.
inline int DrawPosition(Wide v) {
    constexpr Wide kFarOut = Wide{1} << 30;
    return static_cast<int>(std::clamp<Wide>(v, -kFarOut, kFarOut));
}

struct DrawnArea;

// Empties the object for a render (lib/text/drawn_area.h) and takes its
// context into the scope, with the scope's font, drawing in transparent mode.
void StartDrawing(int object, DrawnArea& area);
// Starts a render: the colour rule, the bounding box's top-left, no glyphs
// yet. Returns the text's length in bytes (0 for no text).
std::size_t BeginLayout(int x, int y, const char* text);
// The glyph table has no room for another entry: the text is cut there.
bool TableFull();
// Widens the bounding box to reach (right, bottom); it never shrinks.
void RaiseBox(Wide right, Wide bottom);
// Copies the bounding box from the font sprite onto the back surface at its
// own position (clipped, colour-keyed).
void ShowTextBox();
// Ends a render: shown if the auto-show flag is set, reveal state reset,
// auto-show on again.
void FinishRender();
// A render that cannot run (no font description yet) still ends as one.
void SkipRender();

}  // namespace ymDraw
