// The 24-bit BMP writer behind screenshots.
#include "platform/gdi/bmp_write.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <new>

#include "platform/bytes.h"

namespace platform::gdi {

void FillBmp24Header(std::uint8_t (&header)[kBmp24HeaderSize], int w, int h) {
    // The image size counts padded rows. For example, w = 10 gives a row size of 32 (30 bytes
    // rounded up to 4), so h = 5 gives 160 bytes.
    const std::uint32_t imageSize = Bmp24RowSize(w) * static_cast<std::uint32_t>(h);
    // Zeroing first leaves the compression field (0, uncompressed), the palette counts and the
    // four trailing header bytes at zero.
    std::fill(std::begin(header), std::end(header), std::uint8_t{0});
    header[0] = 'B';
    header[1] = 'M';
    // The total file size is the header plus the padded pixel data, and the pixel data starts
    // right after the 58-byte header.
    StoreLe32(header + 2, kBmp24HeaderSize + imageSize);
    StoreLe32(header + 10, kBmp24HeaderSize);
    StoreLe32(header + 14, 40);
    StoreLe32(header + 18, static_cast<std::uint32_t>(w));
    // A positive height marks the rows as bottom-up, which is why WriteBmp24 writes the last
    // surface row first.
    StoreLe32(header + 22, static_cast<std::uint32_t>(h));
    StoreLe16(header + 26, 1);
    StoreLe16(header + 28, 24);
    StoreLe32(header + 34, imageSize);
    StoreLe32(header + 38, 2834);
    StoreLe32(header + 42, 2834);
}

bool WriteBmp24(const char* path, const display::Surface& surface, int w, int h) {
    if (w <= 0 || h <= 0 || w > surface.width || h > surface.height) return false;
    const std::uint32_t rowSize = Bmp24RowSize(w);
    std::uint8_t header[kBmp24HeaderSize];
    FillBmp24Header(header, w, h);
    // The row buffer is value-initialised, so its padding bytes past 3 × w go out as zeros in
    // every row; it is allocated once and reused for all rows.
    std::unique_ptr<std::uint8_t[]> row(new (std::nothrow) std::uint8_t[rowSize]());
    if (row == nullptr) return false;
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
    const int bytes = surface.format.bytesPerPixel;
    // The loop writes from the bottom row up and stops after the first short write.
    for (int y = h - 1; y >= 0 && ok; --y) {
        const std::uint8_t* src = surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pixel = display::LoadPixel(src + x * bytes, bytes);
            const std::uint32_t color = display::ColorFromPixel(surface.format, pixel);
            // ColorFromPixel's value keeps red in the low byte and blue in bits 16 to 23, so these
            // shifts give the blue, green, red byte order that BMP rows store.
            row[x * 3 + 0] = static_cast<std::uint8_t>(color >> 16);  // blue
            row[x * 3 + 1] = static_cast<std::uint8_t>(color >> 8);   // green
            row[x * 3 + 2] = static_cast<std::uint8_t>(color);        // red
        }
        ok = std::fwrite(row.get(), 1, rowSize, f) == rowSize;
    }
    // The file is closed even after a failed write, and the result is true only when every write
    // and the close succeeded.
    return std::fclose(f) == 0 && ok;
}

}  // namespace platform::gdi
