// Rectangle fills of the back surface and objects, the 50 % tint, and the
// mirrored software copy.
#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "platform/display/blit.h"
#include "platform/display/pixel_format.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

using Pixel16 = dd::PixelIo<2>;  // the tint and the mirrored copy work on 16-bit pixels

// Shared by every fill: each Fill overwrites it before handing its address to Blt.
platform::RECT gFillRect = {};

// Colour-fills the rectangle, right and bottom exclusive, and returns Blt's result unchanged;
// these fills are not held to the clip window.
long Fill(dd::Surface* surface, int left, int top, int right, int bottom, std::uint32_t value) {
    gFillRect = platform::RECT{left, top, right, bottom};
    return dd::Blt(surface, &gFillRect, nullptr, nullptr, dd::DDBLT_COLORFILL | dd::DDBLT_WAIT,
                   value);
}

}  // namespace

long ClearScreen() {
    return Fill(backSurface, 0, 0, screenWidth, screenHeight, 0);
}

// A slot that ValidSlot refuses gives DDERR_INVALIDPARAMS without touching any surface; otherwise
// the object's own width × height is filled.
long ClearObject(int object) {
    if (!ValidSlot(object)) return dd::DDERR_INVALIDPARAMS;
    const ImageObject& o = ImageObjects[object];
    return Fill(o.surface, 0, 0, o.width, o.height, 0);
}

// The rectangle is in the object's own coordinates and is passed on as given.
long ClearObjectArea(int object, int left, int top, int right, int bottom) {
    if (!ValidSlot(object)) return dd::DDERR_INVALIDPARAMS;
    return Fill(ImageObjects[object].surface, left, top, right, bottom, 0);
}

long FillBlack(int left, int top, int right, int bottom) {
    return Fill(backSurface, left, top, right, bottom, 0);
}

// Four one-pixel strips inside the rectangle, their results ignored; for (10, 10, 20, 20) they
// fill rows 10 and 19 and columns 10 and 19.
void FrameBlack(int left, int top, int right, int bottom) {
    FillBlack(left, top, right, top + 1);
    FillBlack(left, bottom - 1, right, bottom);
    FillBlack(left, top, left + 1, bottom);
    FillBlack(right - 1, top, right, bottom);
}

long ClearScreenWhite() {
    // whiteColor is 0 until Screen writes the pixel format, so before that this clears to black.
    return Fill(backSurface, 0, 0, screenWidth, screenHeight, ScreenPixelFormat.whiteColor);
}

long FillWhite(int left, int top, int right, int bottom) {
    return Fill(backSurface, left, top, right, bottom, ScreenPixelFormat.whiteColor);
}

long FillPixel(int left, int top, int right, int bottom, int value) {
    // A raw pixel value, cut to its low 16 bits: 0x12345 fills with 0x2345.
    return Fill(backSurface, left, top, right, bottom, static_cast<std::uint32_t>(value) & 0xFFFF);
}

// Works on 16-bit pixels; on other depths the rectangle is left alone.
int Tint(int left, int top, int right, int bottom, int value) {
    // The rectangle is first cut to the clip window; an empty result still returns 1, as done.
    if (right > clipRight) right = clipRight;
    if (bottom > clipBottom) bottom = clipBottom;
    if (left < clipLeft) left = clipLeft;
    if (top < clipTop) top = clipTop;
    if (right < left || bottom < top) return 1;
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    // A failed lock is the only case that returns 0.
    if (dd::Lock(backSurface, &pixels, &pitch) != dd::DD_OK) return 0;
    // The clip window may be larger than the surface; never touch outside it.
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > backSurface->width) right = backSurface->width;
    if (bottom > backSurface->height) bottom = backSurface->height;
    if (backSurface->format.bytesPerPixel == 2) {
        const std::uint32_t half = ScreenPixelFormat.halfMask;
        // Halving the pixel and the tint and masking each with halfMask before adding them gives
        // the 50 % mix of the two.
        const std::uint32_t tint = ((static_cast<std::uint32_t>(value) & 0xFFFF) >> 1) & half;
        for (int y = top; y < bottom; ++y) {
            std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
            for (int x = left; x < right; ++x) {
                const std::uint32_t p = Pixel16::Load(row + x * 2);
                Pixel16::Store(row + x * 2, ((p >> 1) & half) + tint);
            }
        }
    }
    // Reached on every depth, so each successful lock is matched by an unlock.
    dd::Unlock(backSurface);
    return 1;
}

// Copies the source rectangle to (x, y) on the back surface, mirrored left to right when mode bit
// 1 is set and upside down when bit 2 is set; source pixels of 0 are skipped and left as they
// were.
int DrawMirror(int x, int y, int mode, int object, int left, int top, int right, int bottom) {
    int w = right - left;
    int h = bottom - top;
    // X′ and Y′ count from the unclipped corner: remember how much was cut.
    int cutX = 0, cutY = 0;
    // Right and bottom clipping only shrink the size; left and top clipping also move the source
    // start and record the cut.
    if (x + w > clipRight) w = clipRight - x;
    if (y + h > clipBottom) h = clipBottom - y;
    if (x < clipLeft) {
        cutX = clipLeft - x;
        w -= cutX;
        left += cutX;
        x = clipLeft;
    }
    if (y < clipTop) {
        cutY = clipTop - y;
        h -= cutY;
        top += cutY;
        y = clipTop;
    }
    // A width or height of 0 passes here and copies nothing.
    if (w < 0 || h < 0) return 1;
    dd::Surface* source = SurfaceOf(object);
    std::uint8_t* src = nullptr;
    std::uint8_t* dst = nullptr;
    int srcPitch = 0, dstPitch = 0;
    if (dd::Lock(source, &src, &srcPitch) != dd::DD_OK) return 0;
    // When the second lock fails, the first is released before returning 0; on success they are
    // unlocked in reverse order.
    if (dd::Lock(backSurface, &dst, &dstPitch) != dd::DD_OK) {
        dd::Unlock(source);
        return 0;
    }
    const bool mirrored = (mode & 1) != 0;
    const bool upsideDown = (mode & 2) != 0;
    const int fullLeft = left - cutX;
    const int fullTop = top - cutY;
    // Only 16-bit pixels, and only pixels inside both surfaces are touched.
    if (source->format.bytesPerPixel == 2 && backSurface->format.bytesPerPixel == 2) {
        for (int Y = 0; Y < h; ++Y) {
            const int dy = y + Y;
            const int sy = upsideDown ? bottom - 1 - (Y + cutY) : fullTop + Y + cutY;
            if (dy < 0 || dy >= backSurface->height || sy < 0 || sy >= source->height) continue;
            for (int X = 0; X < w; ++X) {
                const int dx = x + X;
                // With left 0, right 10, x −3 and clipLeft 0, cutX is 3 and w is 7; mirrored, X =
                // 0 reads source column 10 − 1 − 3 = 6, the column the unclipped copy would have
                // put there, and unmirrored it reads 0 + 0 + 3 = 3; rows are chosen the same way.
                const int sx = mirrored ? right - 1 - (X + cutX) : fullLeft + X + cutX;
                if (dx < 0 || dx >= backSurface->width || sx < 0 || sx >= source->width) continue;
                const std::uint32_t v =
                    Pixel16::Load(src + static_cast<std::ptrdiff_t>(sy) * srcPitch + sx * 2);
                if (v != 0)
                    Pixel16::Store(dst + static_cast<std::ptrdiff_t>(dy) * dstPitch + dx * 2, v);
            }
        }
    }
    dd::Unlock(backSurface);
    dd::Unlock(source);
    return 1;
}

}  // namespace ymDraw
