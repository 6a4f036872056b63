// Writing the shape rasterisers' runs into a locked surface: a solid colour,
// the diagonal-cross hatch (over its background colour or with see-through
// gaps), or the inverse of what is there.
#pragma once

#include <cstdint>

#include "platform/display/pixel_format.h"
#include "platform/gdi/spans.h"

namespace platform::gdi {

// The hatch's pixels: two diagonals through every eighth pixel of each row
// and column, an 8 × 8 pattern aligned to the surface's top-left corner.
constexpr bool DiagonalCrossAt(int x, int y) {
    return ((x - y) & 7) == 0 || ((x + y) & 7) == 0;
}

enum class PaintKind { Solid, Hatch, Invert };

struct Paint {
    std::uint8_t* pixels;  // first row of the locked surface
    int pitch;             // bytes
    display::PixelFormat format;
    PaintKind kind;
    std::uint32_t ink;         // pixel value of the pen or brush colour
    std::uint32_t background;  // pixel value under the hatch's gaps, when opaque
    bool opaque;
};

// A sink that paints every run it is given.
SpanSink PaintSink(Paint* paint);

}  // namespace platform::gdi
