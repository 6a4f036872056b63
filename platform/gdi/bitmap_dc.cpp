// The device-context side of surfaces for bitmaps: the stretch copy of a
// decoded bitmap into a surface, the stretch copy between two surfaces, and
// single pixels as 0x00BBGGRR colours.
#include <algorithm>
#include <cstdint>

#include "platform/gdi/bitmap.h"

namespace platform::gdi {
namespace {

// A null surface is never usable, and neither is one that is lost or locked.
bool Usable(const display::Surface* s) {
    return s != nullptr && !s->lost && !s->locked;
}

}  // namespace

display::HRESULT CopyBitmapToSurface(display::Surface* surface, const Bitmap& bitmap, int x, int y,
                                     int w, int h) {
    if (surface == nullptr || bitmap.pixels == nullptr) return display::DDERR_INVALIDPARAMS;
    // Restore runs before the check, so a surface that is still lost or locked afterwards is
    // refused as busy, not as lost.
    display::Restore(surface);
    if (!Usable(surface)) return display::DDERR_SURFACEBUSY;
    if (w == 0) w = bitmap.width;
    if (h == 0) h = bitmap.height;
    // Written as x > width - w so that x + w cannot overflow: with a 100-wide bitmap, x 90 and w
    // 20, the copy is refused since 90 > 80.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > bitmap.width - w || y > bitmap.height - h) {
        return display::DDERR_INVALIDPARAMS;
    }
    display::NoteWrite(surface);
    const int bytes = surface->format.bytesPerPixel;
    for (int dy = 0; dy < surface->height; ++dy) {
        // Each destination row takes source row y + dy·h/height in 64 bits; stretching h 10 onto a
        // height of 40 maps dy 0 to 3 onto row y and dy 4 to 7 onto y + 1.
        const int sy = y + static_cast<int>(static_cast<std::int64_t>(dy) * h / surface->height);
        const std::uint32_t* srow = bitmap.pixels + static_cast<std::ptrdiff_t>(sy) * bitmap.width;
        std::uint8_t* drow = display::PixelAddress(surface, 0, dy);
        for (int dx = 0; dx < surface->width; ++dx) {
            const int sx = x + static_cast<int>(static_cast<std::int64_t>(dx) * w / surface->width);
            // sx and sy stay inside the bitmap, because dx < width gives dx·w/width < w.
            const std::uint32_t rgb = srow[sx];
            // 0x00RRGGBB to a 0x00BBGGRR colour, then to the surface's pixel.
            const std::uint32_t colorref =
                ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
            display::StorePixel(drow + dx * bytes, bytes,
                                display::PixelFromColor(surface->format, colorref));
        }
    }
    return display::DD_OK;
}

display::HRESULT StretchBlt(display::Surface* destination, int dx, int dy, int dw, int dh,
                            const display::Surface* source, int sx, int sy, int sw, int sh) {
    if (destination == nullptr || source == nullptr) return display::DDERR_INVALIDPARAMS;
    // Lost is tested before Usable so that a lost surface is reported as lost and not as busy.
    if (destination->lost || source->lost) return display::DDERR_SURFACELOST;
    if (!Usable(destination) || !Usable(source)) return display::DDERR_SURFACEBUSY;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return display::DDERR_INVALIDPARAMS;
    // Only the destination pixels inside the surface are visited; worked in
    // 64 bits so that far-off rectangles cannot overflow.
    const std::int64_t firstX = dx < 0 ? -static_cast<std::int64_t>(dx) : 0;
    const std::int64_t firstY = dy < 0 ? -static_cast<std::int64_t>(dy) : 0;
    // For dx 50, dw 100 and a 120-wide surface, endX is 70, so dx + i stops at 119, the last
    // column.
    const std::int64_t endX = std::min<std::int64_t>(dw, std::int64_t{destination->width} - dx);
    const std::int64_t endY = std::min<std::int64_t>(dh, std::int64_t{destination->height} - dy);
    display::NoteWrite(destination);
    // When the formats match, raw pixel values are copied; otherwise each pixel passes through a
    // 0x00BBGGRR colour.
    const bool sameFormat = destination->format.id == source->format.id;
    const int dBytes = destination->format.bytesPerPixel;
    const int sBytes = source->format.bytesPerPixel;
    for (std::int64_t j = firstY; j < endY; ++j) {
        const std::int64_t y = sy + j * sh / dh;
        // A source row or column outside the source surface leaves that destination pixel as it
        // was.
        if (y < 0 || y >= source->height) continue;
        for (std::int64_t i = firstX; i < endX; ++i) {
            const std::int64_t x = sx + i * sw / dw;
            if (x < 0 || x >= source->width) continue;
            std::uint32_t v = display::LoadPixel(
                display::PixelAddress(source, static_cast<int>(x), static_cast<int>(y)), sBytes);
            if (!sameFormat) {
                v = display::PixelFromColor(destination->format,
                                            display::ColorFromPixel(source->format, v));
            }
            display::StorePixel(display::PixelAddress(destination, static_cast<int>(dx + i),
                                                      static_cast<int>(dy + j)),
                                dBytes, v);
        }
    }
    return display::DD_OK;
}

std::uint32_t GetPixel(const display::Surface* surface, int x, int y) {
    if (!Usable(surface) || x < 0 || y < 0 || x >= surface->width || y >= surface->height) {
        return 0xFFFFFFFFu;
    }
    const std::uint32_t v =
        display::LoadPixel(display::PixelAddress(surface, x, y), surface->format.bytesPerPixel);
    // The stored value is turned back into a 0x00BBGGRR colour through the surface's format.
    return display::ColorFromPixel(surface->format, v);
}

std::uint32_t SetPixel(display::Surface* surface, int x, int y, std::uint32_t colorref) {
    if (!Usable(surface) || x < 0 || y < 0 || x >= surface->width || y >= surface->height) {
        return 0xFFFFFFFFu;
    }
    display::NoteWrite(surface);
    // Only the low 24 bits count, and the colour returned is read back from the stored value, so
    // it shows what the format could keep.
    const std::uint32_t v = display::PixelFromColor(surface->format, colorref & 0xFFFFFF);
    display::StorePixel(display::PixelAddress(surface, x, y), surface->format.bytesPerPixel, v);
    return display::ColorFromPixel(surface->format, v);
}

}  // namespace platform::gdi
