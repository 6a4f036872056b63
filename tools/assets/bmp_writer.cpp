// BMP file layout: file header, info header, rows bottom-up padded to 4 bytes.
#include "tools/assets/bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/bytes.h"

namespace assets {

namespace {

using platform::AppendLe16;
using platform::AppendLe32;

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
    AppendLe32(out, kHeadersSize + imageSize);  // file size
    AppendLe32(out, 0);                         // two reserved words
    AppendLe32(out, kHeadersSize);              // offset of the pixels
    AppendLe32(out, 40);                        // info header size
    AppendLe32(out, static_cast<uint32_t>(canvas.Width()));
    AppendLe32(out, static_cast<uint32_t>(canvas.Height()));  // positive: bottom-up
    AppendLe16(out, 1);                                       // planes
    AppendLe16(out, 24);                                      // bits per pixel
    AppendLe32(out, 0);                                       // no compression
    AppendLe32(out, imageSize);
    AppendLe32(out, 2835);  // 72 dpi, horizontally
    AppendLe32(out, 2835);  // and vertically
    AppendLe32(out, 0);     // no palette
    AppendLe32(out, 0);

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
