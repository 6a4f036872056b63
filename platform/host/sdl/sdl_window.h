// The SDL host's edges, and its window for the other SDL edge pieces
// (display, audio).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/audio/audio_edge.h"
#include "platform/clock_edge.h"
#include "platform/display/display_edge.h"
#include "platform/joystick/joystick_edge.h"
#include "platform/window_edge.h"

namespace platform::sdl {

// The edges of the SDL backend's row (sdl_backend.cpp).
extern const host::WindowEdge kWindowEdge;
extern const host::ClockEdge kClockEdge;
extern const display::DisplayEdge kDisplayEdge;
extern const audio::AudioEdge kAudioEdge;
extern const joystick::JoystickEdge kJoystickEdge;

// The one window, or nullptr before it opens and after it closes.
SDL_Window* TheWindow();
// How many times as large the window shows the client area (YM_SCALE).
int WindowScale();

// Starts SDL's video once; false when no display can be reached.
bool EnsureVideo();

// The renderer lost its textures (SDL_RENDER_TARGETS_RESET) or its whole
// device (SDL_RENDER_DEVICE_RESET): the display's surfaces are lost as on
// any other display, and a lost device gets a new renderer. Called by the
// event pump on the main thread.
void RendererReset(bool deviceLost);

// Maps an SDL key to its virtual-key code; 0 for keys the game cannot name.
std::uint32_t VirtualKeyFromSdl(SDL_Keycode key);

// Fills a box's icon flag and buttons for a message-box style (MB_*): OK
// alone, or Yes and No with Yes the default. `buttons` holds two entries;
// the caller fills in the window, title and text.
void DescribeMessageBox(std::uint32_t style, SDL_MessageBoxData* box,
                        SDL_MessageBoxButtonData* buttons);

}  // namespace platform::sdl
