// Clipped copies of image objects (keyed and opaque, onto the back surface
// or into another object) and stretched copies.
#include "lib/draw/blit.h"

#include <cstdint>
#include <initializer_list>

#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "platform/display/blit.h"
#include "platform/gdi/bitmap.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

// The rectangles handed to the display live here, not on each call's stack
// frame, as every copy of the module keeps them.
platform::RECT gSourceRect = {};
platform::RECT gTargetRect = {};

// Cuts (x, y, l, t, r, b) to the clip window. False when nothing is left to
// draw: an empty rectangle still goes to the display, which draws nothing.
// Worked in 64 bits so that far-off coordinates cannot overflow.
bool Clip(int& x, int& y, int& l, int& t, int& r, int& b) {
    std::int64_t X = x, Y = y, L = l, T = t, R = r, B = b;
    if (X + (R - L) > clipRight) R = L + clipRight - X;
    if (Y + (B - T) > clipBottom) B = T + clipBottom - Y;
    if (X < clipLeft) {
        L += clipLeft - X;
        X = clipLeft;
    }
    if (Y < clipTop) {
        T += clipTop - Y;
        Y = clipTop;
    }
    if (R < L || B < T) return false;
    for (const std::int64_t v : {L, T, R, B}) {
        if (v < INT32_MIN || v > INT32_MAX) return false;  // outside any surface
    }
    x = static_cast<int>(X);
    y = static_cast<int>(Y);
    l = static_cast<int>(L);
    t = static_cast<int>(T);
    r = static_cast<int>(R);
    b = static_cast<int>(B);
    return true;
}

dd::HRESULT ClippedCopy(dd::Surface* target, int x, int y, int object, int l, int t, int r, int b,
                        bool keyed) {
    if (!Clip(x, y, l, t, r, b)) return dd::DD_OK;
    gSourceRect = platform::RECT{l, t, r, b};
    const dd::HRESULT result = dd::BltFast(
        target, x, y, SurfaceOf(object), &gSourceRect,
        (keyed ? dd::DDBLTFAST_SRCCOLORKEY : dd::DDBLTFAST_NOCOLORKEY) | dd::DDBLTFAST_WAIT);
    if (result == dd::DDERR_SURFACELOST) Restore();
    return result;
}

void Stretch(int x, int y, int object, int l, int t, int r, int b, int width, int height,
             bool keyed) {
    if (stretchSupported != 0) {
        gSourceRect = platform::RECT{l, t, r, b};
        gTargetRect = platform::RECT{x, y, x + width, y + height};
        const dd::HRESULT result =
            dd::Blt(backSurface, &gTargetRect, SurfaceOf(object), &gSourceRect,
                    (keyed ? dd::DDBLT_KEYSRC : 0u) | dd::DDBLT_WAIT, 0);
        if (result == dd::DDERR_SURFACELOST) Restore();
        return;
    }
    // Without a scaling display: stretch into the buffer sprite through the
    // device contexts (cut at its edges, keeping the scale), then a clipped
    // copy from there (so at most the screen's size).
    platform::gdi::StretchBlt(ImageObjects[kBufferSprite].surface, 0, 0, width, height,
                              SurfaceOf(object), l, t, r - l, b - t);
    if (keyed) {
        Draw(x, y, kBufferSprite, 0, 0, width, height);
    } else {
        DrawOpaque(x, y, kBufferSprite, 0, 0, width, height);
    }
}

}  // namespace

void SetClipWindow(int left, int top, int right, int bottom) {
    clipLeft = left;
    clipTop = top;
    clipRight = right;
    clipBottom = bottom;
}

void Draw(int x, int y, int object, int left, int top, int right, int bottom) {
    ClippedCopy(backSurface, x, y, object, left, top, right, bottom, true);
}

void DrawOpaque(int x, int y, int object, int left, int top, int right, int bottom) {
    ClippedCopy(backSurface, x, y, object, left, top, right, bottom, false);
}

long DrawToObject(int destination, int x, int y, int object, int left, int top, int right,
                  int bottom) {
    return ClippedCopy(SurfaceOf(destination), x, y, object, left, top, right, bottom, true);
}

long DrawToObjectOpaque(int destination, int x, int y, int object, int left, int top, int right,
                        int bottom) {
    return ClippedCopy(SurfaceOf(destination), x, y, object, left, top, right, bottom, false);
}

void DrawStretch(int x, int y, int object, int left, int top, int right, int bottom, int width,
                 int height) {
    Stretch(x, y, object, left, top, right, bottom, width, height, true);
}

void DrawStretchOpaque(int x, int y, int object, int left, int top, int right, int bottom,
                       int width, int height) {
    Stretch(x, y, object, left, top, right, bottom, width, height, false);
}

}  // namespace ymDraw
