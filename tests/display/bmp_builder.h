// Building BMP files in memory for the decoder tests: every header kind,
// palettes, RLE, bit fields, both row orders. Test code only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace test {

struct BmpLayout {
    int headerSize = 40;  // 12 (core), 40, 108 (v4), 124 (v5)
    int width = 0;
    int height = 0;  // rows; stored negative when topDown
    bool topDown = false;
    int bitCount = 24;
    std::uint32_t compression = 0;        // 0 RGB, 1 RLE8, 2 RLE4, 3 BITFIELDS
    std::vector<std::uint32_t> palette;   // 0xRRGGBB
    std::vector<std::uint32_t> masks;     // red, green, blue (bit fields)
    std::vector<std::uint8_t> pixelData;  // already encoded, in file order
};

// Writes the 14-byte file header, then the info header, then the three masks when a 40-byte header
// uses bit fields, then the palette and the pixel bytes. Nothing is checked against the layout, so
// tests can build inconsistent files on purpose. offBits is the size of everything before the
// pixels: a 40-byte header with 16 palette entries gives 14 + 40 + 64 = 118, and a core header
// with 2 entries gives 14 + 12 + 6 = 32.
inline std::vector<std::uint8_t> BuildBmp(const BmpLayout& s) {
    const bool core = s.headerSize == 12;
    // A 40-byte header has no room for bit fields, so the three masks (12 bytes) follow it and
    // come before the palette. Larger headers carry the masks inside themselves.
    const bool masksAfter = s.headerSize == 40 && s.compression == 3;
    const std::size_t paletteBytes = s.palette.size() * (core ? 3 : 4);
    const std::uint32_t offBits =
        static_cast<std::uint32_t>(14 + s.headerSize + (masksAfter ? 12 : 0) + paletteBytes);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // The file size is offBits plus the pixel bytes, followed by the two reserved 16-bit fields,
    // written as one zero word.
    platform::AppendLe32(out, offBits + static_cast<std::uint32_t>(s.pixelData.size()));
    platform::AppendLe32(out, 0);
    platform::AppendLe32(out, offBits);
    platform::AppendLe32(out, static_cast<std::uint32_t>(s.headerSize));
    // The core header has 16-bit width, height, planes and bit count fields and nothing more, so
    // topDown and compression are not written.
    if (core) {
        platform::AppendLe16(out, static_cast<std::uint32_t>(s.width));
        platform::AppendLe16(out, static_cast<std::uint32_t>(s.height));
        platform::AppendLe16(out, 1);
        platform::AppendLe16(out, static_cast<std::uint32_t>(s.bitCount));
    } else {
        platform::AppendLe32(out, static_cast<std::uint32_t>(s.width));
        // A negative int converts to its two's-complement bit pattern, so topDown with height 7
        // stores 0xFFFFFFF9.
        platform::AppendLe32(out, static_cast<std::uint32_t>(s.topDown ? -s.height : s.height));
        platform::AppendLe16(out, 1);
        platform::AppendLe16(out, static_cast<std::uint32_t>(s.bitCount));
        platform::AppendLe32(out, s.compression);
        // The image-size field is set to the number of pixel bytes given, not to a value computed
        // from width, height and bitCount.
        platform::AppendLe32(out, static_cast<std::uint32_t>(s.pixelData.size()));
        platform::AppendLe32(out, 2834);
        platform::AppendLe32(out, 2834);
        // Colours used is the palette length, and colours important is zero.
        platform::AppendLe32(out, static_cast<std::uint32_t>(s.palette.size()));
        platform::AppendLe32(out, 0);
        // In v4 and v5 headers the red, green and blue masks start right after the first 40 bytes
        // and are zero unless compression is 3. The rest of the header is then zero-filled up to
        // its declared size: for 108, the output grows from 66 to 122 bytes.
        if (s.headerSize > 40) {
            for (int i = 0; i < 3; ++i)
                platform::AppendLe32(out, s.compression == 3 ? s.masks[i] : 0);
            while (out.size() < 14u + s.headerSize) out.push_back(0);
        }
        if (masksAfter) {
            for (int i = 0; i < 3; ++i) platform::AppendLe32(out, s.masks[i]);
        }
    }
    // Each 0xRRGGBB entry is stored as blue, green, red, with a fourth zero byte except in core
    // files.
    for (std::uint32_t c : s.palette) {
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        if (!core) out.push_back(0);
    }
    out.insert(out.end(), s.pixelData.begin(), s.pixelData.end());
    return out;
}

