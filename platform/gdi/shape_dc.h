// Device contexts for shapes on a surface: the selected pen and brush, the
// background mode and colour, the current position, and the drawing calls
// (lines, rectangles, polygons, Bézier curves, inverting). Getting a context
// locks the surface's pixels for it and releasing it unlocks them, so shapes
// cannot be drawn while a text context holds the same surface. The
// rasterisers are our own (line_raster, pen_raster, polygon_raster); they cut
// everything to the surface. A shape with a coordinate beyond ±2^27 is not
// drawn (the call answers false).
#pragma once

#include <cstdint>

#include "platform/display/surface.h"
#include "platform/gdi/dc_types.h"
#include "platform/win_types.h"

namespace platform::gdi {

// A solid pen. Widths of 1 and less draw one-pixel lines whose end points
// are left out; wider pens draw round-ended strokes of that width.
struct Pen {
    COLORREF color;
    int width;
};

// Brush styles, and the one hatch pattern there is.
inline constexpr int BS_SOLID = 0;
inline constexpr int BS_HOLLOW = 1;
inline constexpr int BS_HATCHED = 2;
inline constexpr int HS_DIAGCROSS = 5;

struct Brush {
    int style;
    COLORREF color;
    int hatch;  // HS_DIAGCROSS for BS_HATCHED
};

struct ShapeDC;

// nullptr when the surface is missing, lost or locked, or when every context
// is in use. A fresh context has a black one-pixel pen, a white solid brush,
// an opaque white background and its position at (0, 0).
ShapeDC* GetSurfaceShapeDC(display::Surface* surface);
// Gives the context back and unlocks the surface; nullptr is ignored.
void ReleaseSurfaceShapeDC(ShapeDC* dc);

// Each returns what was selected or set before.
Pen SelectPen(ShapeDC* dc, const Pen& pen);
Brush SelectBrush(ShapeDC* dc, const Brush& brush);
int SetBkMode(ShapeDC* dc, int mode);
COLORREF SetBkColor(ShapeDC* dc, COLORREF color);

// The current position, where LineTo starts.
void MoveTo(ShapeDC* dc, int x, int y);
// A line with the pen from the current position to (x, y), which becomes
// the current position.
bool LineTo(ShapeDC* dc, int x, int y);
// The inside by the alternate rule with the brush, then the closed outline
// through the points with the pen.
bool Polygon(ShapeDC* dc, const POINT* points, int count);
// Pixels left ≤ x < right, top ≤ y < bottom (the corners in either order)
// with the brush, then their border with the pen. An empty rectangle draws
// nothing.
bool Rectangle(ShapeDC* dc, int left, int top, int right, int bottom);
// Cubic Bézier curves through 1 + 3n points with the pen, as one open line
// whose last point is left out.
bool PolyBezier(ShapeDC* dc, const POINT* points, int count);
// Every pixel left ≤ x < right, top ≤ y < bottom takes the inverse of its
// colour; an empty rectangle changes nothing.
bool InvertRect(ShapeDC* dc, const RECT& rect);

}  // namespace platform::gdi
