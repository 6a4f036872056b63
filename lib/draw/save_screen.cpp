// ymDraw::SaveScreen: the back surface as a 24-bit BMP file.
#include <cstdio>
#include <cstring>

#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"
#include "lib/draw/screen.h"
#include "lib/system/paths.h"
#include "platform/display/surface.h"
#include "platform/gdi/bmp_write.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

// A row buffer for the widest screen a surface can have.
std::uint8_t gRow[dd::kMaxSurfaceSide * 3 + 4];

void WriteFile(std::FILE* f, const std::uint8_t* pixels, int pitch, int width, int height,
               std::uint32_t rowSize) {
    std::uint8_t header[platform::gdi::kBmp24HeaderSize];
    platform::gdi::FillBmp24Header(header, width, height);
    std::fwrite(header, 1, sizeof header, f);
    const bool sixteen = DisplayDepth() == 16;
    const PixelFormatInfo& pf = ScreenPixelFormat;
    // BMP rows run bottom-up, so the last screen row is written first; pitch, not width, steps
    // between source rows.
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        // Clearing the whole row zeroes the padding bytes that a BMP row carries after width × 3.
        std::memset(gRow, 0, rowSize);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* out = gRow + x * 3;
            if (sixteen) {
                // PixelSplitTable gives the 5-bit channels of a raw 16-bit pixel; shifting left by
                // 3 widens them, so 31 becomes 248.
                const SplitPixel& s = PixelSplitTable[dd::PixelIo<2>::Load(src + x * 2)];
                out[0] = static_cast<std::uint8_t>(s.blue << 3);
                out[1] = static_cast<std::uint8_t>(s.green << 3);
                out[2] = static_cast<std::uint8_t>(s.red << 3);
            } else {
                const std::uint32_t p = dd::PixelIo<4>::Load(src + x * 4);
                // The shifts found for the screen's pixel format pick each 8-bit channel; BMP
                // stores blue first.
                out[0] = static_cast<std::uint8_t>((p >> pf.blueShift) & 0xFF);
                out[1] = static_cast<std::uint8_t>((p >> pf.greenShift) & 0xFF);
                out[2] = static_cast<std::uint8_t>((p >> pf.redShift) & 0xFF);
            }
        }
        std::fwrite(gRow, 1, rowSize, f);
    }
}

}  // namespace

int SaveScreen(const char* name, int width, int height) {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    if (dd::Lock(backSurface, &pixels, &pitch) != dd::DD_OK) return 0;
    // Only the part of the screen that exists is read: a larger request is
    // cut to the back surface (it would read past its memory otherwise).
    if (width > backSurface->width) width = backSurface->width;
    if (height > backSurface->height) height = backSurface->height;
    const int depth = DisplayDepth();
    // Only 16- and 32-bit displays are written; any other depth, an empty size, a null name, a
    // path too long or a failed open writes nothing yet still returns 1.
    if ((depth == 16 || depth == 32) && width > 0 && height > 0 && name != nullptr) {
        char path[256];
        std::FILE* f =
            ymSystem::ProgramFilePath(path, sizeof path, name) ? std::fopen(path, "wb") : nullptr;
        if (f != nullptr) {
            const std::uint32_t rowSize = platform::gdi::Bmp24RowSize(width);
            WriteFile(f, pixels, pitch, width, height, rowSize);
            std::fclose(f);
        }
    }
    // The lock is released on every path that took it.
    dd::Unlock(backSurface);
    return 1;
}

}  // namespace ymDraw
