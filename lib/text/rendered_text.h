// Rendered text: a string laid out glyph by glyph inside a box, drawn into
// the font sprite (object 2) with optional shadow and thickening, and shown
// at once or revealed one glyph at a time; the smooth variant draws each line
// at double size into the font buffer sprite (object 3) and reduces it with a
// 3 × 3 filter that mixes the text with the back surface beneath it. The
// glyph table and the reveal state are in lib/text/text_state.h.
#pragma once

namespace ymDraw {

// Render flags: the low byte is extra line spacing in pixels (of the double
// size line in the smooth variant); the rest are these bits.
inline constexpr int kLineSpacingMask = 0x00FF;
inline constexpr int kShadow = 0x0100;         // drawn first in the background colour
inline constexpr int kThickenAcross = 0x0200;  // drawn again one pixel to the right
inline constexpr int kThickenDown = 0x0400;    // drawn again one pixel lower

// Characters that may not begin a line: at the right limit they hang past
// it instead of wrapping.
inline constexpr int kLineStartEntries = 15;
extern const char* const LineStartTable[kLineStartEntries];

// Inside a back-surface text scope: lays out and draws the text into the font
// sprite, then shows its bounding box on the back surface. (x, y) is the
// top-left of the first line; right and bottom are the limits.
void RenderText(int x, int y, int right, int bottom, const char* text, int flags);
// The same, without showing it (for RevealText).
void PrepareText(int x, int y, int right, int bottom, const char* text, int flags);
// Inside a smooth-text scope: the anti-aliased variant.
void RenderSmoothText(int x, int y, int right, int bottom, const char* text, int flags);
void PrepareSmoothText(int x, int y, int right, int bottom, const char* text, int flags);

// Once per frame after a Prepare: shows one more glyph every `secondsPerGlyph`
// of frame time. 1 once the whole text is shown (0.0 shows it at once), else 0.
int RevealText(float secondsPerGlyph);

// Reduces the double-size area (left, top, right, bottom) of the font buffer
// sprite to half size at (x, y) of the font sprite, mixed with the back
// surface. 1 on success or when nothing is left after clipping, 0 when a
// surface cannot be locked.
int SmoothLine(int x, int y, int left, int top, int right, int bottom);

}  // namespace ymDraw
