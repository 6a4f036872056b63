// Fast row kernels for 16-bit displays: eight pixels at a time in GCC vector
// types, with the exact arithmetic of the plain per-pixel walks (the tests
// compare them bit for bit). The 5-bit channels come from shifts instead of
// PixelSplitTable, which gives the same values: a channel's top five bits.
#pragma once

#include <cstdint>
#include <cstring>

#include "lib/draw/draw_state.h"

namespace ymDraw::effects {

using Pixels8 = std::uint16_t __attribute__((vector_size(16)));
using Floats8 = float __attribute__((vector_size(32)));
using Ints8 = std::int32_t __attribute__((vector_size(32)));

// The 16-bit layout as the vector kernels need it.
struct Layout16 {
    int shift5[3];         // where each channel's top five bits start
    int shift[3];          // where each full channel starts
    std::uint16_t max[3];  // full channel ranges
    // Bits outside the three channels: PixelSplitTable holds 0 for a value
    // with any of them set (bit 15 of 5-5-5).
    std::uint16_t outside;
};

// False when a channel is not 5 or 6 bits wide (the kernels assume it).
bool MakeLayout16(Layout16* layout);

inline Pixels8 Load8(const std::uint8_t* p) {
    Pixels8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store8(std::uint8_t* p, Pixels8 v) {
    std::memcpy(p, &v, sizeof v);
}

inline Pixels8 Splat(std::uint16_t v) {
    return Pixels8{v, v, v, v, v, v, v, v};
}

// One 5-bit channel of eight pixels, 0 where the table would say 0.
inline Pixels8 Channel5(Pixels8 p, Pixels8 valid, int shift5) {
    return (p >> shift5) & Splat(31) & valid;
}

// All ones in the lanes whose pixel the table splits (no bit outside the
// channels), else 0.
inline Pixels8 Splittable(Pixels8 p, const Layout16& l) {
    return reinterpret_cast<Pixels8>((p & Splat(l.outside)) == Splat(0));
}

// out where the source is not transparent, d where it is.
inline Pixels8 KeepTransparent(Pixels8 s, Pixels8 d, Pixels8 out) {
    const Pixels8 transparent = reinterpret_cast<Pixels8>(s == Splat(0));
    return (d & transparent) | (out & ~transparent);
}

// Saturating 5-bit add of one row of n pixels (source, destination).
void AddRow5(std::uint8_t* dst, const std::uint8_t* src, int n, const Layout16& l);
// 5-bit crossfade of one row: per channel max(0, s − (31 − level)) +
// max(0, d − level), FadeMixTable's entry, with level 0 to 31.
void CrossfadeRow5(std::uint8_t* dst, const std::uint8_t* src, int n, const Layout16& l,
                   const int level[3]);
// Full-channel alpha blend trunc(s × a + d × k) of one row, per channel.
void AlphaRow16(std::uint8_t* dst, const std::uint8_t* src, int n, const Layout16& l,
                const float alpha[3], const float keep[3]);

}  // namespace ymDraw::effects
