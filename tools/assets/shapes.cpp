// Distance functions of the basic shapes and their combinations.
#include "tools/assets/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace assets {

namespace {

// Widens the box on every side. Each shape below grows its box by one pixel beyond its edge so
// that the soft anti-aliased rim still lies inside the area that painting looks at.
Bounds Grow(Bounds b, float by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

Bounds Join(const Bounds& a, const Bounds& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Projects the point onto the segment, with t clamped to [0, 1] so that past either end the
// distance is to that endpoint. For example, the point (5, 3) against the segment (0,0)–(10,0)
// gives t 0.5 and distance 3, while (14, 3) clamps t to 1 and gives hypot(4, 3) = 5. A zero-length
// segment keeps t at 0 and measures to (x0, y0).
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float lengthSquared = dx * dx + dy * dy;
    float t = 0;
    if (lengthSquared > 0)
        t = std::clamp(((px - x0) * dx + (py - y0) * dy) / lengthSquared, 0.f, 1.f);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

}  // namespace

// Distance to the centre minus the radius. With radius 4, the centre gives -4 and a point 5 pixels
// away gives 1.
Shape Circle(float cx, float cy, float radius) {
    return {Grow({cx, cy, cx, cy}, radius + 1),
            [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; }};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    // Not an exact distance, but its gradient is right at the edge, which is
    // all anti-aliasing and thin outlines need.
    return {Grow({cx - rx, cy - ry, cx + rx, cy + ry}, 1), [=](float x, float y) {
                // Normalised coordinates: k0 is 1 exactly on the edge, and k1 rescales the result
                // back into pixels. For rx 10 and ry 5 at (cx + 20, cy), k0 is 2 and k1 is 0.2, so
                // the result is 2 × 1 / 0.2 = 10.
                const float nx = (x - cx) / rx;
                const float ny = (y - cy) / ry;
                const float k0 = std::hypot(nx, ny);
                const float k1 = std::hypot(nx / rx, ny / ry);
                // At the centre k1 is zero and the division would fail, so the depth there is
                // taken as the smaller radius.
                if (k1 == 0) return -std::min(rx, ry);
                return k0 * (k0 - 1) / k1;
            }};
}

Shape RoundedBox(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2;
    const float cy = (top + bottom) / 2;
    // Half-sizes of the inner box whose distance, minus the radius, gives the rounded corners.
    const float hx = (right - left) / 2 - radius;
    const float hy = (bottom - top) / 2 - radius;
    return {Grow({left, top, right, bottom}, 1), [=](float x, float y) {
                const float qx = std::abs(x - cx) - hx;
                const float qy = std::abs(y - cy) - hy;
                // Positive only beyond the inner box. The min term adds the negative depth inside:
                // for a 10 × 10 box with radius 0, the centre gives q (-5, -5) and the result -5.
                const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
                return outside + std::min(std::max(qx, qy), 0.f) - radius;
            }};
}

Shape Capsule(float x0, float y0, float x1, float y1, float radius) {
    const Bounds box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    return {Grow(box, radius + 1),
            [=](float x, float y) { return SegmentDistance(x, y, x0, y0, x1, y1) - radius; }};
}

Shape Polygon(std::vector<Point> points, float rounding) {
    Bounds box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) box = Join(box, {p.x, p.y, p.x, p.y});
    return {Grow(box, rounding + 1), [pts = std::move(points), rounding](float x, float y) {
                float nearest = 1e9f;
                bool inside = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Point& a = pts[i];
                    const Point& b = pts[j];
                    // j trails i, starting at the last point, so the closing edge from the last
                    // point back to the first is included.
                    nearest = std::min(nearest, SegmentDistance(x, y, a.x, a.y, b.x, b.y));
                    // Even-odd crossing test for the sign.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                        // Toggled once for each edge crossed by a ray to the right. The straddle
                        // test guarantees a.y ≠ b.y, so the division is defined.
                        inside = !inside;
                    }
                }
                // Subtracting the rounding grows the shape outward by that much, which is why the
                // box was grown by rounding + 1.
                return (inside ? -nearest : nearest) - rounding;
            }};
}

std::vector<Point> Smooth(const std::vector<Point>& points, int passes) {
    std::vector<Point> current = points;
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Point> next;
        next.reserve(current.size() * 2);
        for (size_t i = 0; i < current.size(); ++i) {
            const Point& a = current[i];
            // The modulo wraps to the first point so the outline stays closed. Each pass doubles
            // the count: 18 points with 3 passes give 144.
            const Point& b = current[(i + 1) % current.size()];
            next.push_back({a.x * 0.75f + b.x * 0.25f, a.y * 0.75f + b.y * 0.25f});
            next.push_back({a.x * 0.25f + b.x * 0.75f, a.y * 0.25f + b.y * 0.75f});
        }
        current = std::move(next);
    }
    return current;
}

Shape Union(Shape a, Shape b) {
    const Bounds box = Join(a.bounds, b.bounds);
    return {box, [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
                return std::min(da(x, y), db(x, y));
            }};
}

Shape Intersect(Shape a, Shape b) {
    const Bounds box{std::max(a.bounds.left, b.bounds.left), std::max(a.bounds.top, b.bounds.top),
                     std::min(a.bounds.right, b.bounds.right),
                     std::min(a.bounds.bottom, b.bounds.bottom)};
    return {box, [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
                return std::max(da(x, y), db(x, y));
            }};
}

Shape Subtract(Shape a, Shape b) {
    const Bounds box = a.bounds;
    return {box, [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
                // Inside a and outside b. The result never leaves a, so a's box is enough.
                return std::max(da(x, y), -db(x, y));
            }};
}

Shape Rotate(Shape shape, float cx, float cy, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The turned box is bounded by the circle through the old box's far corner.
    const Bounds& b = shape.bounds;
    // The farthest corner from the pivot bounds every turned position of the box.
    const float reach =
        std::max({std::hypot(b.left - cx, b.top - cy), std::hypot(b.right - cx, b.top - cy),
                  std::hypot(b.left - cx, b.bottom - cy), std::hypot(b.right - cx, b.bottom - cy)});
    return {{cx - reach, cy - reach, cx + reach, cy + reach},
            [=, d = std::move(shape.distance)](float x, float y) {
                // Turn the sample point back by the angle and ask the original shape.
                const float dx = x - cx;
                const float dy = y - cy;
                // Turns the sample point by the opposite angle, so asking the unturned shape gives
                // the turned one.
                return d(cx + dx * c + dy * s, cy - dx * s + dy * c);
            }};
}

}  // namespace assets
