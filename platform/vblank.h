// Waiting for the display's vertical blank: what paces the frames.
#pragma once

namespace platform {

// Returns at the start of the next vertical blank. The SDL host waits on the
// display's refresh; the headless host moves its clock by one refresh.
void WaitForVerticalBlank();

}  // namespace platform
