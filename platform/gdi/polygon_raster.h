// Filled polygons by the alternate (even-odd) rule: a pixel is filled when a
// ray from its centre crosses the outline an odd number of times. Vertices
// lie on whole coordinates and pixel centres half-way between them, so a
// centre never meets a vertex; a centre exactly on a slanted edge counts as
// inside on the edge's right-hand side only, so two polygons that share an
// edge never both fill its pixels. The polygon closes itself (last point to
// first); fewer than three points enclose nothing.
#pragma once

#include "platform/gdi/spans.h"
#include "platform/win_types.h"

namespace platform::gdi {

// Row by row: the rows' crossings, sorted, pair up into runs. Coordinates
// within ±2^27.
void RasterPolygonFill(const POINT* points, int count, const ClipBox& clip, const SpanSink& sink);

// Every pixel of the bounding box counts its own crossings: slow and plainly
// right, for the tests.
void RasterPolygonFillReference(const POINT* points, int count, const ClipBox& clip,
                                const SpanSink& sink);

}  // namespace platform::gdi
