// A mosaic inside a circle: square cells take the colour of their top-left
// pixel wherever they lie within the radius.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/draw/draw_state.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/in_place.h"
#include "lib/effects/screen_effects.h"

namespace ymDraw {

int CircleMosaic(int centerX, int centerY, int radius, int cellSize) {
    if (cellSize < 1) return 1;  // cells of no size would never move on
    return effects::OnLockedBack(effects::Depths::Any, [&](std::uint8_t* pixels, int pitch) {
        // The square around the centre, cut to the screen.
        const std::int64_t cx = centerX, cy = centerY, r = radius;
        // The far edges are the smaller of the screen size and the back surface's size, so no
        // address falls past either.
        const std::int64_t screenRight = std::min(screenWidth, backSurface->width) - 1;
        const std::int64_t screenBottom = std::min(screenHeight, backSurface->height) - 1;
        // If the circle lies wholly off screen, left passes right or top passes bottom, and the
        // loops below never run.
        const std::int64_t left = std::max<std::int64_t>(cx - r, 0);
        const std::int64_t top = std::max<std::int64_t>(cy - r, 0);
        const std::int64_t right = std::min(cx + r, screenRight);
        const std::int64_t bottom = std::min(cy + r, screenBottom);
        const auto inside = [&](std::int64_t px, std::int64_t py) {
            const double dx = static_cast<double>(px - cx), dy = static_cast<double>(py - cy);
            // The distance is truncated before the strict comparison. With r 5, an offset of (3,
            // 4) gives 5 and is outside, while (3, 3) gives 4.24 → 4 and is inside. A radius of 0
            // or less marks no pixel.
            return static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy)) < r;
        };
        effects::WithPixelSize(backSurface->format.bytesPerPixel, [&]<typename Io, int B>() {
            const auto at = [&](std::int64_t px, std::int64_t py) {
                return pixels + py * pitch + px * B;
            };
            // The grid starts at the clipped corner, not at the circle's own edge. Cells therefore
            // shift when the circle crosses the top or left edge.
            for (std::int64_t cellTop = top; cellTop <= bottom; cellTop += cellSize) {
                const std::int64_t cellBottom = std::min(cellTop + cellSize - 1, screenBottom);
                for (std::int64_t cellLeft = left; cellLeft <= right; cellLeft += cellSize) {
                    const std::int64_t cellRight = std::min(cellLeft + cellSize - 1, screenRight);
                    // The colour comes from the cell's top-left pixel even when that pixel lies
                    // outside the circle. That pixel is always on screen, since the corner is
                    // clipped.
                    const std::uint32_t colour = Io::Load(at(cellLeft, cellTop));
                    for (std::int64_t py = cellTop; py <= cellBottom; ++py) {
                        for (std::int64_t px = cellLeft; px <= cellRight; ++px) {
                            // Only pixels inside the radius are written, so the cells follow the
                            // circle's outline.
                            if (inside(px, py)) Io::Store(at(px, py), colour);
                        }
                    }
                }
            }
        });
    });
}

}  // namespace ymDraw
