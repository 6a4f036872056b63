// Pixel formats of the display: the runtime description surfaces carry, and
// one constexpr type per format for the templated blit kernels.
#pragma once

#include <cstdint>

#include "platform/bytes.h"

namespace platform::display {

// The four direct-colour layouts the display can run in.
enum class FormatId : std::uint8_t { Rgb555, Rgb565, Rgb888, Xrgb8888 };

struct PixelFormat {
    FormatId id = FormatId::Rgb565;
    int bitsPerPixel = 16;
    int bytesPerPixel = 2;
    std::uint32_t redMask = 0xF800;
    std::uint32_t greenMask = 0x07E0;
    std::uint32_t blueMask = 0x001F;
};

inline constexpr PixelFormat kFormat555{FormatId::Rgb555, 16, 2, 0x7C00, 0x03E0, 0x001F};
inline constexpr PixelFormat kFormat565{FormatId::Rgb565, 16, 2, 0xF800, 0x07E0, 0x001F};
inline constexpr PixelFormat kFormat888{FormatId::Rgb888, 24, 3, 0xFF0000, 0x00FF00, 0x0000FF};
inline constexpr PixelFormat kFormat8888{FormatId::Xrgb8888, 32, 4, 0xFF0000, 0x00FF00, 0x0000FF};

// The format for a bits-per-pixel value (15, 16, 24 or 32); 16 otherwise.
constexpr PixelFormat FormatForDepth(int depth) {
    switch (depth) {
        case 15:
            return kFormat555;
        case 24:
            return kFormat888;
        case 32:
            return kFormat8888;
        default:
            return kFormat565;
    }
}

// Pixel access at an address, for a pixel size known at compile time (the
// kernels) or only at run time (device contexts, screenshots). Pixels are
// stored little-endian, as in a bitmap file.
template <int Bytes>
struct PixelIo;

template <>
struct PixelIo<2> {
    static std::uint32_t Load(const std::uint8_t* p) { return LoadLe16(p); }
    static void Store(std::uint8_t* p, std::uint32_t v) { StoreLe16(p, v); }
};

template <>
struct PixelIo<3> {
    static std::uint32_t Load(const std::uint8_t* p) { return LoadLe24(p); }
    static void Store(std::uint8_t* p, std::uint32_t v) { StoreLe24(p, v); }
};

template <>
struct PixelIo<4> {
    static std::uint32_t Load(const std::uint8_t* p) { return LoadLe32(p); }
    static void Store(std::uint8_t* p, std::uint32_t v) { StoreLe32(p, v); }
};

// The same for a runtime pixel size of 2, 3 or 4 bytes; any other size reads
// as 0 and writes nothing.
inline std::uint32_t LoadPixel(const std::uint8_t* p, int bytesPerPixel) {
    switch (bytesPerPixel) {
        case 2:
            return PixelIo<2>::Load(p);
        case 3:
            return PixelIo<3>::Load(p);
        case 4:
            return PixelIo<4>::Load(p);
        default:
            return 0;
    }
}

inline void StorePixel(std::uint8_t* p, int bytesPerPixel, std::uint32_t v) {
    switch (bytesPerPixel) {
        case 2:
            PixelIo<2>::Store(p, v);
            break;
        case 3:
            PixelIo<3>::Store(p, v);
            break;
        case 4:
            PixelIo<4>::Store(p, v);
            break;
        default:
            break;
    }
}

// The constexpr pixel-format types the kernels are templated over: the
// layout as a compile-time value, with its pixel size and pixel access.
template <const PixelFormat& Layout>
struct FormatType {
    static constexpr PixelFormat kLayout = Layout;
    static constexpr int kBytes = Layout.bytesPerPixel;
    static std::uint32_t Load(const std::uint8_t* p) { return PixelIo<kBytes>::Load(p); }
    static void Store(std::uint8_t* p, std::uint32_t v) { PixelIo<kBytes>::Store(p, v); }
};
using Rgb555 = FormatType<kFormat555>;
using Rgb565 = FormatType<kFormat565>;
using Rgb888 = FormatType<kFormat888>;
using Xrgb8888 = FormatType<kFormat8888>;

// Calls f with the format type of a runtime format: one switch for every
// kernel, so each kernel exists once per format.
template <typename F>
decltype(auto) WithFormatType(const PixelFormat& format, F&& f) {
    switch (format.id) {
        case FormatId::Rgb555:
            return f(Rgb555{});
        case FormatId::Rgb888:
            return f(Rgb888{});
        case FormatId::Xrgb8888:
            return f(Xrgb8888{});
        default:
            return f(Rgb565{});
    }
}

// Colour conversions between 0x00BBGGRR colours and pixel values, as the
// device contexts do them: channels are cut to the format's bits, and widened
// back by shifting up (so a colour made from a pixel converts back to it).
std::uint32_t PixelFromColor(const PixelFormat& format, std::uint32_t colorref);
std::uint32_t ColorFromPixel(const PixelFormat& format, std::uint32_t pixel);

}  // namespace platform::display
