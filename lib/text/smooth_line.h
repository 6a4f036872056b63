// SmoothLine as the smooth render runs it, which knows more than a caller of
// SmoothLine: where in the font buffer sprite it drew, and so where the
// reduction can write at all.
#pragma once

#include "platform/win_types.h"

namespace ymDraw {

// What the smooth render knows of the line in the font buffer sprite.
struct LineDrawing {
    // Where anything was drawn; the rest of the buffer is 0 (nullptr: not known).
    const platform::RECT* drawn;
    // Whether shadows were drawn; the text itself is in the scope's text colour.
    bool shadowed;
};

// SmoothLine (rendered_text.h), reading source pixels only inside
// `line.drawn` and leaving in `written` a box of the font sprite holding every
// pixel it wrote (empty when none). Output pixels whose neighbourhood misses
// `line.drawn` have no text pixel and are not written either way, so they are
// not visited.
int SmoothLineWithin(int x, int y, int left, int top, int right, int bottom,
                     const LineDrawing& line, platform::RECT* written);

}  // namespace ymDraw
