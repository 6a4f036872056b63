// Screen set-up: the display, the primary and back surfaces, the internal
// image objects, the back surface's pixel format and the lookup tables,
// all kept in lib/draw/draw_state.h.
#pragma once

namespace ymDraw {

// Bits per pixel of the display after set-up (the window's device context).
int DisplayDepth();

// Sets up the display; width -1 takes the default size. memoryMode 1: the
// display places the surfaces; 3: buffer and screen sprites in system memory;
// other: everything in system memory. Returns 1, or 0 after reporting.
int Screen(int width, int height, int memoryMode);
void SetBitDepth(int preferred, int second, int third);

// Frees everything the graphics module made (shutdown).
void Release();

}  // namespace ymDraw
