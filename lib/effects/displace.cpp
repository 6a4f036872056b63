// Displacement: each pixel of the area shows the back surface a few rows
// further down, as far as the source's red reaches past a threshold — a
// ripple or heat-haze look driven by a picture.
#include <cstdint>

#include "lib/draw/draw_state.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"

namespace ymDraw {

using effects::BlitArea;
using effects::LockedPair;
using Io16 = platform::display::PixelIo<2>;

int Displace(int x, int y, float strength, int object, int left, int top, int right, int bottom) {
    const int threshold = static_cast<int>(31.0f - effects::ClampUnit(strength) * 31.0f);
    return effects::RunAreaBlit(
        x, y, object, left, top, right, bottom, effects::Depths::Sixteen,
        [&](const BlitArea& a, const LockedPair& p) {
            // Rows below the current one are not written yet, so every read
            // sees the picture as it was before the call.
            for (int r = 0; r < a.h; ++r) {
                for (int q = 0; q < a.w; ++q) {
                    const std::uint32_t s =
                        Io16::Load(effects::PixelAt(p.src, p.srcPitch, 2, a.left + q, a.top + r));
                    if (s == 0) continue;
                    int disp = static_cast<int>(effects::Split5(s).r) - threshold;
                    if (disp < 1) disp = 0;
                    if (disp >= a.h - r) disp = 0;
                    const std::uint32_t below =
                        Io16::Load(effects::PixelAt(p.dst, p.dstPitch, 2, a.x + q, a.y + r + disp));
                    Io16::Store(effects::PixelAt(p.dst, p.dstPitch, 2, a.x + q, a.y + r), below);
                }
            }
        });
}

}  // namespace ymDraw
