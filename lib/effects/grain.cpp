// Grain: a little noise from NoiseTable added to every pixel's channels.
#include <algorithm>
#include <cstdint>

#include "lib/draw/draw_state.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/in_place.h"
#include "lib/effects/screen_effects.h"

namespace ymDraw {

using effects::Channels;
using Io16 = platform::display::PixelIo<2>;

namespace {

// Adds the noise to a 5-bit channel, capped at 31: channel 28 plus noise 8 gives 31. An unflagged
// channel is returned as it was.
std::uint32_t AddSaturating(std::uint32_t channel, std::uint32_t n, bool flagged) {
    return flagged ? std::min<std::uint32_t>(31, channel + n) : channel;
}

// The read position lives in the caller's reader, so each call goes on where the last one left
// off. On a back surface that is not 16-bit nothing is drawn but 1 is still returned; 0 comes only
// when the lock fails.
int Sprinkle(NoiseReader& noise, bool red, bool green, bool blue, int shift, int x, int y, int w,
             int h) {
    return effects::OnLockedBack(effects::Depths::Sixteen, [&](std::uint8_t* pixels, int pitch) {
        // Noise shifted by 5 or more already fills a 5-bit channel; negative
        // shifts add it unshifted.
        const int s = std::clamp(shift, 0, 5);
        const effects::ScreenRect rc = effects::CutToSurface(x, y, w, h, *backSurface, 0);
        for (int j = 0; j < rc.h; ++j) {
            std::uint8_t* row = effects::PixelAt(pixels, pitch, 2, rc.x, rc.y + j);
            for (int i = 0; i < rc.w; ++i) {
                // One noise value per pixel serves all three channels and is read even when no
                // channel is flagged; noise 3 with shift 2 adds 12.
                const std::uint32_t n = static_cast<std::uint32_t>(effects::NextNoise(noise)) << s;
                const Channels c = effects::Split5(Io16::Load(row + i * 2));
                Io16::Store(row + i * 2,
                            effects::Join5(AddSaturating(c.r, n, red), AddSaturating(c.g, n, green),
                                           AddSaturating(c.b, n, blue)));
            }
        }
    });
}

}  // namespace

int Grain(int shift, int x, int y, int w, int h) {
    return Sprinkle(GrainNoise, true, true, true, shift, x, y, w, h);
}

int GrainRGB(int red, int green, int blue, int shift, int x, int y, int w, int h) {
    return Sprinkle(GrainRgbNoise, red != 0, green != 0, blue != 0, shift, x, y, w, h);
}

}  // namespace ymDraw
