// The copy and fill kernels: one template over the constexpr pixel-format
// type (15, 16, 24 and 32 bits). Copies and fills only need the pixel's size
// and access, so 5-5-5 and 5-6-5 share their code. Rectangles are already
// checked by the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/display/pixel_format.h"

namespace platform::display::kernels {

// Sixteen bytes of 2- or 4-byte pixels as one vector of GCC's vector
// extension, which compiles to SIMD registers.
template <int Bytes>
struct PixelVector;
template <>
struct PixelVector<2> {
    using Lane = std::uint16_t;
    using Type = std::uint16_t __attribute__((vector_size(16)));
};
template <>
struct PixelVector<4> {
    using Lane = std::uint32_t;
    using Type = std::uint32_t __attribute__((vector_size(16)));
};

// One row of a keyed copy: pixels equal to the key (which has no bits beyond
// the pixel's own bytes) are skipped. The 2- and 4-byte rows go 16 bytes at a
// time through vector compares and a select, which the compiler turns into
// SIMD; the tail, and 3-byte rows, go pixel by pixel.
template <typename Format>
inline void KeyedRow(std::uint8_t* dst, const std::uint8_t* src, int count, std::uint32_t key) {
    constexpr int Bytes = Format::kBytes;
    if constexpr (Bytes == 2 || Bytes == 4) {
        using Lane = typename PixelVector<Bytes>::Lane;
        using V = typename PixelVector<Bytes>::Type;
        constexpr int kLanes = 16 / Bytes;
        const auto k = static_cast<Lane>(key);
        const V kv = V{} + k;
        int i = 0;
        for (; i + kLanes <= count; i += kLanes) {
            V s, d;
            std::memcpy(&s, src + i * Bytes, 16);
            std::memcpy(&d, dst + i * Bytes, 16);
            const V keep = reinterpret_cast<V>(s == kv);
            const V out = (s & ~keep) | (d & keep);
            std::memcpy(dst + i * Bytes, &out, 16);
        }
        for (; i < count; ++i) {
            Lane v;
            std::memcpy(&v, src + i * Bytes, Bytes);
            if (v != k) std::memcpy(dst + i * Bytes, &v, Bytes);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t v = Format::Load(src + i * Bytes);
            if (v != key) Format::Store(dst + i * Bytes, v);
        }
    }
}

template <typename Format>
inline void CopyRect(std::uint8_t* dst, int dstPitch, const std::uint8_t* src, int srcPitch, int w,
                     int h) {
    const std::size_t rowBytes = static_cast<std::size_t>(w) * Format::kBytes;
    for (int y = 0; y < h; ++y) {
        std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstPitch,
                    src + static_cast<std::ptrdiff_t>(y) * srcPitch, rowBytes);
    }
}

template <typename Format>
inline void KeyedRect(std::uint8_t* dst, int dstPitch, const std::uint8_t* src, int srcPitch, int w,
                      int h, std::uint32_t key) {
    if constexpr (Format::kBytes == 2) {
        // Rows of exactly eight 16-bit pixels (the small sprites games draw
        // by the hundred) are one vector each, without a tail.
        if (w == 8) {
            using V = PixelVector<2>::Type;
            const auto k = static_cast<std::uint16_t>(key);
            const V kv = {k, k, k, k, k, k, k, k};
            for (int y = 0; y < h; ++y) {
                V sv, dv;
                std::memcpy(&sv, src, 16);
                std::memcpy(&dv, dst, 16);
                const V keep = reinterpret_cast<V>(sv == kv);
                const V out = sv ^ ((sv ^ dv) & keep);
                std::memcpy(dst, &out, 16);
                src += srcPitch;
                dst += dstPitch;
            }
            return;
        }
    }
    for (int y = 0; y < h; ++y) {
        KeyedRow<Format>(dst + static_cast<std::ptrdiff_t>(y) * dstPitch,
                         src + static_cast<std::ptrdiff_t>(y) * srcPitch, w, key);
    }
}

template <typename Format>
inline void FillRect(std::uint8_t* dst, int pitch, int w, int h, std::uint32_t value) {
    constexpr int Bytes = Format::kBytes;
    const std::size_t rowBytes = static_cast<std::size_t>(w) * Bytes;
    std::uint8_t pattern[Bytes];
    Format::Store(pattern, value);
    bool bytewise = true;
    for (int i = 1; i < Bytes; ++i) bytewise = bytewise && pattern[i] == pattern[0];
    // A whole-surface fill of one byte value is a single memset.
    if (bytewise && pitch == static_cast<int>(rowBytes)) {
        std::memset(dst, pattern[0], rowBytes * static_cast<std::size_t>(h));
        return;
    }
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = dst + static_cast<std::ptrdiff_t>(y) * pitch;
        if (bytewise) {
            std::memset(row, pattern[0], rowBytes);
        } else if constexpr (Bytes == 2 || Bytes == 4) {
            for (int x = 0; x < w; ++x) std::memcpy(row + x * Bytes, pattern, Bytes);
        } else {
            for (int x = 0; x < w; ++x) Format::Store(row + x * Bytes, value);
        }
    }
}

// Nearest-pixel scaling of sw × sh onto dw × dh, keyed or not. Source
// columns and rows are picked by (d * s) / d-size, which stays inside.
template <typename Format>
inline void StretchRect(std::uint8_t* dst, int dstPitch, int dw, int dh, const std::uint8_t* src,
                        int srcPitch, int sw, int sh, bool keyed, std::uint32_t key) {
    constexpr int Bytes = Format::kBytes;
    for (int y = 0; y < dh; ++y) {
        const int sy = static_cast<int>(static_cast<std::int64_t>(y) * sh / dh);
        const std::uint8_t* srow = src + static_cast<std::ptrdiff_t>(sy) * srcPitch;
        std::uint8_t* drow = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
        for (int x = 0; x < dw; ++x) {
            const int sx = static_cast<int>(static_cast<std::int64_t>(x) * sw / dw);
            const std::uint32_t v = Format::Load(srow + sx * Bytes);
            if (!keyed || v != key) Format::Store(drow + x * Bytes, v);
        }
    }
}

// The slow, obvious copy the fast one is checked against: one pixel at a
// time, walking backwards where source and destination overlap so that an
// overlapping copy within one surface reads each pixel before it is written.
inline void ReferenceCopy(std::uint8_t* dst, int dstPitch, const std::uint8_t* src, int srcPitch,
                          int w, int h, int bytes, bool keyed, std::uint32_t key) {
    const bool backwards = dst > src;
    for (int j = 0; j < h; ++j) {
        const int y = backwards ? h - 1 - j : j;
        for (int i = 0; i < w; ++i) {
            const int x = backwards ? w - 1 - i : i;
            const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch + x * bytes;
            std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch + x * bytes;
            const std::uint32_t v = LoadPixel(s, bytes);
            if (keyed && v == key) continue;
            StorePixel(d, bytes, v);
        }
    }
}

}  // namespace platform::display::kernels
