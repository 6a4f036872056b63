// What the in-place screen effects share: the rectangle cut to the back
// surface, and the NoiseTable read positions of those that read noise.
#pragma once

#include <cstdint>

#include "lib/draw/draw_state.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effects_state.h"
#include "platform/display/surface.h"

namespace ymDraw::effects {

// A rectangle of the back surface.
struct ScreenRect {
    int x, y, w, h;
};

// Cuts the rectangle to the surface, less `rowsBelow` rows at its bottom that
// the effect reads below the rectangle. The result may be empty (w or h ≤ 0).
ScreenRect CutToSurface(int x, int y, int w, int h, const platform::display::Surface& surface,
                        int rowsBelow);

// Locks the back surface, calls work(pixels, pitch) when the effect draws at
// the display's depth, unlocks. Returns 0 when the lock fails, else 1.
template <typename Work>
int OnLockedBack(Depths depths, Work&& work) {
    namespace dd = platform::display;
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    if (dd::Lock(backSurface, &pixels, &pitch) != dd::DD_OK) return 0;
    if (depths == Depths::Any || backSurface->format.bytesPerPixel == 2) work(pixels, pitch);
    dd::Unlock(backSurface);
    return 1;
}

// The value at a read position; moving it on by one (after entry 9999 it
// goes on at rand() % 1000); and both.
std::uint8_t NoiseAt(const NoiseReader& reader);
void AdvanceNoise(NoiseReader& reader);
inline std::uint8_t NextNoise(NoiseReader& reader) {
    const std::uint8_t value = NoiseAt(reader);
    AdvanceNoise(reader);
    return value;
}

}  // namespace ymDraw::effects
