// Pixel storage, blending and shape painting of the picture canvas.
#include "tools/assets/canvas.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// Interpolates one channel as a + (b - a) * t with t clamped to 0..1, so a gradient sampled beyond
// its end points keeps the end colour. The difference is computed as int, so b < a also works: a =
// 200, b = 100, t = 0.25 gives 175.
uint8_t MixChannel(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.f, 1.f)));
}

// Share of a pixel covered by a shape whose edge is `distance` away from the
// pixel centre: a one-pixel ramp across the edge.
float Coverage(float distance) {
    // Inside distances are negative. A distance of -0.5 or less gives full coverage, +0.5 or more
    // gives none, and an edge through the pixel centre gives 0.5.
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) {
    return {MixChannel(a.r, b.r, t), MixChannel(a.g, b.g, t), MixChannel(a.b, b.b, t)};
}

Brush Solid(Rgb colour) {
    return [colour](float, float) { return colour; };
}

Brush LinearGradient(float x0, float y0, Rgb c0, float x1, float y1, Rgb c1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // The floor keeps the division finite when both end points coincide; the numerator is then 0
    // too, so every pixel gets c0.
    const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) {
        // Projects the point onto the gradient axis. For (0,0)→(0,100), a pixel at y = 25 gets t =
        // 2500 / 10000 = 0.25.
        return Mix(c0, c1, ((x - x0) * dx + (y - y0) * dy) / lengthSquared);
    };
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height),
      opaque_(static_cast<size_t>(width) * height, 0) {}

void Canvas::Blend(int x, int y, Rgb colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    const size_t i = Index(x, y);
    if (opaque_[i]) {
        pixels_[i] = Mix(pixels_[i], colour, coverage);
    } else if (coverage >= 0.5f) {
        pixels_[i] = colour;
        opaque_[i] = 1;
    }
}

template <typename PerPixel>
void Canvas::ForEachPixel(const Bounds& bounds, PerPixel&& perPixel) {
    // Bounds arrive in screen coordinates and are shifted by the origin into canvas pixels, then
    // clipped. Right and bottom are exclusive, hence +1. With origin x 10, a left bound of 12.3
    // starts at pixel 2.
    const int left = std::max(0, static_cast<int>(std::floor(bounds.left - originX_)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.top - originY_)));
    const int right = std::min(width_, static_cast<int>(std::ceil(bounds.right - originX_)) + 1);
    const int bottom = std::min(height_, static_cast<int>(std::ceil(bounds.bottom - originY_)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) perPixel(x, y, x + 0.5f + originX_, y + 0.5f + originY_);
    }
}

void Canvas::Fill(const Brush& brush) {
    // Marks every pixel opaque, so later paints blend their edges instead of the all-or-nothing
    // rule.
    ForEachPixel({originX_, originY_, originX_ + width_, originY_ + height_},
                 [&](int x, int y, float cx, float cy) {
                     pixels_[Index(x, y)] = brush(cx, cy);
                     opaque_[Index(x, y)] = 1;
                 });
}

void Canvas::Paint(const Shape& shape, const Brush& brush) {
    ForEachPixel(shape.bounds, [&](int x, int y, float cx, float cy) {
        const float coverage = Coverage(shape.distance(cx, cy));
        if (coverage > 0) Blend(x, y, brush(cx, cy), coverage);
    });
}

void Canvas::Paint(const Shape& shape, const Brush& brush, Rgb outline, float width) {
    ForEachPixel(shape.bounds, [&](int x, int y, float cx, float cy) {
        const float d = shape.distance(cx, cy);
        const float outer = Coverage(d);
        if (outer <= 0) return;
        // The outline is the shape's rim; the fill is the shape shrunk by the
        // outline width, laid over it so both edges stay smooth.
        Blend(x, y, outline, outer);
        // The fill's edge is the shape's edge moved inward by `width`. It is laid after the
        // outline, so it covers all but a rim of about `width` pixels.
        Blend(x, y, brush(cx, cy), Coverage(d + width));
    });
}

void Canvas::Clear(const Shape& shape) {
    ForEachPixel(shape.bounds, [&](int x, int y, float cx, float cy) {
        // Only the mask is reset; the stored colour is left as it was.
        if (shape.distance(cx, cy) < 0) opaque_[Index(x, y)] = 0;
    });
}

}  // namespace assets
