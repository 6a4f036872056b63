// The 24-bit BMP writer behind screenshots.
#include "platform/gdi/bmp_write.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <new>

namespace platform::gdi {
namespace {

void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    Put16(p, v & 0xFFFF);
    Put16(p + 2, v >> 16);
}

}  // namespace

void FillBmp24Header(std::uint8_t (&header)[kBmp24HeaderSize], int w, int h) {
    const std::uint32_t imageSize = Bmp24RowSize(w) * static_cast<std::uint32_t>(h);
    std::fill(std::begin(header), std::end(header), std::uint8_t{0});
    header[0] = 'B';
    header[1] = 'M';
    Put32(header + 2, kBmp24HeaderSize + imageSize);
    Put32(header + 10, kBmp24HeaderSize);
    Put32(header + 14, 40);
    Put32(header + 18, static_cast<std::uint32_t>(w));
    Put32(header + 22, static_cast<std::uint32_t>(h));
    Put16(header + 26, 1);
    Put16(header + 28, 24);
    Put32(header + 34, imageSize);
    Put32(header + 38, 2834);
    Put32(header + 42, 2834);
}

bool WriteBmp24(const char* path, const display::Surface& surface, int w, int h) {
    if (w <= 0 || h <= 0 || w > surface.width || h > surface.height) return false;
    const std::uint32_t rowSize = Bmp24RowSize(w);
    std::uint8_t header[kBmp24HeaderSize];
    FillBmp24Header(header, w, h);
    std::unique_ptr<std::uint8_t[]> row(new (std::nothrow) std::uint8_t[rowSize]());
    if (row == nullptr) return false;
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
    const int bytes = surface.format.bytesPerPixel;
    for (int y = h - 1; y >= 0 && ok; --y) {
        const std::uint8_t* src = surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < w; ++x) {
            std::uint32_t pixel = 0;
            for (int b = 0; b < bytes; ++b)
                pixel |= static_cast<std::uint32_t>(src[x * bytes + b]) << (8 * b);
            const std::uint32_t color = display::ColorFromPixel(surface.format, pixel);
            row[x * 3 + 0] = static_cast<std::uint8_t>(color >> 16);  // blue
            row[x * 3 + 1] = static_cast<std::uint8_t>(color >> 8);   // green
            row[x * 3 + 2] = static_cast<std::uint8_t>(color);        // red
        }
        ok = std::fwrite(row.get(), 1, rowSize, f) == rowSize;
    }
    return std::fclose(f) == 0 && ok;
}

}  // namespace platform::gdi
