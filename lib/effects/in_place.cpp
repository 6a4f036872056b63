// The rectangle cut and the noise read positions of the in-place effects.
#include "lib/effects/in_place.h"

#include <algorithm>
#include <cstdlib>

#include "lib/draw/draw_state.h"

namespace ymDraw::effects {

ScreenRect CutToSurface(int x, int y, int w, int h, const platform::display::Surface& surface,
                        int rowsBelow) {
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    // Bounds are taken in 64 bits so x + w cannot overflow: x −5 and w 20 on a surface 10 wide
    // give left 0, right 10, width 10.
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + w, surface.width);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{y} + h, surface.height - rowsBelow);
    // An empty cut comes back as all zeros, so the callers' loops run no times.
    if (right <= left || bottom <= top) return ScreenRect{0, 0, 0, 0};
    return ScreenRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top)};
}

std::uint8_t NoiseAt(const NoiseReader& reader) {
    return NoiseTable[reader.position];
}

void AdvanceNoise(NoiseReader& reader) {
    // Past the last entry the reader goes on at a random one of the first 1000 entries rather than
    // at 0.
    reader.position =
        reader.position == kNoiseEntries - 1 ? std::rand() % 1000 : reader.position + 1;
}

}  // namespace ymDraw::effects
