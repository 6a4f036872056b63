// The vector row kernels of the 16-bit blends.
#include "lib/effects/vector_rows.h"

#include "lib/effects/channels.h"
#include "platform/display/pixel_format.h"

namespace ymDraw::effects {

namespace {

using Io16 = platform::display::PixelIo<2>;

// For a 6-bit channel (max 63) the top five bits start one bit above the channel, so the shift
// grows by one; for example, 5-6-5 green at shift 5 gives 6. A 5-bit channel keeps its shift.
int ShiftOf5(std::uint32_t max, int shift) {
    return max == 63 ? shift + 1 : shift;
}

// One row of a blend: eightOp(s, d) gives eight output pixels at a time
// (transparent lanes keep d), pixelOp(s, d) one pixel of the row's tail.
template <typename EightOp, typename PixelOp>
void BlendRow(std::uint8_t* dst, const std::uint8_t* src, int n, EightOp&& eightOp,
              PixelOp&& pixelOp) {
    // q carries over from the eight-pixel loop to the tail loop. With n = 13, one group covers
    // pixels 0 to 7 and the tail covers 8 to 12. With n of 0 or less, neither loop runs. Offsets
    // are q × 2 because each pixel is two bytes.
    int q = 0;
    for (; q + 8 <= n; q += 8) {
        const Pixels8 s = Load8(src + q * 2), d = Load8(dst + q * 2);
        // The lanes whose source is 0 get d back, which matches the tail's s != 0 test.
        Store8(dst + q * 2, KeepTransparent(s, d, eightOp(s, d)));
    }
    for (; q < n; ++q) {
        const std::uint32_t s = Io16::Load(src + q * 2);
        // A source of 0 is transparent and leaves the destination pixel as it was.
        if (s != 0) Io16::Store(dst + q * 2, pixelOp(s, Io16::Load(dst + q * 2)));
    }
}

// The 5-bit channels of eight sources and destinations, each pair mixed by
// mix(source channel, destination channel, channel number) and placed back.
template <typename Mix>
Pixels8 Mix5(Pixels8 s, Pixels8 d, const Layout16& l, Mix&& mix) {
    // A lane with bits outside the channels gets 0 in every channel from Channel5, as
    // PixelSplitTable would give.
    const Pixels8 sOk = Splittable(s, l), dOk = Splittable(d, l);
    Pixels8 out = Splat(0);
    for (int c = 0; c < 3; ++c) {
        // Every mix result is at most 31, so each channel fits its five bits at shift5; the low
        // bit of a 6-bit channel stays 0.
        out |= mix(Channel5(s, sOk, l.shift5[c]), Channel5(d, dOk, l.shift5[c]), c) << l.shift5[c];
    }
    return out;
}

// x − m where x > m, else 0: a subtraction with a floor of 0.
Pixels8 LessNotBelowZero(Pixels8 x, std::uint16_t m) {
    const Pixels8 mv = Splat(m);
    // The vector comparison yields an all-ones or zero mask per lane, and the conditional picks
    // per lane.
    return x > mv ? x - mv : Splat(0);
}

std::uint32_t LessNotBelowZero(std::uint32_t x, int m) {
    const auto mu = static_cast<std::uint32_t>(m);
    return x > mu ? x - mu : 0;
}

}  // namespace

// Reads ScreenPixelFormat. It returns false at the first channel that is neither 31 nor 63 wide,
// with the channels before it already written into the layout.
bool MakeLayout16(Layout16* l) {
    const PixelFormatInfo& f = ScreenPixelFormat;
    const std::uint32_t maxes[3] = {f.redMax, f.greenMax, f.blueMax};
    const int shifts[3] = {f.redShift, f.greenShift, f.blueShift};
    for (int c = 0; c < 3; ++c) {
        if (maxes[c] != 31 && maxes[c] != 63) return false;
        l->shift[c] = shifts[c];
        l->shift5[c] = ShiftOf5(maxes[c], shifts[c]);
        l->max[c] = static_cast<std::uint16_t>(maxes[c]);
    }
    // The complement of the three masks, cut to 16 bits; for 5-5-5 this is bit 15.
    l->outside = static_cast<std::uint16_t>(~(f.redMask | f.greenMask | f.blueMask));
    return true;
}

void AddRow5(std::uint8_t* dst, const std::uint8_t* src, int n, const Layout16& l) {
    BlendRow(
        dst, src, n,
        [&](Pixels8 s, Pixels8 d) {
            return Mix5(s, d, l, [](Pixels8 sc, Pixels8 dc, int) {
                const Pixels8 sum = sc + dc;
                return sum > Splat(31) ? Splat(31) : sum;
            });
        },
        [](std::uint32_t s, std::uint32_t d) {
            const Channels a = Split5(s), b = Split5(d);
            const auto add = [](std::uint32_t x, std::uint32_t y) {
                // The same saturation as the vector path: 20 + 15 gives 31.
                return x + y > 31 ? 31 : x + y;
            };
            return Join5(add(a.r, b.r), add(a.g, b.g), add(a.b, b.b));
        });
}

void CrossfadeRow5(std::uint8_t* dst, const std::uint8_t* src, int n, const Layout16& l,
                   const int level[3]) {
    BlendRow(
        dst, src, n,
        [&](Pixels8 s, Pixels8 d) {
            return Mix5(s, d, l, [&](Pixels8 sc, Pixels8 dc, int c) {
                // The sum never passes 31. Level 31 yields the source and level 0 the destination.
                // With level 16, s = 20 and d = 20, the result is (20 − 15) + (20 − 16) = 9.
                return LessNotBelowZero(sc, static_cast<std::uint16_t>(31 - level[c])) +
                       LessNotBelowZero(dc, static_cast<std::uint16_t>(level[c]));
            });
        },
        [&](std::uint32_t s, std::uint32_t d) {
            const Channels a = Split5(s), b = Split5(d);
            const auto mix = [](std::uint32_t x, std::uint32_t y, int lv) {
                return LessNotBelowZero(x, 31 - lv) + LessNotBelowZero(y, lv);
            };
            return Join5(mix(a.r, b.r, level[0]), mix(a.g, b.g, level[1]), mix(a.b, b.b, level[2]));
        });
}

// Works on full channels through shift and max, with no outside-bit test, unlike the 5-bit
// kernels.
void AlphaRow16(std::uint8_t* dst, const std::uint8_t* src, int n, const Layout16& l,
                const float alpha[3], const float keep[3]) {
    BlendRow(
        dst, src, n,
        [&](Pixels8 s, Pixels8 d) {
            Pixels8 out = Splat(0);
            for (int c = 0; c < 3; ++c) {
                const Pixels8 m = Splat(l.max[c]);
                const Floats8 sf = __builtin_convertvector((s >> l.shift[c]) & m, Floats8);
                const Floats8 df = __builtin_convertvector((d >> l.shift[c]) & m, Floats8);
                const Floats8 a = {alpha[c], alpha[c], alpha[c], alpha[c],
                                   alpha[c], alpha[c], alpha[c], alpha[c]};
                const Floats8 k = {keep[c], keep[c], keep[c], keep[c],
                                   keep[c], keep[c], keep[c], keep[c]};
                const Floats8 mixed = sf * a + df * k;
                // Converting float to int32 truncates toward zero, as the tail's static_cast does;
                // the result is then narrowed to 16-bit lanes.
                out |= __builtin_convertvector(__builtin_convertvector(mixed, Ints8), Pixels8)
                       << l.shift[c];
            }
            return out;
        },
        [&](std::uint32_t s, std::uint32_t d) {
            std::uint32_t out = 0;
            for (int c = 0; c < 3; ++c) {
                const float sv = static_cast<float>((s >> l.shift[c]) & l.max[c]);
                const float dv = static_cast<float>((d >> l.shift[c]) & l.max[c]);
                // Truncates toward zero, the same as the vector conversion, so both paths agree
                // bit for bit.
                out |= static_cast<std::uint32_t>(sv * alpha[c] + dv * keep[c]) << l.shift[c];
            }
            return out;
        });
}

}  // namespace ymDraw::effects
