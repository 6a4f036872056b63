// Even-odd polygon fill: the crossing test of one pixel, the row runs, and
// the pixel-by-pixel walk that checks them. Worked in doubled coordinates,
// where pixel centres are odd and vertices even, so all of it is integers.
#include "platform/gdi/polygon_raster.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::gdi {
namespace {

using i64 = std::int64_t;

// Where an edge crosses row centre cy2 (doubled): at x = numerator /
// denominator (doubled), denominator > 0. False when it does not cross.
bool Crossing(const POINT& a, const POINT& b, i64 cy2, i64* numerator, i64* denominator) {
    i64 x0 = 2 * i64{a.x}, y0 = 2 * i64{a.y}, x1 = 2 * i64{b.x}, y1 = 2 * i64{b.y};
    if ((y0 < cy2) == (y1 < cy2)) return false;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    *denominator = y1 - y0;
    *numerator = x0 * *denominator + (cy2 - y0) * (x1 - x0);
    return true;
}

// Rows whose centres lie between the lowest and the highest vertex, cut to
// the clip box; top ≥ bottom when there are none.
void Rows(const POINT* points, int count, const ClipBox& clip, int* top, int* bottom) {
    i64 low = points[0].y, high = points[0].y;
    for (int i = 1; i < count; ++i) {
        low = std::min<i64>(low, points[i].y);
        high = std::max<i64>(high, points[i].y);
    }
    *top = static_cast<int>(std::max<i64>(clip.top, low));
    *bottom = static_cast<int>(std::min<i64>(clip.bottom, high));
}

}  // namespace

void RasterPolygonFillReference(const POINT* points, int count, const ClipBox& clip,
                                const SpanSink& sink) {
    if (points == nullptr || count < 3) return;
    int top = 0, bottom = 0;
    Rows(points, count, clip, &top, &bottom);
    for (int y = top; y < bottom; ++y) {
        for (int x = clip.left; x < clip.right; ++x) {
            const i64 cx2 = 2 * i64{x} + 1, cy2 = 2 * i64{y} + 1;
            int right = 0;  // crossings strictly right of the centre
            for (int i = 0; i < count; ++i) {
                i64 n = 0, d = 0;
                if (Crossing(points[i], points[(i + 1) % count], cy2, &n, &d) && n > cx2 * d)
                    ++right;
            }
            if (right % 2 == 1) sink.span(sink.context, y, x, x + 1);
        }
    }
}

void RasterPolygonFill(const POINT* points, int count, const ClipBox& clip, const SpanSink& sink) {
    if (points == nullptr || count < 3) return;
    int top = 0, bottom = 0;
    Rows(points, count, clip, &top, &bottom);
    // Kept between calls: only a polygon with more edges than any before
    // makes it grow.
    static std::vector<i64> firstPixels;
    if (firstPixels.size() < static_cast<std::size_t>(count)) firstPixels.resize(count);
    for (int y = top; y < bottom; ++y) {
        const i64 cy2 = 2 * i64{y} + 1;
        int found = 0;
        for (int i = 0; i < count; ++i) {
            i64 n = 0, d = 0;
            if (!Crossing(points[i], points[(i + 1) % count], cy2, &n, &d)) continue;
            // The first pixel whose centre is at or right of the crossing:
            // from there on the crossing lies at or left of the centre.
            firstPixels[found++] = CeilDiv(n - d, 2 * d);
        }
        // A closed outline crosses each row an even number of times; pixels
        // with an odd number of crossings at or left of them are inside.
        std::sort(firstPixels.begin(), firstPixels.begin() + found);
        for (int k = 0; k + 1 < found; k += 2) {
            const i64 left = std::max<i64>(firstPixels[k], clip.left);
            const i64 right = std::min<i64>(firstPixels[k + 1], clip.right);
            if (left < right) {
                sink.span(sink.context, y, static_cast<int>(left), static_cast<int>(right));
            }
        }
    }
}

}  // namespace platform::gdi
