// The blends: half, alpha and its per-channel form, crossfade and its
// per-channel form, add, add with level, subtract.
#include "lib/draw/draw_state.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/reference_walks.h"
#include "lib/effects/vector_rows.h"

namespace ymDraw {

using effects::BlitArea;
using effects::Channels;
using effects::Depths;
using effects::LockedPair;

namespace {

// Calls row(dst, src, n) for every row of the area: the fast 16-bit kernels
// take whole rows.
template <typename Row>
void ForEachRow(const BlitArea& a, const LockedPair& p, Row&& row) {
    // Both pointers step 2 bytes per pixel, so this helper only fits 16-bit surfaces. The
    // destination row starts at (a.x, a.y + r) and the source row at (a.left, a.top + r).
    for (int r = 0; r < a.h; ++r) {
        row(effects::PixelAt(p.dst, p.dstPitch, 2, a.x, a.y + r),
            effects::PixelAt(p.src, p.srcPitch, 2, a.left, a.top + r), a.w);
    }
}

// Full channels: trunc(s × alpha + d × (1 − alpha)) with one factor per
// channel, each (1 − alpha) worked out once, all in single precision.
int AlphaBlend(bool fast, int x, int y, float red, float green, float blue, int object, int left,
               int top, int right, int bottom) {
    const float a[3] = {effects::ClampUnit(red), effects::ClampUnit(green),
                        effects::ClampUnit(blue)};
    // Each (1 − alpha) is worked out once per call, not once per pixel.
    const float k[3] = {1.0f - a[0], 1.0f - a[1], 1.0f - a[2]};
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, Depths::Any,
        [&](const BlitArea& area, const LockedPair& pair) {
            effects::Layout16 layout;
            // The row kernel needs all three: the fast flag, a 2-byte target and a layout
            // MakeLayout16 can build. Otherwise the per-pixel path below handles any depth.
            if (fast && pair.target->format.bytesPerPixel == 2 && effects::MakeLayout16(&layout)) {
                ForEachRow(area, pair, [&](std::uint8_t* d, const std::uint8_t* s, int n) {
                    effects::AlphaRow16(d, s, n, layout, a, k);
                });
                // Returning here keeps the per-pixel path from blending the area a second time.
                return;
            }
            effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
                effects::ForEachSourcePixel<Io, B>(
                    area, pair, [&](std::uint32_t s, std::uint32_t d) {
                        const Channels sc = effects::SplitFull(s);
                        const Channels dc = effects::SplitFull(d);
                        // A 5-bit red with source 31, destination 0 and alpha 0.5 gives 15.5,
                        // truncated to 15.
                        const auto mix = [](std::uint32_t sv, std::uint32_t dv, float alpha,
                                            float keep) {
                            return static_cast<std::uint32_t>(static_cast<float>(sv) * alpha +
                                                              static_cast<float>(dv) * keep);
                        };
                        return effects::JoinFull(mix(sc.r, dc.r, a[0], k[0]),
                                                 mix(sc.g, dc.g, a[1], k[1]),
                                                 mix(sc.b, dc.b, a[2], k[2]));
                    });
            });
        });
}

// A 16-bit member that ORs one table entry per channel, indexed by the
// channel's number and its 5-bit source and destination values.
template <typename Entry>
int TableBlend(int x, int y, int object, int left, int top, int right, int bottom, Entry&& entry) {
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, Depths::Sixteen,
        [&](const BlitArea& area, const LockedPair& pair) {
            effects::ForEachSourcePixel<platform::display::PixelIo<2>, 2>(
                area, pair, [&](std::uint32_t s, std::uint32_t d) {
                    const Channels sc = effects::Split5(s);
                    const Channels dc = effects::Split5(d);
                    // Each table entry is already shifted to its channel's top bits, so ORing the
                    // three gives the whole pixel. The full source split is passed on for entries
                    // that need it.
                    return static_cast<std::uint32_t>(entry(0, sc.r, dc.r, sc) |
                                                      entry(1, sc.g, dc.g, sc) |
                                                      entry(2, sc.b, dc.b, sc));
                });
        });
}

int FadeIndex(int channel, int level, std::uint32_t x, std::uint32_t y) {
    return channel * 32768 + level * 1024 + static_cast<int>(x) * 32 + static_cast<int>(y);
}

int CrossfadeLevels(bool fast, int x, int y, int red, int green, int blue, int object, int left,
                    int top, int right, int bottom) {
    // Levels outside 0 to 31 are brought to the nearer end before indexing any table.
    const int level[3] = {effects::ClampLevel(red), effects::ClampLevel(green),
                          effects::ClampLevel(blue)};
    effects::Layout16 layout;
    // The row kernel takes the clamped level as it stands. The table path below turns it into 31 −
    // level.
    if (fast && effects::MakeLayout16(&layout)) {
        return effects::RunAreaBlit(
            x, y, object, left, top, right, bottom, Depths::Sixteen,
            [&](const BlitArea& area, const LockedPair& pair) {
                ForEachRow(area, pair, [&](std::uint8_t* d, const std::uint8_t* s, int n) {
                    effects::CrossfadeRow5(d, s, n, layout, level);
                });
            });
    }
    // Level 31 is the source: the table's level counts toward the destination.
    const int weight[3] = {31 - level[0], 31 - level[1], 31 - level[2]};
    // Level 31 gives weight 0, and the table then returns x, the source. Level 0 gives weight 31
    // and returns the destination.
    return TableBlend(x, y, object, left, top, right, bottom,
                      [&](int c, std::uint32_t s, std::uint32_t d, const Channels&) {
                          return FadeMixTable[FadeIndex(c, weight[c], s, d)];
                      });
}

