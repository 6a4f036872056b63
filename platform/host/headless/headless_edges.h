// The edges of the headless backend's row (headless_backend.cpp).
#pragma once

#include "platform/audio/audio_edge.h"
#include "platform/clock_edge.h"
#include "platform/display/display_edge.h"
#include "platform/joystick/joystick_edge.h"
#include "platform/window_edge.h"

namespace platform::headless {

extern const host::WindowEdge kWindowEdge;
extern const host::ClockEdge kClockEdge;
extern const display::DisplayEdge kDisplayEdge;
extern const audio::AudioEdge kAudioEdge;
extern const joystick::JoystickEdge kJoystickEdge;

}  // namespace platform::headless
