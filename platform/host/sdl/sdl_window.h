// The SDL host's window, for the other SDL edge pieces (display, audio).
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// The one window, or nullptr before it opens and after it closes.
SDL_Window* TheWindow();

// Starts SDL's video once; false when no display can be reached.
bool EnsureVideo();

// Maps an SDL key to its virtual-key code; 0 for keys the game cannot name.
std::uint32_t VirtualKeyFromSdl(SDL_Keycode key);

}  // namespace platform::sdl
