// The host: the few things the platform layer asks of the machine it runs
// on, one edge per service. Each backend is one row holding all its edges;
// both rows are compiled into every build and one is picked at run time by
// YM_HOST: "sdl" for players, "headless" for tests and scripted runs.
// Everything above the edges is shared code.
//
// Adding an edge (music output, say): declare its struct beside its
// service, add one field here, and fill it in each backend's row.
#pragma once

#include "platform/audio/audio_edge.h"
#include "platform/clock_edge.h"
#include "platform/display/display_edge.h"
#include "platform/joystick/joystick_edge.h"
#include "platform/window_edge.h"

namespace platform::host {

struct Backend {
    const char* name;  // the YM_HOST value that picks it
    const WindowEdge* window;
    const ClockEdge* clock;
    const display::DisplayEdge* display;
    const audio::AudioEdge* audio;
    const joystick::JoystickEdge* joystick;
};

// Every backend, in the order YM_HOST names are listed; the first is the default.
extern const Backend kSdlBackend;
extern const Backend kHeadlessBackend;
inline const Backend* const kBackends[] = {&kSdlBackend, &kHeadlessBackend};

// The running backend, picked on first use from YM_HOST.
const Backend& Running();

inline const WindowEdge& Window() {
    return *Running().window;
}
inline const ClockEdge& Clock() {
    return *Running().clock;
}
inline const display::DisplayEdge& Display() {
    return *Running().display;
}
inline const audio::AudioEdge& Audio() {
    return *Running().audio;
}
inline const joystick::JoystickEdge& Joystick() {
    return *Running().joystick;
}

}  // namespace platform::host
