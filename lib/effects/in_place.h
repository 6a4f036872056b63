// What the in-place screen effects share: the rectangle cut to the back
// surface, and the NoiseTable read positions of those that read noise.
#pragma once

#include <cstdint>

#include "lib/draw/screen.h"
#include "lib/effects/effect_blit.h"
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

// A NoiseTable read position of one operation: 0 at start, kept between
// calls; after entry 9999 it goes on at rand() % 1000.
class NoiseReader {
  public:
    std::uint8_t Current() const;
    void Advance();
    std::uint8_t Next() {
        const std::uint8_t value = Current();
        Advance();
        return value;
    }

  private:
    int position_ = 0;
};

}  // namespace ymDraw::effects
