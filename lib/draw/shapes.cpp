// Vector drawing through the back surface's device context: every call
// takes the context, selects its pen and brush, draws, puts the previous
// ones back and releases the context.
#include "lib/draw/shapes.h"

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "platform/display/blit.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/shape_dc.h"

namespace ymDraw {

namespace dd = platform::display;
namespace gdi = platform::gdi;

namespace {

// Holds the source rectangle of the most recent GrabScreen. BltFast is given its address, and it
// is overwritten on every call.
platform::RECT gGrabRect = {};

// The one pen style every outline here uses. The colour goes through unchanged as a COLORREF, so
// it keeps the 0x00BBGGRR layout.
gdi::Pen SolidPen(int color, int width) {
    return gdi::Pen{static_cast<platform::COLORREF>(color), width};
}

}  // namespace

void InvertRect(int left, int top, int right, int bottom) {
    gdi::ShapeDC* dc = gdi::GetSurfaceShapeDC(backSurface);
    // If the surface gives no device context, the call draws nothing and reports nothing.
    if (dc == nullptr) return;
    gdi::InvertRect(dc, platform::RECT{left, top, right, bottom});
    gdi::ReleaseSurfaceShapeDC(dc);
}

void DrawPolygon(const platform::POINT* points, int count, int color, int backgroundColor,
                 int width, int fillStyle) {
    gdi::ShapeDC* dc = gdi::GetSurfaceShapeDC(backSurface);
    if (dc == nullptr) return;
    // Fill style 0 selects a hollow brush, so the interior is left as it is. Every other value,
    // including ones above 2, selects the diagonal-cross hatch in the line colour.
    const gdi::Brush brush =
        fillStyle == 0 ? gdi::Brush{gdi::BS_HOLLOW, 0, 0}
                       : gdi::Brush{gdi::BS_HATCHED, static_cast<platform::COLORREF>(color),
                                    gdi::HS_DIAGCROSS};
    // The previously selected brush and pen are kept, and put back in reverse order before the
    // context is released.
    const gdi::Brush previousBrush = gdi::SelectBrush(dc, brush);
    const gdi::Pen previousPen = gdi::SelectPen(dc, SolidPen(color, width));
    // Only style 2 makes the gaps between hatch lines show the existing pixels. Any other style
    // paints them in backgroundColor (for example, style 5 behaves like 1).
    if (fillStyle == 2) {
        gdi::SetBkMode(dc, gdi::TRANSPARENT);
    } else {
        gdi::SetBkColor(dc, static_cast<platform::COLORREF>(backgroundColor));
    }
    gdi::Polygon(dc, points, count);
    gdi::SelectPen(dc, previousPen);
    gdi::SelectBrush(dc, previousBrush);
    gdi::ReleaseSurfaceShapeDC(dc);
}

void GetPixel(int x, int y, int* red, int* green, int* blue) {
    // The COLORREF holds red in the low byte. For example, 0x00336699 splits into red 153, green
    // 102 and blue 51.
    const std::uint32_t color = gdi::GetPixel(backSurface, x, y);
    *red = static_cast<int>(color & 0xFF);
    *green = static_cast<int>((color >> 8) & 0xFF);
    *blue = static_cast<int>((color >> 16) & 0xFF);
}

void SetPixel(int x, int y, int color) {
    gdi::SetPixel(backSurface, x, y, static_cast<std::uint32_t>(color));
}

void DrawLine(int x1, int y1, int x2, int y2, int color, int width) {
    gdi::ShapeDC* dc = gdi::GetSurfaceShapeDC(backSurface);
    if (dc == nullptr) return;
    const gdi::Pen previousPen = gdi::SelectPen(dc, SolidPen(color, width));
    // The line starts at the current position set here, so MoveTo must come before LineTo.
    gdi::MoveTo(dc, x1, y1);
    gdi::LineTo(dc, x2, y2);
    gdi::SelectPen(dc, previousPen);
    gdi::ReleaseSurfaceShapeDC(dc);
}

void DrawRect(int left, int top, int right, int bottom, int fillColor, int outlineColor,
              int width) {
    gdi::ShapeDC* dc = gdi::GetSurfaceShapeDC(backSurface);
    if (dc == nullptr) return;
    // A solid brush in the fill colour paints the interior, and the pen draws the border.
    const gdi::Brush previousBrush = gdi::SelectBrush(
        dc, gdi::Brush{gdi::BS_SOLID, static_cast<platform::COLORREF>(fillColor), 0});
    const gdi::Pen previousPen = gdi::SelectPen(dc, SolidPen(outlineColor, width));
    gdi::Rectangle(dc, left, top, right, bottom);
    gdi::SelectPen(dc, previousPen);
    gdi::SelectBrush(dc, previousBrush);
    gdi::ReleaseSurfaceShapeDC(dc);
}

void DrawBezier(const platform::POINT* points, int count, int color, int width) {
    gdi::ShapeDC* dc = gdi::GetSurfaceShapeDC(backSurface);
    if (dc == nullptr) return;
    const gdi::Pen previousPen = gdi::SelectPen(dc, SolidPen(color, width));
    gdi::PolyBezier(dc, points, count);
    gdi::SelectPen(dc, previousPen);
    gdi::ReleaseSurfaceShapeDC(dc);
}

long GrabScreen(int object, int left, int top, int right, int bottom) {
    gGrabRect = platform::RECT{left, top, right, bottom};
    // The object's surface receives the rectangle at its (0, 0). NOCOLORKEY copies every pixel.
    // WAIT makes the call wait while the blitter is busy, so it does not return at once.
    const dd::HRESULT result = dd::BltFast(SurfaceOf(object), 0, 0, backSurface, &gGrabRect,
                                           dd::DDBLTFAST_NOCOLORKEY | dd::DDBLTFAST_WAIT);
    // The copy is not repeated after the restore, so the caller still receives the lost-surface
    // code.
    if (result == dd::DDERR_SURFACELOST) Restore();
    return result;
}

}  // namespace ymDraw
