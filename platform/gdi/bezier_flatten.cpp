// Flattening cubic Bézier curves into whole-pixel polylines.
#include "platform/gdi/bezier_flatten.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {
namespace {

double Distance(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// The second difference a - 2b + c of three control points, as a length.
double Bend(const POINT& a, const POINT& b, const POINT& c) {
    return Distance(static_cast<double>(a.x) - 2.0 * b.x + c.x,
                    static_cast<double>(a.y) - 2.0 * b.y + c.y);
}

// Steps for one curve: the curve's second derivative is at most 6·dd, with
// dd the larger bend of its control points, so n equal steps stray at most
// 6·dd / (8·n²) from it, and n = √(3·dd) keeps that within a quarter pixel.
int Steps(const POINT& p0, const POINT& p1, const POINT& p2, const POINT& p3) {
    const double dd = std::max(Bend(p0, p1, p2), Bend(p1, p2, p3));
    const double steps = std::ceil(std::sqrt(3.0 * dd));
    return static_cast<int>(std::clamp(steps, 1.0, static_cast<double>(kMaxBezierSteps)));
}

}  // namespace

bool IsBezierCount(int count) {
    return count >= 4 && (count - 1) % 3 == 0;
}

void FlattenBeziers(const POINT* points, int count, void (*point)(void* context, POINT p),
                    void* context) {
    if (points == nullptr || !IsBezierCount(count)) return;
    POINT last = points[0];
    point(context, last);
    for (int first = 0; first + 3 < count; first += 3) {
        const POINT& p0 = points[first];
        const POINT& p1 = points[first + 1];
        const POINT& p2 = points[first + 2];
        const POINT& p3 = points[first + 3];
        const int steps = Steps(p0, p1, p2, p3);
        for (int i = 1; i <= steps; ++i) {
            POINT p = p3;  // the end point exactly, not as computed
            if (i < steps) {
                const double t = static_cast<double>(i) / steps, s = 1 - t;
                const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
                p.x = static_cast<std::int32_t>(
                    std::lround(a * p0.x + b * p1.x + c * p2.x + d * p3.x));
                p.y = static_cast<std::int32_t>(
                    std::lround(a * p0.y + b * p1.y + c * p2.y + d * p3.y));
            }
            if (p.x != last.x || p.y != last.y) {
                point(context, p);
                last = p;
            }
        }
    }
}

}  // namespace platform::gdi
