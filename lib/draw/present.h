// The end-of-frame present, screen transitions, the scrolling background,
// the vertical-blank switch and the screenshot.
#pragma once

namespace ymDraw {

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
