// Splitting pixels into channels and joining them again, as the effects do
// it: 5-bit channels through PixelSplitTable (16-bit displays), full channels
// through the masks and shifts of ScreenPixelFormat (every display), and the
// clamps that keep a caller's factor or level from spilling into a
// neighbouring channel.
#pragma once

#include <cmath>
#include <cstdint>

#include "lib/draw/draw_state.h"

namespace ymDraw::effects {

struct Channels {
    std::uint32_t r, g, b;
};

// The three 5-bit channels of a 16-bit pixel (a 6-bit green is halved).
inline Channels Split5(std::uint32_t pixel) {
    const SplitPixel& s = PixelSplitTable[pixel & 0xFFFF];
    return {s.red, s.green, s.blue};
}

// A pixel from three 5-bit channels, each placed at the top of its channel.
inline std::uint32_t Join5(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const PixelFormatInfo& f = ScreenPixelFormat;
    return (r << f.redShift5) | (g << f.greenShift5) | (b << f.blueShift5);
}
inline std::uint32_t Join5(const Channels& c) {
    return Join5(c.r, c.g, c.b);
}

// A 5-bit channel one lower when flagged, but not below 0 (the fading forms
// of the fire and the softening).
inline std::uint32_t LowerIfFlagged(std::uint32_t channel, bool flagged) {
    return flagged && channel != 0 ? channel - 1 : channel;
}

// The full channels of a pixel (0 to redMax and so on).
inline Channels SplitFull(std::uint32_t pixel) {
    const PixelFormatInfo& f = ScreenPixelFormat;
    return {(pixel >> f.redShift) & f.redMax, (pixel >> f.greenShift) & f.greenMax,
            (pixel >> f.blueShift) & f.blueMax};
}

inline std::uint32_t JoinFull(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const PixelFormatInfo& f = ScreenPixelFormat;
    return (r << f.redShift) | (g << f.greenShift) | (b << f.blueShift);
}

// A factor of 0.0 to 1.0; outside values are brought to the nearer end (a
// NaN counts as 0), so that channel × factor never exceeds the channel.
inline float ClampUnit(float factor) {
    if (!(factor > 0.0f)) return 0.0f;
    return factor > 1.0f ? 1.0f : factor;
}

// A level of 0 to 31 for the 5-bit tables.
inline int ClampLevel(int level) {
    return level < 0 ? 0 : (level > 31 ? 31 : level);
}

// A float truncated toward zero into 64 bits; values beyond ±2^62 stop there
// and a NaN gives 0, where a plain conversion would be undefined.
inline std::int64_t TruncSaturated(double value) {
    constexpr double kLimit = 4611686018427387904.0;  // 2^62
    if (!(value == value)) return 0;
    if (value >= kLimit) return static_cast<std::int64_t>(kLimit);
    if (value <= -kLimit) return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(value);
}

}  // namespace ymDraw::effects
