// Text contexts on display surfaces.
#include "platform/gdi/text_surface.h"

namespace platform::gdi {

TextDC* GetSurfaceTextDC(display::Surface* surface) {
    if (surface == nullptr) return nullptr;
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    if (display::Lock(surface, &pixels, &pitch) != display::DD_OK) return nullptr;
    TextDC* dc = OpenTextDC({pixels, pitch, surface->width, surface->height, surface->format});
    if (dc == nullptr) display::Unlock(surface);
    return dc;
}

void ReleaseSurfaceTextDC(display::Surface* surface, TextDC* dc) {
    if (dc == nullptr) return;
    CloseTextDC(dc);
    if (surface != nullptr) display::Unlock(surface);
}

}  // namespace platform::gdi
