// One-pixel lines: the exact definition, and the incremental walk of the
// visible part that draws them.
#include "platform/gdi/line_raster.h"

#include <algorithm>
#include <cstdint>

namespace platform::gdi {
namespace {

using i64 = std::int64_t;

i64 Abs(i64 v) {
    return v < 0 ? -v : v;
}

// The line in terms of its longer ("major") axis: pixel i (0 ≤ i < n) sits at
// major0 + i·step, minor0 + floor((2·i·d + n) / 2n).
struct Walk {
    bool xMajor;
    i64 n;
    i64 step;
    i64 d;
    i64 major0, minor0;

    Walk(int x1, int y1, int x2, int y2) {
        const i64 dx = i64{x2} - x1, dy = i64{y2} - y1;
        xMajor = Abs(dx) >= Abs(dy);
        n = xMajor ? Abs(dx) : Abs(dy);
        step = (xMajor ? dx : dy) < 0 ? -1 : 1;
        d = xMajor ? dy : dx;
        major0 = xMajor ? x1 : y1;
        minor0 = xMajor ? y1 : x1;
    }
    i64 Minor(i64 i) const { return minor0 + FloorDiv(2 * i * d + n, 2 * n); }
};

bool Inside(const ClipBox& c, i64 x, i64 y) {
    return x >= c.left && x < c.right && y >= c.top && y < c.bottom;
}

// The first i in [lo, hi) for which `holds` is true, where `holds` is false
// and then true along the range; hi when it never holds.
template <typename Predicate>
i64 FirstHolding(i64 lo, i64 hi, Predicate holds) {
    while (lo < hi) {
        const i64 mid = lo + (hi - lo) / 2;
        if (holds(mid)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

}  // namespace

void RasterThinLineReference(int x1, int y1, int x2, int y2, const ClipBox& clip,
                             const SpanSink& sink) {
    const Walk w(x1, y1, x2, y2);
    for (i64 i = 0; i < w.n; ++i) {
        const i64 major = w.major0 + i * w.step;
        const i64 minor = w.Minor(i);
        const i64 x = w.xMajor ? major : minor;
        const i64 y = w.xMajor ? minor : major;
        if (Inside(clip, x, y)) {
            sink.span(sink.context, static_cast<int>(y), static_cast<int>(x),
                      static_cast<int>(x) + 1);
        }
    }
}

void RasterThinLine(int x1, int y1, int x2, int y2, const ClipBox& clip, const SpanSink& sink) {
    const Walk w(x1, y1, x2, y2);
    if (w.n == 0 || clip.left >= clip.right || clip.top >= clip.bottom) return;
    const i64 majorLo = w.xMajor ? clip.left : clip.top;
    const i64 majorHi = w.xMajor ? clip.right : clip.bottom;
    const i64 minorLo = w.xMajor ? clip.top : clip.left;
    const i64 minorHi = w.xMajor ? clip.bottom : clip.right;

    // The steps whose major coordinate is inside the box...
    i64 first, end;
    if (w.step > 0) {
        first = std::max<i64>(0, majorLo - w.major0);
        end = std::min<i64>(w.n, majorHi - w.major0);
    } else {
        first = std::max<i64>(0, w.major0 - majorHi + 1);
        end = std::min<i64>(w.n, w.major0 - majorLo + 1);
    }
    if (first >= end) return;
    // ...narrowed to those whose minor coordinate is too (it moves one way only).
    if (w.d >= 0) {
        first = FirstHolding(first, end, [&](i64 i) { return w.Minor(i) >= minorLo; });
        end = FirstHolding(first, end, [&](i64 i) { return w.Minor(i) >= minorHi; });
    } else {
        first = FirstHolding(first, end, [&](i64 i) { return w.Minor(i) < minorHi; });
        end = FirstHolding(first, end, [&](i64 i) { return w.Minor(i) < minorLo; });
    }
    if (first >= end) return;

    // Minor coordinate as quotient and remainder of (2·i·d + n) / 2n, kept
    // up to date by adding 2·d per step (|2·d| ≤ 2n: one carry at most).
    const i64 twoN = 2 * w.n;
    const i64 numerator = 2 * first * w.d + w.n;
    i64 minor = w.minor0 + FloorDiv(numerator, twoN);
    i64 remainder = numerator - FloorDiv(numerator, twoN) * twoN;
    i64 major = w.major0 + first * w.step;
    // Runs along x on one row leave as one span.
    i64 runStart = major;
    for (i64 i = first; i < end; ++i) {
        const i64 row = minor;
        if (!w.xMajor) {
            sink.span(sink.context, static_cast<int>(major), static_cast<int>(minor),
                      static_cast<int>(minor) + 1);
        }
        remainder += 2 * w.d;
        if (remainder >= twoN) {
            remainder -= twoN;
            ++minor;
        } else if (remainder < 0) {
            remainder += twoN;
            --minor;
        }
        if (w.xMajor && (minor != row || i + 1 == end)) {
            const i64 left = std::min(runStart, major), right = std::max(runStart, major);
            sink.span(sink.context, static_cast<int>(row), static_cast<int>(left),
                      static_cast<int>(right) + 1);
            runStart = major + w.step;
        }
        major += w.step;
    }
}

}  // namespace platform::gdi
