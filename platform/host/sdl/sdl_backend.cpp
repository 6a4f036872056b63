// The SDL backend's row: a real window, vsync-paced frames, the sound card.
#include "platform/host/host.h"
#include "platform/host/sdl/sdl_window.h"

namespace platform::host {

const Backend kSdlBackend = {
    .name = "sdl",
    .window = &sdl::kWindowEdge,
    .clock = &sdl::kClockEdge,
    .display = &sdl::kDisplayEdge,
    .audio = &sdl::kAudioEdge,
    .joystick = &sdl::kJoystickEdge,
};

}  // namespace platform::host
