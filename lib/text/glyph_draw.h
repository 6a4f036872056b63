// One glyph of rendered text through the held context: its measured extent,
// and its drawing with the shadow and thickening copies; the colour rule.
#pragma once

#include "lib/text/glyph_walk.h"
#include "platform/gdi/text_dc.h"

namespace ymDraw {

// How far down-right of the glyph the shadow falls before thickening moves
// it further: one pixel on screen, two in the double-size smooth line.
inline constexpr int kPlainShadowReach = 1;
inline constexpr int kSmoothShadowReach = 2;

// Colours whose three channels are all below 16 become 0x101010 in the
// scope, so no drawn pixel turns into pixel value 0, which means "empty" in
// the font sprite (its colour key) and in the font buffer sprite.
void ApplyColorRule();

// The glyph's extent in the held context's font (0 × 0 for a line feed).
platform::gdi::SIZE MeasureGlyph(const TextGlyph& glyph, const GlyphBuffer& buffer);

// An extent widened for the copies the flags ask for: the shadow adds its
// reach both ways, each thickening one pixel its way.
platform::gdi::SIZE WithCopies(platform::gdi::SIZE size, int flags, int shadowReach);

// Draws the buffer's glyph with its top-left at (x, y): the shadow in the
// background colour first, then the glyph and its thickening copies in the
// text colour, as the flags ask.
void DrawGlyph(int x, int y, int flags, int shadowReach, const GlyphBuffer& buffer);

}  // namespace ymDraw