int AddWithSourceLess(int x, int y, int less, int object, int left, int top, int right,
                      int bottom) {
    // Each channel becomes min(31, max(0, source − less) + destination).
    return TableBlend(x, y, object, left, top, right, bottom,
                      [&](int c, std::uint32_t s, std::uint32_t d, const Channels&) {
                          return AddMixTable[FadeIndex(c, less, s, d)];
                      });
}

}  // namespace

namespace effects {

int BlendAlphaRGBReference(int x, int y, float red, float green, float blue, int object, int left,
                           int top, int right, int bottom) {
    // Always the per-pixel full-channel path, with the same arguments as BlendAlphaRGB.
    return AlphaBlend(false, x, y, red, green, blue, object, left, top, right, bottom);
}

int CrossfadeRGBReference(int x, int y, int red, int green, int blue, int object, int left, int top,
                          int right, int bottom) {
    // Always the table path, never the row kernel.
    return CrossfadeLevels(false, x, y, red, green, blue, object, left, top, right, bottom);
}

int BlendAddReference(int x, int y, int object, int left, int top, int right, int bottom) {
    // With less 0 this is the capped per-channel sum through AddMixTable.
    return AddWithSourceLess(x, y, 0, object, left, top, right, bottom);
}

}  // namespace effects

namespace {

// The plain sum of the 5-bit channels, eight pixels at a time.
int AddFast(int x, int y, int object, int left, int top, int right, int bottom) {
    effects::Layout16 layout;
    if (!effects::MakeLayout16(&layout)) {
        // Without a 16-bit layout the add falls back to the table form, which gives the same
        // capped sum.
        return effects::BlendAddReference(x, y, object, left, top, right, bottom);
    }
    return effects::RunAreaBlit(x, y, object, left, top, right, bottom, Depths::Sixteen,
                                [&](const BlitArea& area, const LockedPair& pair) {
                                    ForEachRow(area, pair,
                                               [&](std::uint8_t* d, const std::uint8_t* s, int n) {
                                                   effects::AddRow5(d, s, n, layout);
                                               });
                                });
}

}  // namespace

int BlendHalf(int x, int y, int object, int left, int top, int right, int bottom) {
    // Each value is shifted right once, then masked with halfMask to drop the bit that spilled
    // from the channel above. Each half is at most max / 2, so the sum stays within its channel.
    // Two 565 pixels 0xFFFF and 0x0000 give 0x7BEF.
    const std::uint32_t half = ScreenPixelFormat.halfMask;
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, Depths::Any,
        [&](const BlitArea& area, const LockedPair& pair) {
            effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
                effects::ForEachSourcePixel<Io, B>(area, pair,
                                                   [&](std::uint32_t s, std::uint32_t d) {
                                                       return ((s >> 1) & half) + ((d >> 1) & half);
                                                   });
            });
        });
}

int BlendAlpha(int x, int y, float alpha, int object, int left, int top, int right, int bottom) {
    // One factor shared by all three channels.
    return AlphaBlend(true, x, y, alpha, alpha, alpha, object, left, top, right, bottom);
}

int BlendAlphaRGB(int x, int y, float red, float green, float blue, int object, int left, int top,
                  int right, int bottom) {
    return AlphaBlend(true, x, y, red, green, blue, object, left, top, right, bottom);
}

int Crossfade(int x, int y, int level, int object, int left, int top, int right, int bottom) {
    return CrossfadeLevels(true, x, y, level, level, level, object, left, top, right, bottom);
}

int CrossfadeRGB(int x, int y, int red, int green, int blue, int object, int left, int top,
                 int right, int bottom) {
    return CrossfadeLevels(true, x, y, red, green, blue, object, left, top, right, bottom);
}

int BlendAdd(int x, int y, int object, int left, int top, int right, int bottom) {
    return AddFast(x, y, object, left, top, right, bottom);
}

int BlendAddLevel(int x, int y, float strength, int object, int left, int top, int right,
                  int bottom) {
    // Strength 1 gives less 0, a full add. Strength 0.5 gives 15.5, truncated to 15. Strength 0
    // gives 31, which leaves the destination unchanged.
    const int less = static_cast<int>(31.0f - effects::ClampUnit(strength) * 31.0f);
    return AddWithSourceLess(x, y, less, object, left, top, right, bottom);
}

int BlendSubtract(int x, int y, int object, int left, int top, int right, int bottom) {
    // The destination is the table's x and a source value its y. Each channel becomes the
    // destination minus that value, floored at 0.
    return TableBlend(
        x, y, object, left, top, right, bottom,
        [&](int c, std::uint32_t, std::uint32_t d, const Channels& s) {
            return SubtractTable[c * 1024 + static_cast<int>(d) * 32 + static_cast<int>(s.r)];
        });
}

}  // namespace ymDraw
