// The magnifiers: a rectangle of the back surface enlarged 2 or 4 times into
// the buffer sprite, then drawn back at the same place.
#include <algorithm>
#include <cstdint>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/in_place.h"
#include "lib/effects/screen_effects.h"

namespace ymDraw {

namespace {

namespace dd = platform::display;

int Magnify(int factor, int x, int y, int w, int h, int dotted) {
    // The buffer sprite is locked first, as an effect blit's object is.
    effects::LockedPair pair;
    if (!effects::LockObjectAndBack(kBufferSprite, &pair)) return 0;
    const dd::Surface& buffer = *pair.source;
    // The rectangle is cut to the back surface, and so far that its
    // enlargement fits the buffer sprite.
    effects::ScreenRect rc = effects::CutToSurface(x, y, w, h, *pair.target, 0);
    rc.w = std::min(rc.w, buffer.width / factor);
    rc.h = std::min(rc.h, buffer.height / factor);
    if (!effects::CanDraw(pair, effects::Depths::Any)) rc.w = rc.h = 0;
    // Dotted: only the top-left pixel (2×) or 2 × 2 pixels (4×) of a block.
    const int filled = dotted != 0 ? factor / 2 : factor;
    effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
        for (int j = 0; j < rc.h; ++j) {
            for (int i = 0; i < rc.w; ++i) {
                const std::uint32_t v =
                    Io::Load(effects::PixelAt(pair.dst, pair.dstPitch, B, rc.x + i, rc.y + j));
                for (int by = 0; by < filled; ++by) {
                    std::uint8_t* row =
                        effects::PixelAt(pair.src, pair.srcPitch, B, i * factor, j * factor + by);
                    for (int bx = 0; bx < filled; ++bx) Io::Store(row + bx * B, v);
                }
            }
        }
    });
    effects::UnlockObjectAndBack(pair);
    DrawOpaque(rc.x, rc.y, kBufferSprite, 0, 0, rc.w * factor, rc.h * factor);
    return 1;
}

}  // namespace

int Magnify2(int x, int y, int w, int h, int dotted) {
    return Magnify(2, x, y, w, h, dotted);
}

int Magnify4(int x, int y, int w, int h, int dotted) {
    return Magnify(4, x, y, w, h, dotted);
}

}  // namespace ymDraw
