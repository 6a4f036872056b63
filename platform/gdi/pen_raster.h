// Segments of a wide pen: round ends and, where segments meet, round joins,
// as a geometric pen draws them. A pixel is drawn when its centre lies within
// half the pen's width of the segment, so the segments of a figure together
// are its outline. Pixel centres sit on whole coordinates; a pen of even
// width is centred half a pixel below and right of its points, so a level
// line of width w covers exactly w rows. A segment of length 0 draws nothing.
#pragma once

#include "platform/gdi/spans.h"

namespace platform::gdi {

// Row by row: the run of each row is found from the shape's edges and then
// settled pixel by pixel with the exact test. Coordinates within ±2^27,
// width ≥ 1.
void RasterWideSegment(int x1, int y1, int x2, int y2, int width, const ClipBox& clip,
                       const SpanSink& sink);

// Every pixel of the bounding box through the exact test: slow and plainly
// right, for the tests.
void RasterWideSegmentReference(int x1, int y1, int x2, int y2, int width, const ClipBox& clip,
                                const SpanSink& sink);

}  // namespace platform::gdi
