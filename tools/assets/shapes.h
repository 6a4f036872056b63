// Shapes as signed distance functions: negative inside, positive outside, in
// pixels. Distances give anti-aliased edges and even-width outlines for free.
#pragma once

#include <functional>
#include <vector>

namespace assets {

struct Point {
    float x = 0;
    float y = 0;
};

// Pixel area a shape can touch; painting looks at nothing outside it.
struct Bounds {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct Shape {
    Bounds bounds;
    std::function<float(float x, float y)> distance;
};

Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
// An axis-aligned box with corners rounded by `radius`.
Shape RoundedBox(float left, float top, float right, float bottom, float radius);
// A thick line with round ends: the arms, handles and strokes of the pictures.
Shape Capsule(float x0, float y0, float x1, float y1, float radius);
// A closed polygon (any winding, may be concave), optionally rounded outwards.
Shape Polygon(std::vector<Point> points, float rounding = 0);

// The closed outline with its corners cut `passes` times (each cut replaces a
// corner by two points a quarter along its edges), so a few hand-placed
// points give a smooth curve.
std::vector<Point> Smooth(const std::vector<Point>& points, int passes);

Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// `a` with `b` cut out of it.
Shape Subtract(Shape a, Shape b);
// The shape turned by `degrees` (clockwise on screen) around (cx, cy).
Shape Rotate(Shape shape, float cx, float cy, float degrees);

}  // namespace assets
