// The fire: pixels drift upward while they blur, with random streaks where
// a pixel is copied straight from below instead of averaged.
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

int Burn(FireState& state, bool coolRed, bool coolGreen, bool coolBlue, int x, int y, int w,
         int h) {
    // Burn returns whatever OnLockedBack returns. The kernel works on the back surface's pixel
    // memory and pitch.
    return effects::OnLockedBack(effects::Depths::Sixteen, [&](std::uint8_t* pixels, int pitch) {
        // The averages read one row below the rectangle.
        const effects::ScreenRect rc = effects::CutToSurface(x, y, w, h, *backSurface, 1);
        const auto at = [&](int px, int py) { return effects::PixelAt(pixels, pitch, 2, px, py); };
        // The outer ring of the cut rectangle is never written, so a width or height below 3 draws
        // nothing. A width of 3, for example, visits only column 1.
        for (int j = 1; j < rc.h - 1; ++j) {
            const int Y = rc.y + j;
            for (int i = 1; i < rc.w - 1; ++i) {
                const int X = rc.x + i;
                // The run counter lives in the FireState, so it carries over between calls. Pixels
                // are averaged while it stays below the current noise value.
                ++state.run;
                if (state.run < effects::NoiseAt(state.noise)) {
                    // Rows below are not written yet in this pass.
                    const Channels a = effects::Split5(Io16::Load(at(X - 1, Y + 1)));
                    const Channels b = effects::Split5(Io16::Load(at(X + 1, Y + 1)));
                    const Channels c = effects::Split5(Io16::Load(at(X, Y)));
                    const Channels d = effects::Split5(Io16::Load(at(X, Y + 2)));
                    Io16::Store(
                        at(X, Y),
                        effects::Join5(
                            effects::LowerIfFlagged((a.r + b.r + c.r + d.r) >> 2, coolRed),
                            effects::LowerIfFlagged((a.g + b.g + c.g + d.g) >> 2, coolGreen),
                            effects::LowerIfFlagged((a.b + b.b + c.b + d.b) >> 2, coolBlue)));
                } else {
                    // A streak pixel is copied straight from the row below. The run restarts and
                    // the next noise value is taken.
                    Io16::Store(at(X, Y), Io16::Load(at(X, Y + 1)));
                    state.run = 0;
                    effects::AdvanceNoise(state.noise);
                }
            }
        }
    });
}

}  // namespace

int Fire(int x, int y, int w, int h) {
    // Fire keeps its own noise state, separate from FireFade's.
    return Burn(FireNoise, false, false, false, x, y, w, h);
}

int FireFade(int red, int green, int blue, int x, int y, int w, int h) {
    // A non-zero argument flags that channel to be lowered.
    return Burn(FireFadeNoise, red != 0, green != 0, blue != 0, x, y, w, h);
}

}  // namespace ymDraw
