// The wave: every step-th source pixel is thrown to a place on a rippling,
// sheared and scaled surface, E = exp(ny² − nx²), K = cos(|n| × frequency).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"

namespace ymDraw {

using effects::BlitArea;
using effects::LockedPair;

int Wave(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object,
         int left, int top, int right, int bottom) {
    if (step < 1) return 1;  // the walk would never move on
    BlitArea area;
    if (!effects::ClipToWindow(x, y, left, top, right, bottom, &area)) return 1;
    LockedPair pair;
    if (!effects::LockObjectAndBack(object, &pair)) return 0;
    if (effects::CanDraw(pair, effects::Depths::Any)) {
        // The normalised coordinates span the source rectangle from the
        // clipped corner to the caller's right and bottom.
        const float toNy = 2.0f / static_cast<float>(std::int64_t{bottom} - area.top);
        const float toNx = 2.0f / static_cast<float>(std::int64_t{right} - area.left);
        // Pixels are thrown, not copied in place: only the reads are cut here,
        // every write is tested on its own.
        effects::KeepInsideSurfaces(&area, pair.source, nullptr);
        const std::int64_t winLeft = std::max(clipLeft, 0), winTop = std::max(clipTop, 0);
        const std::int64_t winRight = std::min(clipRight, pair.target->width);
        const std::int64_t winBottom = std::min(clipBottom, pair.target->height);
        effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
            for (int r = 0; r < area.h; r += step) {
                const float ny = toNy * static_cast<float>(r) - 1.0f;
                for (int q = 0; q < area.w; q += step) {
                    const float nx = toNx * static_cast<float>(q) - 1.0f;
                    const float e = std::exp(ny * ny - nx * nx);
                    const float k =
                        std::cos(std::sqrt(nx * nx + ny * ny) * static_cast<float>(frequency));
                    const float wy = (k * e + 1.0f) * static_cast<float>(amplitude) / 2.0f +
                                     static_cast<float>(r);
                    const std::int64_t tx =
                        area.x +
                        effects::TruncSaturated(
                            (static_cast<float>(q) + static_cast<float>(r) * shear) * scale);
                    const std::int64_t ty = area.y + effects::TruncSaturated(wy * scale);
                    if (tx < winLeft || tx >= winRight || ty < winTop || ty >= winBottom) continue;
                    Io::Store(effects::PixelAt(pair.dst, pair.dstPitch, B, static_cast<int>(tx),
                                               static_cast<int>(ty)),
                              Io::Load(effects::PixelAt(pair.src, pair.srcPitch, B, area.left + q,
                                                        area.top + r)));
                }
            }
        });
    }
    effects::UnlockObjectAndBack(pair);
    return 1;
}

}  // namespace ymDraw
