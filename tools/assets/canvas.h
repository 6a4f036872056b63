// A small RGB raster with a transparency mask, painted with anti-aliased
// shapes. Transparent pixels are written as pure black, the colour key of
// every picture the game loads.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/assets/shapes.h"

namespace assets {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// Mixes a and b: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, float t);

// Colour of a brush at a pixel centre; lets one paint call lay a gradient.
using Brush = std::function<Rgb(float x, float y)>;
Brush Solid(Rgb colour);
// From c0 at (x0, y0) to c1 at (x1, y1), constant across the line between them.
Brush LinearGradient(float x0, float y0, Rgb c0, float x1, float y1, Rgb c1);

class Canvas {
  public:
    Canvas(int width, int height);

    // Lets a sprite be drawn in screen coordinates: shapes and brushes are
    // given where the canvas's pixel (0, 0) sits on the screen at (x, y).
    void SetOrigin(float x, float y) {
        originX_ = x;
        originY_ = y;
    }
    float OriginX() const { return originX_; }
    float OriginY() const { return originY_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Opaque(int x, int y) const { return opaque_[Index(x, y)] != 0; }
    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }

    // Lays `colour` over the pixel with the given coverage (0..1). Over an
    // opaque pixel it blends; over a transparent one it is all or nothing, so
    // no edge is ever mixed with the transparent black behind a sprite.
    void Blend(int x, int y, Rgb colour, float coverage);

    void Fill(const Brush& brush);
    // Paints the shape with the brush, edges anti-aliased.
    void Paint(const Shape& shape, const Brush& brush);
    // Paints the shape with an outline of `width` pixels inside its edge.
    void Paint(const Shape& shape, const Brush& brush, Rgb outline, float width);
    // Makes the pixels inside the shape transparent again (hard edge).
    void Clear(const Shape& shape);

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    template <typename PerPixel>
    void ForEachPixel(const Bounds& bounds, PerPixel&& perPixel);

    int width_;
    int height_;
    float originX_ = 0;
    float originY_ = 0;
    std::vector<Rgb> pixels_;
    std::vector<uint8_t> opaque_;
};

}  // namespace assets
