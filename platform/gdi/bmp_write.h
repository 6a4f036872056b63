// Writing a surface as a 24-bit bottom-up BMP file (the screenshot format).
#pragma once

#include "platform/display/surface.h"

namespace platform::gdi {

// Writes the top-left w × h pixels of `surface` to `path` as a 24-bit BMP
// with a 58-byte header (the information header and four zero bytes), rows
// bottom-up and padded to 4 bytes. Returns false when the file cannot be
// written or the size does not fit the surface.
bool WriteBmp24(const char* path, const display::Surface& surface, int w, int h);

}  // namespace platform::gdi
