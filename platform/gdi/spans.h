// What the shape rasterisers produce: runs of pixels on one row, handed to a
// sink, and the box they are cut to. Coordinates are surface pixels; a pixel
// (x, y) covers the square from (x, y) to (x + 1, y + 1).
#pragma once

#include <cstdint>

namespace platform::gdi {

// Left and top inclusive, right and bottom exclusive.
struct ClipBox {
    int left, top, right, bottom;
};

// Receives the pixels left ≤ x < right of row y; every run lies inside the
// clip box given to the rasteriser and is not empty.
struct SpanSink {
    void (*span)(void* context, int y, int left, int right);
    void* context;
};

// Shapes with a coordinate beyond ±2^27 are not drawn, as the platform's
// device contexts refuse them; inside that range all arithmetic is exact.
inline constexpr std::int64_t kMaxShapeCoordinate = std::int64_t{1} << 27;

inline bool ShapeCoordinateOk(std::int64_t v) {
    return v >= -kMaxShapeCoordinate && v <= kMaxShapeCoordinate;
}

// Integer division rounding down / up, for any signs (divisor not 0).
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

}  // namespace platform::gdi
