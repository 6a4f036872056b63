// BMP file layout: file header, info header, rows bottom-up padded to 4 bytes.
#include "tools/assets/bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace assets {

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The 5-bit channels of a 15-bit display keep only the top five bits, so a
// colour needs one channel at 8 or more to survive; 16 leaves a margin.
Rgb KeepVisible(Rgb c) {
    if (c.r < 16 && c.g < 16 && c.b < 16) return {16, 16, 16};
    return c;
}

}  // namespace

bool WriteBmp(const std::string& path, const Canvas& canvas) {
    constexpr uint32_t kHeadersSize = 14 + 40;
    const uint32_t rowSize = (static_cast<uint32_t>(canvas.Width()) * 3 + 3) & ~3u;
    const uint32_t imageSize = rowSize * static_cast<uint32_t>(canvas.Height());

    std::vector<uint8_t> out;
    out.reserve(kHeadersSize + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeadersSize + imageSize);  // file size
    Put32(out, 0);                         // two reserved words
    Put32(out, kHeadersSize);              // offset of the pixels
    Put32(out, 40);                        // info header size
    Put32(out, static_cast<uint32_t>(canvas.Width()));
    Put32(out, static_cast<uint32_t>(canvas.Height()));  // positive: bottom-up
    Put16(out, 1);                                       // planes
    Put16(out, 24);                                      // bits per pixel
    Put32(out, 0);                                       // no compression
    Put32(out, imageSize);
    Put32(out, 2835);  // 72 dpi, horizontally
    Put32(out, 2835);  // and vertically
    Put32(out, 0);     // no palette
    Put32(out, 0);

    for (int y = canvas.Height() - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb c = canvas.Opaque(x, y) ? KeepVisible(canvas.At(x, y)) : Rgb{};
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.resize(rowStart + rowSize, 0);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace assets