// Rows in file order (bottom-up unless topDown), each padded to 4 bytes.
// `pixel(x, y)` gives the value at picture row y (top = 0).
template <typename Pixel>
std::vector<std::uint8_t> EncodeRows(int w, int h, int bitCount, bool topDown, Pixel pixel) {
    // Each row is rounded up to whole 32-bit words. For 13 pixels at 24 bits: (312 + 31) / 32 = 10
    // words, or 40 bytes, of which 39 are used. At 1 bit: 13 bits give 1 word, or 4 bytes.
    const int stride = ((w * bitCount + 31) / 32) * 4;
    // The buffer starts zeroed, so the padding stays zero and the 1- and 4-bit cases can OR their
    // bits into place.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(stride) * h, 0);
    for (int r = 0; r < h; ++r) {
        // r counts file rows and y counts picture rows. In bottom-up order, file row 0 holds
        // picture row h - 1.
        const int y = topDown ? r : h - 1 - r;
        std::uint8_t* row = out.data() + static_cast<std::size_t>(r) * stride;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = pixel(x, y);
            switch (bitCount) {
                case 1:
                    // The leftmost pixel takes the most significant bit: x 9 goes to byte 1, bit
                    // 6.
                    row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
                    break;
                case 4:
                    // An even x takes the high nibble and an odd x the low one.
                    row[x / 2] |= static_cast<std::uint8_t>((v & 15) << (x % 2 == 0 ? 4 : 0));
                    break;
                case 8:
                    row[x] = static_cast<std::uint8_t>(v);
                    break;
                case 16:
                    platform::StoreLe16(row + x * 2, v);
                    break;
                case 24:
                    platform::StoreLe24(row + x * 3, v);
                    break;
                // Any bitCount other than 1, 4, 8, 16 or 24 is stored as 4 little-endian bytes per
                // pixel.
                default:
                    platform::StoreLe32(row + x * 4, v);
                    break;
            }
        }
    }
    return out;
}

// RLE8 or RLE4 (bottom-up): each row alternates an encoded run of the first
// pixels and an absolute run of the rest, so both kinds are exercised.
template <typename Index>
std::vector<std::uint8_t> EncodeRle(int w, int h, bool four, Index index) {
    // Output is always bottom-up. Each row ends with 0,0, and the last row ends with 0,1 instead.
    std::vector<std::uint8_t> out;
    for (int r = 0; r < h; ++r) {
        const int y = h - 1 - r;
        int x = 0;
        // An encoded run: as long as the pixels repeat (RLE4: alternate pairs).
        int run = 1;
        if (four) {
            while (x + run < w && run < 255 && index(x + run, y) == index(x + run % 2, y)) ++run;
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(
                static_cast<std::uint8_t>((index(x, y) << 4) | (run > 1 ? index(x + 1, y) : 0)));
        } else {
            while (x + run < w && run < 255 && index(x + run, y) == index(x, y)) ++run;
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(static_cast<std::uint8_t>(index(x, y)));
        }
        x += run;
        const int rest = w - x;
        // Absolute mode is the escape 0 followed by a count. Counts 0, 1 and 2 would instead mean
        // end of line, end of bitmap and delta, so 1 or 2 leftover pixels are written as runs of
        // one.
        if (rest >= 3) {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(rest));
            std::vector<std::uint8_t> bytes;
            for (int i = 0; i < rest; ++i) {
                const auto v = static_cast<std::uint8_t>(index(x + i, y));
                if (!four) {
                    bytes.push_back(v);
                } else if (i % 2 == 0) {
                    bytes.push_back(static_cast<std::uint8_t>(v << 4));
                } else {
                    bytes.back() |= v;
                }
            }
            // Absolute data is padded to an even byte count: RLE8 with 11 pixels gives 12 bytes,
            // and RLE4 with 5 pixels gives 3 bytes, padded to 4.
            if (bytes.size() % 2 != 0) bytes.push_back(0);
            out.insert(out.end(), bytes.begin(), bytes.end());
        } else {
            for (int i = 0; i < rest; ++i) {
                out.push_back(1);
                out.push_back(
                    static_cast<std::uint8_t>(four ? index(x + i, y) << 4 : index(x + i, y)));
            }
        }
        out.push_back(0);
        out.push_back(r == h - 1 ? 1 : 0);  // end of line, or of the bitmap
    }
    return out;
}

}  // namespace test
