// Wide-pen segments: the exact distance test, the row runs that use it, and
// the bounding-box walk that checks them. Worked in doubled coordinates, so
// that the half-pixel shift of even widths stays in integers.
#include "platform/gdi/pen_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::gdi {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

// The stroke around the segment A–B. Pixel centres sit on whole
// coordinates. An odd width is centred on them; an even one on the half
// pixel below and right of them, so that a width of 2 covers two rows of a
// level line, not three.
struct Stroke {
    // Doubled: the end points, 2·A + shift and 2·B + shift.
    i64 ax, ay, bx, by;
    i64 width;  // = the radius in doubled units
    i128 lengthSquared;

    Stroke(int x1, int y1, int x2, int y2, int w) : width(w) {
        const i64 shift = w % 2 == 0 ? 1 : 0;
        ax = 2 * i64{x1} + shift;
        ay = 2 * i64{y1} + shift;
        bx = 2 * i64{x2} + shift;
        by = 2 * i64{y2} + shift;
        const i128 dx = bx - ax, dy = by - ay;
        lengthSquared = dx * dx + dy * dy;
    }

    // Within w/2 of the segment (w in doubled units): the distance to the
    // nearer end point beyond the ends, to the line between them, in exact
    // integers (every product stays below 2^123).
    bool Covers(i64 px, i64 py) const {
        const i128 w2 = i128{width} * width;
        const i128 ux = 2 * px - ax, uy = 2 * py - ay;
        const i128 dx = bx - ax, dy = by - ay;
        const i128 along = ux * dx + uy * dy;
        if (along <= 0) return ux * ux + uy * uy <= w2;
        if (along >= lengthSquared) {
            const i128 vx = 2 * px - bx, vy = 2 * py - by;
            return vx * vx + vy * vy <= w2;
        }
        const i128 cross = ux * dy - uy * dx;
        return cross * cross <= w2 * lengthSquared;
    }
};

// Rows and columns the stroke can reach, cut to the clip box.
ClipBox Reach(const Stroke& s, const ClipBox& clip) {
    const i64 r = s.width / 2 + 2;
    ClipBox box;
    box.left = static_cast<int>(std::max<i64>(clip.left, std::min(s.ax, s.bx) / 2 - r));
    box.right = static_cast<int>(std::min<i64>(clip.right, std::max(s.ax, s.bx) / 2 + r));
    box.top = static_cast<int>(std::max<i64>(clip.top, std::min(s.ay, s.by) / 2 - r));
    box.bottom = static_cast<int>(std::min<i64>(clip.bottom, std::max(s.ay, s.by) / 2 + r));
    return box;
}

// Widens [low, high] (doubled x) to hold the part of doubled row y2 within
// the radius of the end point (cx, cy). Whether the row meets the disc is
// decided exactly.
void AddDisc(i64 cx, i64 cy, i64 radius, i64 y2, double* low, double* high) {
    const i128 dy = y2 - cy;
    if (dy * dy > i128{radius} * radius) return;
    const double r = static_cast<double>(radius), gap = static_cast<double>(dy);
    // (r - dy)(r + dy) rather than r² - dy²: no cancellation for wide pens.
    const double half = std::sqrt(std::max(0.0, (r - gap) * (r + gap)));
    *low = std::min(*low, static_cast<double>(cx) - half);
    *high = std::max(*high, static_cast<double>(cx) + half);
}

// Widens [low, high] (doubled x) to hold the part of doubled row y2 inside
// the band between the end discs: |cross| ≤ r·|D| and 0 ≤ along ≤ |D|²,
// each of them linear in x.
void AddBand(const Stroke& s, i64 y2, double* low, double* high) {
    const double dx = static_cast<double>(s.bx - s.ax), dy = static_cast<double>(s.by - s.ay);
    const double length = std::sqrt(dx * dx + dy * dy);
    const double r = static_cast<double>(s.width);
    const double uy = static_cast<double>(y2 - s.ay);
    double lo = -HUGE_VAL, hi = HUGE_VAL;
    // Keeps the x with min ≤ slope·(x - ax) + offset ≤ max.
    auto keep = [&](double slope, double offset, double min, double max) {
        if (slope == 0) {
            if (offset < min || offset > max) hi = -HUGE_VAL;
            return;
        }
        double a = (min - offset) / slope, b = (max - offset) / slope;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a + static_cast<double>(s.ax));
        hi = std::min(hi, b + static_cast<double>(s.ax));
    };
    keep(dy, -uy * dx, -r * length, r * length);  // cross = (x - ax)·dy - uy·dx
    keep(dx, uy * dy, 0, length * length);        // along = (x - ax)·dx + uy·dy
    if (lo > hi) return;
    *low = std::min(*low, lo);
    *high = std::max(*high, hi);
}

// Calls row(stroke, box, y) for each row the stroke can reach inside the
// clip box; nothing for a segment of no length.
template <typename Row>
void ForEachRow(int x1, int y1, int x2, int y2, int width, const ClipBox& clip, Row row) {
    const Stroke s(x1, y1, x2, y2, width);
    if (s.lengthSquared == 0) return;
    const ClipBox box = Reach(s, clip);
    for (int y = box.top; y < box.bottom; ++y) row(s, box, y);
}

}  // namespace

void RasterWideSegmentReference(int x1, int y1, int x2, int y2, int width, const ClipBox& clip,
                                const SpanSink& sink) {
    ForEachRow(x1, y1, x2, y2, width, clip, [&](const Stroke& s, const ClipBox& box, int y) {
        for (int x = box.left; x < box.right; ++x) {
            if (s.Covers(x, y)) sink.span(sink.context, y, x, x + 1);
        }
    });
}

void RasterWideSegment(int x1, int y1, int x2, int y2, int width, const ClipBox& clip,
                       const SpanSink& sink) {
    ForEachRow(x1, y1, x2, y2, width, clip, [&](const Stroke& s, const ClipBox& box, int y) {
        // The stroke is convex, so each row holds one run. Its ends from the
        // stroke's edges in floating point are off by far less than a pixel;
        // starting a pixel outside them, the exact test settles each end.
        double low = HUGE_VAL, high = -HUGE_VAL;
        const i64 y2d = 2 * i64{y};
        AddDisc(s.ax, s.ay, s.width, y2d, &low, &high);
        AddDisc(s.bx, s.by, s.width, y2d, &low, &high);
        AddBand(s, y2d, &low, &high);
        if (low > high) return;
        i64 left = std::max<i64>(box.left, static_cast<i64>(std::floor(low / 2)) - 1);
        i64 right = std::min<i64>(box.right - 1, static_cast<i64>(std::ceil(high / 2)) + 1);
        while (left <= right && !s.Covers(left, y)) ++left;
        while (right >= left && !s.Covers(right, y)) --right;
        if (left <= right) {
            sink.span(sink.context, y, static_cast<int>(left), static_cast<int>(right) + 1);
        }
    });
}

}  // namespace platform::gdi
