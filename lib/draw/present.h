// The end-of-frame present, screen transitions and the scrolling background.
#pragma once

#include "platform/win_types.h"

namespace ymDraw {

// View-scroll mode: while on, key presses move the view, not the game.
extern int backgroundOn;
// Screen transition: level runs while not 0; direction +1 is a closing one.
extern int transitionLevel;
extern int transitionDirection;

// Where the frame goes on the desktop: the client area, right and bottom exclusive.
extern platform::RECT presentRect;

// Ends a frame: waits for the vertical blank and shows the back surface.
void Present();

}  // namespace ymDraw
