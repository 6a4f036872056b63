// The plain per-pixel walks of the members that have a fast path. The fast
// paths must give the same pixels bit for bit; the tests compare them on
// random surfaces.
#pragma once

namespace ymDraw::effects {

int CrossfadeRGBReference(int x, int y, int red, int green, int blue, int object, int left, int top,
                          int right, int bottom);
int BlendAddReference(int x, int y, int object, int left, int top, int right, int bottom);
int BlendAlphaRGBReference(int x, int y, float red, float green, float blue, int object, int left,
                           int top, int right, int bottom);
int RotateZoomReference(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int left,
                        int top, int right, int bottom);

}  // namespace ymDraw::effects
