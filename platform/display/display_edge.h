// The host edge of the display: show a finished frame in the window and wait
// for the display's vertical blank. One instance per backend, in the
// backend's row (host/host.h).
#pragma once

#include "platform/display/surface.h"

namespace platform::display {

struct DisplayEdge {
    // Called by the display when the primary surface is made: frames of
    // w × h pixels in `format` follow. False when nothing can be shown.
    bool (*open)(int width, int height, const PixelFormat& format);
    // Called when the primary surface goes away.
    void (*close)();
    // Returns at the start of the next refresh of the display.
    void (*waitVerticalBlank)();
    // Shows the primary surface's pixels in the window; called after every
    // copy into the primary surface.
    void (*show)(const Surface& frame);
};

}  // namespace platform::display
