// Shape device contexts: the selected objects, and each drawing call as
// rasteriser runs painted into the locked surface.
#include "platform/gdi/shape_dc.h"

#include <algorithm>
#include <initializer_list>

#include "platform/gdi/bezier_flatten.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/pen_raster.h"
#include "platform/gdi/polygon_raster.h"
#include "platform/gdi/shape_paint.h"

namespace platform::gdi {

// One drawing context over a locked surface. used marks a taken slot. pixels and pitch come from
// display::Lock and are valid only until release. pen, brush, bkMode and bkColor are what the
// drawing calls read. position is the current point that MoveTo sets and LineTo starts from.
struct ShapeDC {
    bool used;
    display::Surface* surface;
    std::uint8_t* pixels;
    int pitch;
    Pen pen;
    Brush brush;
    int bkMode;
    COLORREF bkColor;
    POINT position;
};

namespace {

// A fixed pool: while all four slots are held, GetSurfaceShapeDC returns nullptr.
constexpr int kMaxContexts = 4;
ShapeDC gContexts[kMaxContexts];

ClipBox SurfaceBox(const ShapeDC* dc) {
    // The whole surface is the clip box, and no other clipping is applied.
    return ClipBox{0, 0, dc->surface->width, dc->surface->height};
}

bool PointsOk(const POINT* points, int count) {
    for (int i = 0; i < count; ++i) {
        // One unusable coordinate rejects the whole call before anything is drawn.
        if (!ShapeCoordinateOk(points[i].x) || !ShapeCoordinateOk(points[i].y)) return false;
    }
    return true;
}

Paint MakePaint(const ShapeDC* dc, PaintKind kind, COLORREF color) {
    const display::PixelFormat& format = dc->surface->format;
    // The top byte of each colour is masked off before conversion. The background counts as opaque
    // in every mode except TRANSPARENT.
    return Paint{dc->pixels,
                 dc->pitch,
                 format,
                 kind,
                 display::PixelFromColor(format, color & 0xFFFFFF),
                 display::PixelFromColor(format, dc->bkColor & 0xFFFFFF),
                 dc->bkMode != TRANSPARENT};
}

// The brush's paint; false for a hollow brush, which paints nothing.
bool BrushPaint(const ShapeDC* dc, Paint* paint) {
    // Only the solid and hatched styles paint. Every other style, a hollow brush among them,
    // leaves the fill out.
    switch (dc->brush.style) {
        case BS_SOLID:
            *paint = MakePaint(dc, PaintKind::Solid, dc->brush.color);
            return true;
        case BS_HATCHED:
            *paint = MakePaint(dc, PaintKind::Hatch, dc->brush.color);
            return true;
        default:
            return false;
    }
}

// One segment of an outline with the selected pen.
void Stroke(const ShapeDC* dc, Paint* pen, POINT from, POINT to) {
    const SpanSink sink = PaintSink(pen);
    // Widths 0 and 1 both take the one-pixel line. Width 2 and more take the round-ended wide
    // segment.
    if (dc->pen.width <= 1) {
        RasterThinLine(from.x, from.y, to.x, to.y, SurfaceBox(dc), sink);
    } else {
        RasterWideSegment(from.x, from.y, to.x, to.y, dc->pen.width, SurfaceBox(dc), sink);
    }
}

// Draws a polyline point by point, for the curves.
struct PolylineDraw {
    const ShapeDC* dc;
    Paint pen;
    POINT last;
    bool started;
};

void NextPolylinePoint(void* context, POINT p) {
    auto* draw = static_cast<PolylineDraw*>(context);
    // The first point only sets the start. Each later point strokes from the one before it.
    if (draw->started) Stroke(draw->dc, &draw->pen, draw->last, p);
    draw->last = p;
    draw->started = true;
}

}  // namespace

ShapeDC* GetSurfaceShapeDC(display::Surface* surface) {
    if (surface == nullptr) return nullptr;
    for (ShapeDC& dc : gContexts) {
        if (dc.used) continue;
        std::uint8_t* pixels = nullptr;
        int pitch = 0;
        // A lock failure gives up at once and leaves the slot free.
        if (display::Lock(surface, &pixels, &pitch) != display::DD_OK) return nullptr;
        // New contexts start with a black pen of width 1, a solid white brush, an opaque white
        // background and the current point at the origin.
        dc = ShapeDC{true,   surface,          pixels,
                     pitch,  Pen{0x000000, 1}, Brush{BS_SOLID, 0xFFFFFF, 0},
                     OPAQUE, 0xFFFFFF,         POINT{0, 0}};
        return &dc;
    }
    return nullptr;
}

void ReleaseSurfaceShapeDC(ShapeDC* dc) {
    // Null or already released contexts are ignored. After release, pixels must no longer be used.
    if (dc == nullptr || !dc->used) return;
    display::Unlock(dc->surface);
    dc->used = false;
}

Pen SelectPen(ShapeDC* dc, const Pen& pen) {
    // Each Select and Set call returns the previous value, so the caller can restore it.
    const Pen before = dc->pen;
    dc->pen = pen;
    return before;
}

Brush SelectBrush(ShapeDC* dc, const Brush& brush) {
    const Brush before = dc->brush;
    dc->brush = brush;
    return before;
}

int SetBkMode(ShapeDC* dc, int mode) {
    const int before = dc->bkMode;
    dc->bkMode = mode;
    return before;
}

COLORREF SetBkColor(ShapeDC* dc, COLORREF color) {
    const COLORREF before = dc->bkColor;
    dc->bkColor = color;
    return before;
}

void MoveTo(ShapeDC* dc, int x, int y) {
    dc->position = POINT{x, y};
}

bool LineTo(ShapeDC* dc, int x, int y) {
    const POINT to{x, y};
    const POINT ends[2] = {dc->position, to};
    // The current point moves even when the coordinates are rejected and nothing is drawn.
    dc->position = to;
    if (!PointsOk(ends, 2)) return false;
    Paint pen = MakePaint(dc, PaintKind::Solid, dc->pen.color);
    Stroke(dc, &pen, ends[0], ends[1]);
    return true;
}

bool Polygon(ShapeDC* dc, const POINT* points, int count) {
    // Two points are accepted: the fill needs three and draws nothing, and the outline strokes the
    // segment there and back.
    if (points == nullptr || count < 2 || !PointsOk(points, count)) return false;
    Paint brush;
    if (BrushPaint(dc, &brush)) {
        // The fill is painted first, so the outline is drawn over its edge pixels.
        RasterPolygonFill(points, count, SurfaceBox(dc), PaintSink(&brush));
    }
    Paint pen = MakePaint(dc, PaintKind::Solid, dc->pen.color);
    for (int i = 0; i < count; ++i) Stroke(dc, &pen, points[i], points[(i + 1) % count]);
    return true;
}

bool Rectangle(ShapeDC* dc, int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    for (const int v : {left, top, right, bottom}) {
        if (!ShapeCoordinateOk(v)) return false;
    }
    // A rectangle with no width or no height still succeeds, drawing nothing.
    if (left == right || top == bottom) return true;
    Paint brush;
    if (BrushPaint(dc, &brush)) {
        const ClipBox box = SurfaceBox(dc);
        const SpanSink sink = PaintSink(&brush);
        const int l = std::max(left, box.left), r = std::min(right, box.right);
        for (int y = std::max(top, box.top); y < std::min(bottom, box.bottom) && l < r; ++y) {
            sink.span(sink.context, y, l, r);
        }
    }
    // The border runs through the outermost pixels inside the rectangle.
    const POINT corners[4] = {
        {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    Paint pen = MakePaint(dc, PaintKind::Solid, dc->pen.color);
    for (int i = 0; i < 4; ++i) Stroke(dc, &pen, corners[i], corners[(i + 1) % 4]);
    return true;
}

bool PolyBezier(ShapeDC* dc, const POINT* points, int count) {
    if (points == nullptr || !IsBezierCount(count) || !PointsOk(points, count)) return false;
    // started is false, so the first flattened point only becomes the start of the first segment.
    PolylineDraw draw{dc, MakePaint(dc, PaintKind::Solid, dc->pen.color), POINT{0, 0}, false};
    FlattenBeziers(points, count, NextPolylinePoint, &draw);
    return true;
}

bool InvertRect(ShapeDC* dc, const RECT& rect) {
    const ClipBox box = SurfaceBox(dc);
    const std::int64_t l = std::max<std::int64_t>(rect.left, box.left);
    const std::int64_t r = std::min<std::int64_t>(rect.right, box.right);
    // Inverting ignores the pen, the brush and the colour passed here. The bounds are clamped in
    // 64 bits, and a rectangle whose left is not below its right, or whose top is not above its
    // bottom, inverts nothing.
    Paint invert = MakePaint(dc, PaintKind::Invert, 0);
    const SpanSink sink = PaintSink(&invert);
    for (std::int64_t y = std::max<std::int64_t>(rect.top, box.top);
         y < std::min<std::int64_t>(rect.bottom, box.bottom) && l < r; ++y) {
        sink.span(sink.context, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    }
    return true;
}

}  // namespace platform::gdi
