// The glow: every source pixel spreads its colour, fading by one 5-bit step
// per pixel, in the directions the caller flags, saturating what it meets.
#include <algorithm>
#include <cstdint>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/effects_state.h"

namespace ymDraw {

using effects::BlitArea;
using effects::Channels;
using effects::Depths;
using effects::LockedPair;
using Io16 = platform::display::PixelIo<2>;

namespace {

struct Direction {
    int flag;
    int dx;  // columns per step: -1 left, +1 right, 0 straight
    int dy;  // rows: -1 up, +1 down, 0 level
};

// In the order the flags are looked at.
constexpr Direction kDirections[8] = {
    {0x40, 0, -1}, {0x20, -1, -1}, {0x80, 1, -1}, {0x02, 0, 1},
    {0x01, -1, 1}, {0x04, 1, 1},   {0x08, -1, 0}, {0x10, 1, 0},
};

// Shifts of 5 or more leave nothing of a 5-bit channel; negative ones none.
std::uint32_t ShiftDown(std::uint32_t value, int shift) {
    return value >> std::clamp(shift, 0, 5);
}

std::uint32_t LessNotBelowZero(std::uint32_t value, std::uint32_t less) {
    return value > less ? value - less : 0;
}

// The part of the clip window that lies on the back surface.
struct Window {
    int left, top, right, bottom;
};

void AddSaturating(std::uint8_t* dst, int pitch, const Window& w, int x, int y,
                   const Channels& add) {
    if (x < w.left || x >= w.right || y < w.top || y >= w.bottom) return;
    std::uint8_t* at = effects::PixelAt(dst, pitch, 2, x, y);
    const Channels t = effects::Split5(Io16::Load(at));
    Io16::Store(at, effects::Join5(std::min<std::uint32_t>(31, t.r + add.r),
                                   std::min<std::uint32_t>(31, t.g + add.g),
                                   std::min<std::uint32_t>(31, t.b + add.b)));
}

void GlowArea(const BlitArea& a, const LockedPair& p, const int shifts[3], int directions,
              bool copy) {
    const Window window{std::max(clipLeft, 0), std::max(clipTop, 0),
                        std::min(clipRight, p.target->width),
                        std::min(clipBottom, p.target->height)};
    for (int r = 0; r < a.h; ++r) {
        for (int q = 0; q < a.w; ++q) {
            const std::uint32_t s =
                Io16::Load(effects::PixelAt(p.src, p.srcPitch, 2, a.left + q, a.top + r));
            if (s == 0) continue;
            const int X = a.x + q, Y = a.y + r;
            if (copy) Io16::Store(effects::PixelAt(p.dst, p.dstPitch, 2, X, Y), s);
            const Channels c = effects::Split5(s);
            const std::uint32_t noise = NoiseTable[GlowNoise.position];
            GlowNoise.position =
                GlowNoise.position == kNoiseEntries - 1 ? 0 : GlowNoise.position + 1;
            Channels v{LessNotBelowZero(ShiftDown(c.r, shifts[0]), noise),
                       LessNotBelowZero(ShiftDown(c.g, shifts[1]), noise),
                       LessNotBelowZero(ShiftDown(c.b, shifts[2]), noise)};
            for (int k = 0; k <= 30; ++k) {
                v = {LessNotBelowZero(v.r, 1), LessNotBelowZero(v.g, 1), LessNotBelowZero(v.b, 1)};
                if (v.r == 0 && v.g == 0 && v.b == 0) break;
                for (const Direction& d : kDirections) {
                    if ((directions & d.flag) == 0) continue;
                    // Vertical and diagonal targets lie k + 1 rows away,
                    // horizontal and diagonal ones k columns.
                    AddSaturating(p.dst, p.dstPitch, window, X + d.dx * k, Y + d.dy * (k + 1), v);
                }
            }
        }
    }
}

}  // namespace

int Glow(int x, int y, int redShift, int greenShift, int blueShift, int directions, int copy,
         int object, int left, int top, int right, int bottom) {
    const int shifts[3] = {redShift, greenShift, blueShift};
    return effects::RunAreaBlit(x, y, object, left, top, right, bottom, Depths::Sixteen,
                                [&](const BlitArea& area, const LockedPair& pair) {
                                    GlowArea(area, pair, shifts, directions, copy != 0);
                                });
}

}  // namespace ymDraw
