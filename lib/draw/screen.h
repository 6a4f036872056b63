// Screen set-up: the display, the back surface and the screen's size.
#pragma once

namespace ymDraw {

// The size passed to Screen (after the -1 default is applied).
extern int screenWidth;
extern int screenHeight;

}  // namespace ymDraw
