// Text contexts on display surfaces.
#include "platform/gdi/text_surface.h"

namespace platform::gdi {

TextDC* GetSurfaceTextDC(display::Surface* surface) {
    if (surface == nullptr) return nullptr;
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    // The lock itself leaves the write stamp alone: the context notes its
    // drawing when it is given back.
    if (display::LockQuietly(surface, &pixels, &pitch) != display::DD_OK) return nullptr;
    TextDC* dc = OpenTextDC({pixels, pitch, surface->width, surface->height, surface->format});
    if (dc == nullptr) display::UnlockQuietly(surface);
    return dc;
}

void ReleaseSurfaceTextDC(display::Surface* surface, TextDC* dc) {
    if (dc == nullptr) return;
    const bool drew = DrewSinceOpened(dc);
    CloseTextDC(dc);
    if (surface == nullptr) return;
    if (drew) display::NoteWrite(surface);
    display::UnlockQuietly(surface);
}

}  // namespace platform::gdi
