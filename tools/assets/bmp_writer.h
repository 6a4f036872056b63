// Writes a canvas as a 24-bit bottom-up BMP with the 40-byte info header.
#pragma once

#include <string>

#include "tools/assets/canvas.h"

namespace assets {

// Transparent pixels become pure black (the colour key). An opaque pixel so
// dark that a 15- or 16-bit display would round it to black is lifted to a
// near-black, so nothing meant to show turns transparent. Returns false when
// the file cannot be written.
bool WriteBmp(const std::string& path, const Canvas& canvas);

}  // namespace assets
