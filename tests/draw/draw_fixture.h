// Shared set-up for the graphics tests: a headless window with the screen
// made, pictures written as BMP files into the program's directory, and
// pixel reads of surfaces.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "display/bmp_builder.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/system/paths.h"
#include "support/headless_app.h"

namespace test {

// Opens the headless window and sets up a 400 × 400 screen.
inline void OpenScreen() {
    OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
}

// Writes a 24-bit BMP of w × h pixels (0xRRGGBB, top row first) as `name`
// in the program's directory.
inline void WritePicture(const std::string& name, int w, int h,
                         const std::vector<std::uint32_t>& rgb) {
    BmpLayout s;
    s.width = w;
    s.height = h;
    s.bitCount = 24;
    s.pixelData = EncodeRows(w, h, 24, false, [&](int x, int y) { return rgb[y * w + x]; });
    const std::vector<std::uint8_t> bytes = BuildBmp(s);
    std::ofstream(std::string(ymSystem::GetPath(0)) + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline std::uint32_t Pixel(const platform::display::Surface* s, int x, int y) {
    return platform::display::LoadPixel(platform::display::PixelAddress(s, x, y),
                                        s->format.bytesPerPixel);
}

inline void SetPixelValue(platform::display::Surface* s, int x, int y, std::uint32_t v) {
    platform::display::StorePixel(platform::display::PixelAddress(s, x, y), s->format.bytesPerPixel,
                                  v);
}

// The 16-bit 5-6-5 pixel of a 0xRRGGBB colour.
inline std::uint32_t Rgb565(std::uint32_t rgb) {
    return (((rgb >> 19) & 31) << 11) | (((rgb >> 10) & 63) << 5) | ((rgb >> 3) & 31);
}

}  // namespace test
