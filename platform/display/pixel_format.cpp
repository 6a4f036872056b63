// Colour ↔ pixel conversions for the display's formats.
#include "platform/display/pixel_format.h"

#include <bit>

namespace platform::display {
namespace {

// An 8-bit channel in the mask's bits: its top bits where the mask is
// narrower, shifted up where it is wider.
std::uint32_t Pack(std::uint32_t value8, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int bits = std::popcount(mask);
    const std::uint32_t value = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
    return (value << std::countr_zero(mask)) & mask;
}

// The mask's bits back as an 8-bit channel, the reverse of Pack.
std::uint32_t Unpack(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int bits = std::popcount(mask);
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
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
