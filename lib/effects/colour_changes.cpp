// Colour changes of the source on its way to the back surface: channel
// masks, brightness, darkening and greyscale. None of them reads the
// destination.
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

// A member of every depth whose output depends on the source pixel alone.
template <typename Op>
int RecolourAnyDepth(int x, int y, int object, int left, int top, int right, int bottom, Op&& op) {
    // The depth is Depths::Any, so CanDraw asks only that the object and the back surface share a
    // pixel format. ForEachSourcePixel skips source pixels of 0, and the destination value it
    // passes is ignored, so the output depends on the source alone.
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, Depths::Any,
        [&](const BlitArea& area, const LockedPair& pair) {
            // The back surface's bytes per pixel pick the reader and writer: 3 and 4 get their
            // own, and every other value falls back to two bytes.
            effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
                effects::ForEachSourcePixel<Io, B>(
                    area, pair, [&](std::uint32_t s, std::uint32_t) { return op(s); });
            });
        });
}

// A 16-bit member whose output depends on the source's 5-bit channels alone.
template <typename Op>
int Recolour5(int x, int y, int object, int left, int top, int right, int bottom, Op&& op) {
    // Depths::Sixteen makes CanDraw refuse any back surface that is not 2 bytes per pixel. The
    // walk is then skipped, and the call still returns 1.
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, Depths::Sixteen,
        [&](const BlitArea& area, const LockedPair& pair) {
            // The two-byte reader is fixed here because CanDraw has already checked the size. Each
            // source pixel is split into 5-bit channels before op sees it.
            effects::ForEachSourcePixel<platform::display::PixelIo<2>, 2>(
                area, pair, [&](std::uint32_t s, std::uint32_t) { return op(effects::Split5(s)); });
        });
}

int Scale(int x, int y, float red, float green, float blue, int object, int left, int top,
          int right, int bottom) {
    // The factors are clamped once per call, not once per pixel.
    const float f[3] = {effects::ClampUnit(red), effects::ClampUnit(green),
                        effects::ClampUnit(blue)};
    return RecolourAnyDepth(x, y, object, left, top, right, bottom, [&](std::uint32_t s) {
        const Channels c = effects::SplitFull(s);
        const auto scale = [](std::uint32_t v, float factor) {
            // The product is truncated toward zero: 200 × 0.5 gives 100, and 101 × 0.5 gives 50.
            return static_cast<std::uint32_t>(static_cast<float>(v) * factor);
        };
        return effects::JoinFull(scale(c.r, f[0]), scale(c.g, f[1]), scale(c.b, f[2]));
    });
}

int DarkenLevels(int x, int y, int red, int green, int blue, int object, int left, int top,
                 int right, int bottom) {
    // Each level becomes the amount to take off. Level 31 takes off 0, level 0 takes off 31, and
    // level 20 takes off 11.
    const int less[3] = {31 - effects::ClampLevel(red), 31 - effects::ClampLevel(green),
                         31 - effects::ClampLevel(blue)};
    return Recolour5(x, y, object, left, top, right, bottom, [&](const Channels& c) {
        const auto entry = [&](int channel, std::uint32_t v) {
            // Each channel owns a block of 1024 entries, indexed by value × 32 + amount. For green
            // 10 less 11, the index is 1024 + 320 + 11 = 1355.
            return SubtractTable[channel * 1024 + static_cast<int>(v) * 32 + less[channel]];
        };
        // The three entries are ORed without shifting, so each channel's block must already hold
        // its value in that channel's bits.
        return static_cast<std::uint32_t>(entry(0, c.r) | entry(1, c.g) | entry(2, c.b));
    });
}

}  // namespace

int ChannelMask(int x, int y, int red, int green, int blue, int object, int left, int top,
                int right, int bottom) {
    // A non-zero flag keeps that channel's bits from the screen format. With every flag 0 the mask
    // is 0, and each non-transparent pixel is written as 0.
    const PixelFormatInfo& f = ScreenPixelFormat;
    const std::uint32_t mask =
        (red != 0 ? f.redMask : 0) | (green != 0 ? f.greenMask : 0) | (blue != 0 ? f.blueMask : 0);
    return RecolourAnyDepth(x, y, object, left, top, right, bottom,
                            [&](std::uint32_t s) { return s & mask; });
}

int Brightness(int x, int y, float factor, int object, int left, int top, int right, int bottom) {
    // One factor is used for all three channels.
    return Scale(x, y, factor, factor, factor, object, left, top, right, bottom);
}

int BrightnessRGB(int x, int y, float red, float green, float blue, int object, int left, int top,
                  int right, int bottom) {
    return Scale(x, y, red, green, blue, object, left, top, right, bottom);
}

int Darken(int x, int y, int level, int object, int left, int top, int right, int bottom) {
    // One level is used for all three channels.
    return DarkenLevels(x, y, level, level, level, object, left, top, right, bottom);
}

int DarkenRGB(int x, int y, int red, int green, int blue, int object, int left, int top, int right,
              int bottom) {
    return DarkenLevels(x, y, red, green, blue, object, left, top, right, bottom);
}

int Greyscale(int x, int y, int object, int left, int top, int right, int bottom) {
    return Recolour5(x, y, object, left, top, right, bottom, [](const Channels& c) {
        // The table is indexed by the sum of the three 5-bit channels, 0 to 93. For r 10, g 20, b
        // 30 the index is 60.
        const std::uint32_t g = GreyTable[c.r + c.g + c.b];
        return effects::Join5(g, g, g);
    });
}

}  // namespace ymDraw
