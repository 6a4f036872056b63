// Waiting for the display's vertical blank: what paces the frames.
#pragma once

namespace platform {

// Returns at the start of the next vertical blank: the display edge of the
// running host waits on the display's refresh (SDL) or moves the virtual
// clock by one refresh (headless).
void WaitForVerticalBlank();

}  // namespace platform
