// Softening in place: each interior pixel becomes the mean of its four
// neighbours as they are at that moment, so the left and upper ones are
// already softened and the blur runs down and to the right.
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

int SoftenRect(bool fadeRed, bool fadeGreen, bool fadeBlue, int x, int y, int w, int h) {
    return effects::OnLockedBack(effects::Depths::Sixteen, [&](std::uint8_t* pixels, int pitch) {
        const effects::ScreenRect rc = effects::CutToSurface(x, y, w, h, *backSurface, 0);
        const auto at = [&](int px, int py) { return effects::PixelAt(pixels, pitch, 2, px, py); };
        for (int j = 1; j < rc.h - 1; ++j) {
            const int Y = rc.y + j;
            for (int i = 1; i < rc.w - 1; ++i) {
                const int X = rc.x + i;
                const Channels l = effects::Split5(Io16::Load(at(X - 1, Y)));
                const Channels r = effects::Split5(Io16::Load(at(X + 1, Y)));
                const Channels u = effects::Split5(Io16::Load(at(X, Y - 1)));
                const Channels d = effects::Split5(Io16::Load(at(X, Y + 1)));
                Io16::Store(at(X, Y),
                            effects::Join5(
                                effects::LowerIfFlagged((l.r + r.r + u.r + d.r) >> 2, fadeRed),
                                effects::LowerIfFlagged((l.g + r.g + u.g + d.g) >> 2, fadeGreen),
                                effects::LowerIfFlagged((l.b + r.b + u.b + d.b) >> 2, fadeBlue)));
            }
        }
    });
}

}  // namespace

int Soften(int x, int y, int w, int h) {
    return SoftenRect(false, false, false, x, y, w, h);
}

int SoftenFade(int red, int green, int blue, int x, int y, int w, int h) {
    return SoftenRect(red != 0, green != 0, blue != 0, x, y, w, h);
}

}  // namespace ymDraw
