// Bitmaps decoded from BMP files, and the device-context side of surfaces
// that the image loader needs: copying a bitmap into a surface and reading
// and writing single pixels as 0x00BBGGRR colours.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display/surface.h"
#include "platform/files/load_failure.h"

namespace platform::gdi {

// Decoded pixels, top row first, each 0x00RRGGBB.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::uint32_t* pixels = nullptr;
};

// The largest side, picture and file accepted; bigger ones are refused
// before anything is allocated for them. 64 Mi pixels is 8192 x 8192, or
// 16384 x 4096, and takes 256 MiB decoded.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr std::uint64_t kMaxBitmapPixels = 64ull * 1024 * 1024;
inline constexpr std::size_t kMaxBmpFileBytes = 256u * 1024u * 1024u;
// A run-length (RLE) file must have enough data to draw every pixel in runs:
// a two-byte run draws at most 255 pixels, so 128 pixels per byte of data.
inline constexpr std::uint64_t kMaxRlePixelsPerByte = 128;

// Decodes a BMP held in memory. Returns nullptr for anything malformed,
// truncated, too large or of a kind not supported, with the reason in `why`
// (when given); never reads past `size`, and never allocates pixels that
// `size` bytes cannot hold.
Bitmap* DecodeBmp(const std::uint8_t* data, std::size_t size, LoadFailure* why = nullptr);
// Reads and decodes a BMP file; nullptr, and the reason, when it cannot be
// read or decoded.
Bitmap* LoadBitmapFile(const char* path, LoadFailure* why = nullptr);
void DeleteBitmap(Bitmap* bitmap);

// Stretch-copies the bitmap's rectangle (x, y, w, h; w or h of 0 means the
// bitmap's own size) onto the whole surface, converting to its format.
// Returns DD_OK, or DDERR_SURFACELOST / DDERR_INVALIDPARAMS.
display::HRESULT CopyBitmapToSurface(display::Surface* surface, const Bitmap& bitmap, int x, int y,
                                     int w, int h);

// StretchBlt (SRCCOPY) between the device contexts of two surfaces: the
// source rectangle (sx, sy, sw, sh) scaled onto (dx, dy, dw, dh) of the
// destination, nearest pixel, no colour key. As a device context does, the
// destination is cut at the surface's edges without changing the scale; source
// pixels outside the source surface are not drawn. Returns DD_OK, or
// DDERR_SURFACELOST / DDERR_SURFACEBUSY / DDERR_INVALIDPARAMS.
display::HRESULT StretchBlt(display::Surface* destination, int dx, int dy, int dw, int dh,
                            const display::Surface* source, int sx, int sy, int sw, int sh);

// Pixel access through the surface's device context, in 0x00BBGGRR colours.
// GetPixel answers 0xFFFFFFFF outside the surface or on a lost one.
std::uint32_t GetPixel(const display::Surface* surface, int x, int y);
// Returns the colour actually set, or 0xFFFFFFFF when nothing was set.
std::uint32_t SetPixel(display::Surface* surface, int x, int y, std::uint32_t colorref);

}  // namespace platform::gdi
