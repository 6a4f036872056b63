// One-pixel lines as a cosmetic pen draws them: one pixel per step along the
// longer axis (x when both are as long), from the start point towards the end
// point, the end point itself not drawn; the other coordinate is its exact
// value rounded to the nearest pixel, halves upwards. A line of length 0
// draws nothing.
#pragma once

#include "platform/gdi/spans.h"

namespace platform::gdi {

// Incremental, and walks only the part inside the clip box: runs of pixels
// on one row come out as one span. Coordinates within ±2^27.
void RasterThinLine(int x1, int y1, int x2, int y2, const ClipBox& clip, const SpanSink& sink);

// The definition above, pixel by pixel over the whole line: the slow,
// obviously right version the tests hold the fast one to.
void RasterThinLineReference(int x1, int y1, int x2, int y2, const ClipBox& clip,
                             const SpanSink& sink);

}  // namespace platform::gdi
