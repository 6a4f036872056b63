// A text context on a display surface: getting it locks the surface's pixels
// for the context, releasing it unlocks them (a surface's GetDC / ReleaseDC).
#pragma once

#include "platform/display/surface.h"
#include "platform/gdi/text_dc.h"

namespace platform::gdi {

// nullptr when the surface is missing, lost or already locked: text output
// without a context draws nothing.
TextDC* GetSurfaceTextDC(display::Surface* surface);
// Gives the context back and unlocks the surface; nullptrs are ignored. A
// context that drew moves the surface's write stamp on (surface.h); taking
// and giving back one that did not leaves it.
void ReleaseSurfaceTextDC(display::Surface* surface, TextDC* dc);

}  // namespace platform::gdi
