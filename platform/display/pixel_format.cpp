// Colour ↔ pixel conversions for the display's formats.
#include "platform/display/pixel_format.h"

namespace platform::display {
namespace {

int LowBit(std::uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int BitCount(std::uint32_t mask) {
    int n = 0;
    for (; mask != 0; mask &= mask - 1) ++n;
    return n;
}

std::uint32_t Pack(std::uint32_t value8, std::uint32_t mask) {
    const int bits = BitCount(mask);
    return ((value8 >> (8 - bits)) << LowBit(mask)) & mask;
}

std::uint32_t Unpack(std::uint32_t pixel, std::uint32_t mask) {
    const int bits = BitCount(mask);
    return ((pixel & mask) >> LowBit(mask)) << (8 - bits);
}

}  // namespace

std::uint32_t PixelFromColor(const PixelFormat& format, std::uint32_t colorref) {
    const std::uint32_t r = colorref & 0xFF;
    const std::uint32_t g = (colorref >> 8) & 0xFF;
    const std::uint32_t b = (colorref >> 16) & 0xFF;
    return Pack(r, format.redMask) | Pack(g, format.greenMask) | Pack(b, format.blueMask);
}

std::uint32_t ColorFromPixel(const PixelFormat& format, std::uint32_t pixel) {
    return Unpack(pixel, format.redMask) | (Unpack(pixel, format.greenMask) << 8) |
           (Unpack(pixel, format.blueMask) << 16);
}

}  // namespace platform::display
