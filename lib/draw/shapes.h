// Vector drawing on the back surface through its device context: pixels,
// lines, rectangles, polygons, Bézier curves, inverting a rectangle, and
// copying a rectangle of the back surface into an image object. Colours are
// 0x00BBGGRR; coordinates are back-surface pixels, cut at the surface's
// edges (the clip window does not apply). Each call takes the context, draws
// and gives it back, so none may run while a text scope holds the back
// surface.
#pragma once

#include "platform/win_types.h"

namespace ymDraw {

void InvertRect(int left, int top, int right, int bottom);
// Fill style 0: outline only; 1: diagonal-cross hatch in the colour over the
// background colour; 2: the same hatch with see-through gaps.
void DrawPolygon(const platform::POINT* points, int count, int color, int backgroundColor,
                 int width, int fillStyle);
// The pixel's red, green and blue (255 each outside the surface).
void GetPixel(int x, int y, int* red, int* green, int* blue);
void SetPixel(int x, int y, int color);
// From (x1, y1) to (x2, y2); a one-pixel line leaves the end point out.
void DrawLine(int x1, int y1, int x2, int y2, int color, int width);
// Filled in the fill colour, bordered in the outline colour; width 0 is 1.
void DrawRect(int left, int top, int right, int bottom, int fillColor, int outlineColor, int width);
// 1 + 3n points: start, then two control points and an end point per curve.
void DrawBezier(const platform::POINT* points, int count, int color, int width);
// Copies the rectangle into the object at (0, 0), no colour key. The result
// of the copy (0 on success); on a lost surface everything is restored first.
long GrabScreen(int object, int left, int top, int right, int bottom);

}  // namespace ymDraw
