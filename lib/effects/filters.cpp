// Filters over the source's neighbourhood: the block blur and the edge
// smoothing that lets the destination show through at transparent edges.
#include <algorithm>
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
using Io16 = platform::display::PixelIo<2>;

namespace {

std::uint32_t SourceAt(const BlitArea& a, const LockedPair& p, int q, int r) {
    return Io16::Load(effects::PixelAt(p.src, p.srcPitch, 2, a.left + q, a.top + r));
}

std::uint8_t* TargetAt(const BlitArea& a, const LockedPair& p, int q, int r) {
    return effects::PixelAt(p.dst, p.dstPitch, 2, a.x + q, a.y + r);
}

void BlurArea(const BlitArea& a, const LockedPair& p, int n) {
    const std::uint32_t cells = static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(n);
    for (int r = 0; r < a.h; ++r) {
        // The block starts at the pixel, moved up or left to stay in the area.
        const int blockTop = std::min(r, a.h - n);
        for (int q = 0; q < a.w; ++q) {
            if (SourceAt(a, p, q, r) == 0) continue;
            const int blockLeft = std::min(q, a.w - n);
            Channels sum{0, 0, 0};
            for (int j = blockTop; j < blockTop + n; ++j) {
                for (int i = blockLeft; i < blockLeft + n; ++i) {
                    const Channels c = effects::Split5(SourceAt(a, p, i, j));
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            Io16::Store(TargetAt(a, p, q, r),
                        effects::Join5(sum.r / cells, sum.g / cells, sum.b / cells));
        }
    }
}

void SmoothEdgesOfArea(const BlitArea& a, const LockedPair& p) {
    // Left, right, up, down.
    constexpr int kDx[4] = {-1, 1, 0, 0};
    constexpr int kDy[4] = {0, 0, -1, 1};
    for (int r = 0; r < a.h; ++r) {
        for (int q = 0; q < a.w; ++q) {
            const std::uint32_t s = SourceAt(a, p, q, r);
            if (s == 0) continue;
            Channels sum = effects::Split5(s);
            std::uint32_t n = 1;
            for (int k = 0; k < 4; ++k) {
                const int nq = q + kDx[k], nr = r + kDy[k];
                if (nq < 0 || nq >= a.w || nr < 0 || nr >= a.h) continue;
                if (SourceAt(a, p, nq, nr) != 0) continue;
                // Transparent neighbours are never written, so the
                // destination there is still what lay under the source.
                const Channels d = effects::Split5(Io16::Load(TargetAt(a, p, nq, nr)));
                sum.r += d.r;
                sum.g += d.g;
                sum.b += d.b;
                ++n;
            }
            Io16::Store(TargetAt(a, p, q, r),
                        n < 2 ? s : effects::Join5(sum.r / n, sum.g / n, sum.b / n));
        }
    }
}

}  // namespace

int Blur(int x, int y, int size, int object, int left, int top, int right, int bottom) {
    if (size < 1) return 1;
    return effects::RunAreaBlit(x, y, object, left, top, right, bottom, Depths::Sixteen,
                                [&](const BlitArea& area, const LockedPair& pair) {
                                    // A block larger than the area would reach
                                    // outside it: nothing is drawn.
                                    if (size > area.w || size > area.h) return;
                                    BlurArea(area, pair, size);
                                });
}

int SmoothEdges(int x, int y, int object, int left, int top, int right, int bottom) {
    return effects::RunAreaBlit(x, y, object, left, top, right, bottom, Depths::Sixteen,
                                SmoothEdgesOfArea);
}

}  // namespace ymDraw
