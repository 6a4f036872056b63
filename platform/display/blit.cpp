// Fast copy, scaled copy and fill: rectangle checks, lost surfaces, and the
// choice of kernel for the surfaces' pixel size.
#include "platform/display/blit.h"

#include "platform/display/blit_kernels.h"
#include "platform/display/display.h"

namespace platform::display {
namespace {

// Right and bottom are exclusive, so right may equal the width. An empty rectangle with left equal
// to right also passes.
bool InsideSurface(const Surface* s, const RECT& r) {
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
           r.right <= s->width && r.bottom <= s->height;
}

// Keys are compared over the pixel's own bytes.
std::uint32_t KeyFor(const Surface* s) {
    // For 2-byte pixels the key is masked to 0xFFFF. 4-byte pixels take the key whole, since a
    // shift by 32 is not defined.
    return s->format.bytesPerPixel == 4 ? s->colorKey
                                        : s->colorKey & ((1u << (8 * s->format.bytesPerPixel)) - 1);
}

// Only a copy within one surface can overlap. The strict comparisons mean edges that only touch do
// not count: with r.left 0 and r.right 10, x of 10 is no overlap.
bool Overlap(const Surface* dst, int x, int y, const Surface* src, const RECT& r) {
    if (dst != src) return false;
    const int w = r.right - r.left, h = r.bottom - r.top;
    return x < r.right && r.left < x + w && y < r.bottom && r.top < y + h;
}

// Checks shared by both copies; DD_OK with `empty` set means nothing to draw.
// The rectangle is read field by field: it was usually just written that way
// by the caller, and one wide load of it would stall on those stores.
inline __attribute__((always_inline)) HRESULT CheckCopy(Surface* dst, int x, int y, Surface* src,
                                                        const RECT* srcRect, RECT* r, bool* empty) {
    // The order of the checks decides which error is returned: null first, then lost, busy, pixel
    // size, and finally the rectangles.
    if (dst == nullptr || src == nullptr) return DDERR_INVALIDPARAMS;
    if (dst->lost || src->lost) return DDERR_SURFACELOST;
    if (dst->locked || src->locked) return DDERR_SURFACEBUSY;
    if (dst->format.bytesPerPixel != src->format.bytesPerPixel) return DDERR_INVALIDPARAMS;
    int l = 0, t = 0, rt = src->width, b = src->height;
    if (srcRect != nullptr) {
        l = srcRect->left;
        t = srcRect->top;
        rt = srcRect->right;
        b = srcRect->bottom;
    }
    if (l < 0 || t < 0 || l > rt || t > b || rt > src->width || b > src->height)
        return DDERR_INVALIDRECT;
    const int w = rt - l, h = b - t;
    // Writing x > width - w avoids overflowing x + w. With a destination 640 wide and w 100, x may
    // go up to 540.
    if (x < 0 || y < 0 || x > dst->width - w || y > dst->height - h) return DDERR_INVALIDRECT;
    r->left = l;
    r->top = t;
    r->right = rt;
    r->bottom = b;
    *empty = w == 0 || h == 0;
    return DD_OK;
}

template <typename Format>
void FastCopy(Surface* dst, int x, int y, const Surface* src, const RECT& r, bool keyed) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (keyed) {
        kernels::KeyedRect<Format>(PixelAddress(dst, x, y), dst->pitch,
                                   PixelAddress(src, r.left, r.top), src->pitch, w, h, KeyFor(src));
    } else {
        kernels::CopyRect<Format>(PixelAddress(dst, x, y), dst->pitch,
                                  PixelAddress(src, r.left, r.top), src->pitch, w, h);
    }
}

// Only the primary surface carries the primary cap: the common case costs
// one test of a field.
void ShowIfPrimary(const Surface* dst) {
    if ((dst->caps & DDSCAPS_PRIMARYSURFACE) != 0) PrimaryChanged(dst);
}

}  // namespace

HRESULT BltFast(Surface* dst, int x, int y, Surface* src, const RECT* srcRect,
                std::uint32_t flags) {
    RECT r;
    bool empty = false;
    const HRESULT check = CheckCopy(dst, x, y, src, srcRect, &r, &empty);
    if (check != DD_OK || empty) return check;
    NoteWrite(dst);
    // A key is used only when the flag asks for one and the source has a key.
    const bool keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0 && src->hasColorKey;
    // Overlapping copies within one surface go pixel by pixel through ReferenceCopy instead of a
    // block kernel.
    if (Overlap(dst, x, y, src, r)) {
        kernels::ReferenceCopy(PixelAddress(dst, x, y), dst->pitch,
                               PixelAddress(src, r.left, r.top), src->pitch, r.right - r.left,
                               r.bottom - r.top, dst->format.bytesPerPixel, keyed, KeyFor(src));
    } else {
        WithFormatType(dst->format,
                       [&](auto format) { FastCopy<decltype(format)>(dst, x, y, src, r, keyed); });
    }
    ShowIfPrimary(dst);
    return DD_OK;
}

