// Gradient blends: the destination's weight falls by one step every `step`
// columns or rows past `start`, so the source fades in across the area.
#include <cstdint>

#include "lib/draw/draw_state.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"

namespace ymDraw {

using effects::BlitArea;
using effects::Channels;
using effects::Depths;
using effects::LockedPair;

namespace {

// Counts columns (horizontal) or rows (vertical) past `start` and tells when
// `step` of them have passed. Horizontal gradients start again every row.
class GradientCounter {
  public:
    GradientCounter(int start, int step)
        : start_(static_cast<std::uint32_t>(start) & 0xFFFF),
          step_(static_cast<std::uint32_t>(step)) {}

    void Restart() { count_ = 0; }
    // True when the weights fall at this column or row index.
    bool Advance(std::uint32_t index) {
        if (index <= start_) return false;
        if (++count_ < step_) return false;
        count_ = 0;
        return true;
    }

  private:
    std::uint32_t start_;
    std::uint32_t step_;
    std::uint32_t count_ = 0;
};

// Walks the area with per-channel weights that the counter lowers: `lower`
// lowers them, `reset` restores them, `blend(s, d)` gives an output pixel.
template <typename Io, int B, typename Weights, typename Blend>
void WalkGradient(const BlitArea& a, const LockedPair& p, bool vertical, GradientCounter counter,
                  Weights& weights, Blend&& blend) {
    const Weights initial = weights;
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(a.h); ++r) {
        if (vertical) {
            if (counter.Advance(r)) weights.Lower();
        } else {
            weights = initial;
            counter.Restart();
        }
        const std::uint8_t* s = effects::PixelAt(p.src, p.srcPitch, B, a.left, a.top + r);
        std::uint8_t* d = effects::PixelAt(p.dst, p.dstPitch, B, a.x, a.y + r);
        for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(a.w); ++q) {
            if (!vertical && counter.Advance(q)) weights.Lower();
            const std::uint32_t sv = Io::Load(s + q * B);
            if (sv == 0) continue;
            Io::Store(d + q * B, blend(sv, Io::Load(d + q * B)));
        }
    }
}

// Destination weights of the alpha gradient, 1/32 lower at each step.
struct AlphaWeights {
    float k[3];
    void Lower() {
        for (float& v : k) {
            v -= 0.03125f;
            if (v < 0.0f) v = 0.0f;
        }
    }
};

// Table levels of the crossfade gradient (31 destination … 0 source).
struct FadeWeights {
    int level[3];
    void Lower() {
        for (int& v : level) {
            if (v > 0) --v;
        }
    }
};

}  // namespace

int GradientAlpha(int x, int y, float red, float green, float blue, int vertical, int start,
                  int step, int object, int left, int top, int right, int bottom) {
    if (step < 1) return 1;  // the weights would never (or always) fall
    AlphaWeights weights{{1.0f - effects::ClampUnit(red), 1.0f - effects::ClampUnit(green),
                          1.0f - effects::ClampUnit(blue)}};
    const GradientCounter counter(start, step);
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, Depths::Any,
        [&](const BlitArea& area, const LockedPair& pair) {
            effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
                WalkGradient<Io, B>(
                    area, pair, vertical != 0, counter, weights,
                    [&](std::uint32_t s, std::uint32_t d) {
                        const Channels sc = effects::SplitFull(s);
                        const Channels dc = effects::SplitFull(d);
                        const auto mix = [](std::uint32_t sv, std::uint32_t dv, float k) {
                            return static_cast<std::uint32_t>(static_cast<float>(sv) * (1.0f - k) +
                                                              static_cast<float>(dv) * k);
                        };
                        return effects::JoinFull(mix(sc.r, dc.r, weights.k[0]),
                                                 mix(sc.g, dc.g, weights.k[1]),
                                                 mix(sc.b, dc.b, weights.k[2]));
                    });
            });
        });
}

int GradientCrossfade(int x, int y, int red, int green, int blue, int vertical, int start, int step,
                      int object, int left, int top, int right, int bottom) {
    if (step < 1) return 1;
    FadeWeights weights{{31 - effects::ClampLevel(red), 31 - effects::ClampLevel(green),
                         31 - effects::ClampLevel(blue)}};
    const GradientCounter counter(start, step);
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, Depths::Sixteen,
        [&](const BlitArea& area, const LockedPair& pair) {
            WalkGradient<platform::display::PixelIo<2>, 2>(
                area, pair, vertical != 0, counter, weights, [&](std::uint32_t s, std::uint32_t d) {
                    const Channels sc = effects::Split5(s);
                    const Channels dc = effects::Split5(d);
                    const auto entry = [&](int c, std::uint32_t sv, std::uint32_t dv) {
                        return FadeMixTable[c * 32768 + weights.level[c] * 1024 +
                                            static_cast<int>(sv) * 32 + static_cast<int>(dv)];
                    };
                    return static_cast<std::uint32_t>(entry(0, sc.r, dc.r) | entry(1, sc.g, dc.g) |
                                                      entry(2, sc.b, dc.b));
                });
        });
}

}  // namespace ymDraw
