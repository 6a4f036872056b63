// The headless backend's row: no display and no sound card; a virtual clock,
// scripted input, frames and sound captured for tests.
#include "platform/host/headless/headless_edges.h"
#include "platform/host/host.h"

namespace platform::host {

const Backend kHeadlessBackend = {
    .name = "headless",
    .window = &headless::kWindowEdge,
    .clock = &headless::kClockEdge,
    .display = &headless::kDisplayEdge,
    .audio = &headless::kAudioEdge,
    .joystick = &headless::kJoystickEdge,
};

}  // namespace platform::host