// Uses the same checks and key choice as BltFast, but every copy goes through ReferenceCopy,
// whether the rectangles overlap or not.
HRESULT BltFastReference(Surface* dst, int x, int y, Surface* src, const RECT* srcRect,
                         std::uint32_t flags) {
    RECT r;
    bool empty = false;
    const HRESULT check = CheckCopy(dst, x, y, src, srcRect, &r, &empty);
    if (check != DD_OK || empty) return check;
    NoteWrite(dst);
    const bool keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0 && src->hasColorKey;
    kernels::ReferenceCopy(PixelAddress(dst, x, y), dst->pitch, PixelAddress(src, r.left, r.top),
                           src->pitch, r.right - r.left, r.bottom - r.top,
                           dst->format.bytesPerPixel, keyed, KeyFor(src));
    return DD_OK;
}

HRESULT Blt(Surface* dst, const RECT* dstRect, Surface* src, const RECT* srcRect,
            std::uint32_t flags, std::uint32_t fillPixel) {
    if (dst == nullptr) return DDERR_INVALIDPARAMS;
    if (dst->lost) return DDERR_SURFACELOST;
    if (dst->locked) return DDERR_SURFACEBUSY;
    // Desktop coordinates become surface coordinates. With origin (100,50), dstRect
    // {110,60,210,160} becomes {10,10,110,110}. The default rectangle is built at the origin so
    // that it maps to the whole surface.
    const POINT origin = PrimaryOrigin(dst);
    RECT d = dstRect != nullptr
                 ? *dstRect
                 : RECT{origin.x, origin.y, origin.x + dst->width, origin.y + dst->height};
    d.left -= origin.x;
    d.right -= origin.x;
    d.top -= origin.y;
    d.bottom -= origin.y;
    if (d.right < d.left || d.bottom < d.top) return DDERR_INVALIDRECT;
    // Only the primary surface is cut to its bounds; every other destination must fit.
    const bool clipped = dst == ThePrimary();

    if ((flags & DDBLT_COLORFILL) != 0) {
        if (clipped) {
            if (d.left < 0) d.left = 0;
            if (d.top < 0) d.top = 0;
            if (d.right > dst->width) d.right = dst->width;
            if (d.bottom > dst->height) d.bottom = dst->height;
            // A fill wholly outside the window draws nothing and still succeeds.
            if (d.right <= d.left || d.bottom <= d.top) return DD_OK;
        } else if (!InsideSurface(dst, d)) {
            return DDERR_INVALIDRECT;
        }
        const int w = d.right - d.left, h = d.bottom - d.top;
        if (w == 0 || h == 0) return DD_OK;
        NoteWrite(dst);
        WithFormatType(dst->format, [&](auto format) {
            kernels::FillRect<decltype(format)>(PixelAddress(dst, d.left, d.top), dst->pitch, w, h,
                                                fillPixel);
        });
        ShowIfPrimary(dst);
        return DD_OK;
    }

    if (src == nullptr) return DDERR_INVALIDPARAMS;
    if (src->lost) return DDERR_SURFACELOST;
    if (src->locked) return DDERR_SURFACEBUSY;
    if (dst->format.bytesPerPixel != src->format.bytesPerPixel) return DDERR_INVALIDPARAMS;
    // The source is never clipped; it must lie wholly inside its surface.
    RECT s = srcRect != nullptr ? *srcRect : RECT{0, 0, src->width, src->height};
    if (!InsideSurface(src, s)) return DDERR_INVALIDRECT;
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    const int dw = d.right - d.left, dh = d.bottom - d.top;
    // Any empty rectangle draws nothing and succeeds.
    if (sw == 0 || sh == 0 || dw == 0 || dh == 0) return DD_OK;
    const bool keyed = (flags & DDBLT_KEYSRC) != 0 && src->hasColorKey;
    const std::uint32_t key = KeyFor(src);

    if (sw == dw && sh == dh) {
        // A copy at the same size into the window is cut to the client area,
        // as the clipper does; elsewhere the rectangle must fit.
        if (clipped) {
            // The source is trimmed by the same amount as the destination, so the pixels stay
            // aligned: d.left of -5 moves s.left on by 5.
            if (d.left < 0) {
                s.left -= d.left;
                d.left = 0;
            }
            if (d.top < 0) {
                s.top -= d.top;
                d.top = 0;
            }
            if (d.right > dst->width) {
                s.right -= d.right - dst->width;
                d.right = dst->width;
            }
            if (d.bottom > dst->height) {
                s.bottom -= d.bottom - dst->height;
                d.bottom = dst->height;
            }
            if (s.right <= s.left || s.bottom <= s.top) return DD_OK;
        } else if (!InsideSurface(dst, d)) {
            return DDERR_INVALIDRECT;
        }
        // BltFast checks again, handles overlap and shows the primary, with the key flag
        // translated to its own flags.
        const HRESULT r = BltFast(dst, d.left, d.top, src, &s,
                                  keyed ? DDBLTFAST_SRCCOLORKEY : DDBLTFAST_NOCOLORKEY);
        return r;
    }
    // A scaled copy is never clipped, even on the primary.
    if (!InsideSurface(dst, d)) return DDERR_INVALIDRECT;
    if (dst == src) return DDERR_INVALIDPARAMS;  // scaling within one surface is not offered
    NoteWrite(dst);
    WithFormatType(dst->format, [&](auto format) {
        kernels::StretchRect<decltype(format)>(PixelAddress(dst, d.left, d.top), dst->pitch, dw, dh,
                                               PixelAddress(src, s.left, s.top), src->pitch, sw, sh,
                                               keyed, key);
    });
    ShowIfPrimary(dst);
    return DD_OK;
}

}  // namespace platform::display
