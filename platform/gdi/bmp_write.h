// Writing a surface as a 24-bit bottom-up BMP file (the screenshot format).
#pragma once

#include "platform/display/surface.h"

#include <cstdint>

namespace platform::gdi {

// The screenshot header: file header, 40-byte information header and four
// zero bytes; 24 bits, one plane, 2834 pixels per metre.
inline constexpr std::uint32_t kBmp24HeaderSize = 58;
// Bytes of one stored row of w pixels, padded to 4.
constexpr std::uint32_t Bmp24RowSize(int w) {
    return (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
}
void FillBmp24Header(std::uint8_t (&header)[kBmp24HeaderSize], int w, int h);

// Writes the top-left w × h pixels of `surface` to `path` as a 24-bit BMP
// with a 58-byte header (the information header and four zero bytes), rows
// bottom-up and padded to 4 bytes. Returns false when the file cannot be
// written or the size does not fit the surface.
bool WriteBmp24(const char* path, const display::Surface& surface, int w, int h);

}  // namespace platform::gdi
