// The end-of-frame present, screen transitions, the scrolling background,
// the vertical-blank switch and the screenshot.
#pragma once

#include "platform/win_types.h"

namespace ymDraw {

// View-scroll mode: while on, key presses move the view, not the game.
extern int backgroundOn;
// Screen transition: level runs while not 0; direction +1 is a closing one.
extern int transitionLevel;
extern int transitionDirection;
extern int transitionImage;
extern int scrollImage;
extern int tileImage;
extern int scrollLimit;
extern float scrollY;
extern float tileOffsetX;
extern float tileOffsetY;
extern int waitVBlank;

// The back surface's part that is shown, and where the frame goes on the
// desktop: the client area, right and bottom exclusive.
extern platform::RECT frameRect;
extern platform::RECT presentRect;

// Ends a frame: overlays, the vertical-blank wait, the copy to the window.
void Present();
void OpenTransition();
void CloseTransition();
int LoadTransition(const char* name);
int LoadBackground(const char* scrollName, const char* tileName, int limit);
void ToggleBackground();
void SetVBlankWait(int flag);
// Writes the top-left width × height of the back surface as a 24-bit BMP in
// the program's directory; 1, or 0 when the back surface cannot be locked.
int SaveScreen(const char* name, int width, int height);

// Screen set-up: no background images, both rectangles for the new screen.
void ResetPresentState(int width, int height, int clientLeft, int clientTop);

}  // namespace ymDraw
