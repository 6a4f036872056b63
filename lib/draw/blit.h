// Clipped copies of image objects onto the back surface, stretched copies,
// fills and the row-by-row raster effects.
#pragma once

namespace ymDraw {

// The clip window: left and top inclusive, right and bottom exclusive.
void SetClipWindow(int left, int top, int right, int bottom);
void Draw(int x, int y, int object, int left, int top, int right, int bottom);
void DrawOpaque(int x, int y, int object, int left, int top, int right, int bottom);
long DrawToObject(int destination, int x, int y, int object, int left, int top, int right,
                  int bottom);
long DrawToObjectOpaque(int destination, int x, int y, int object, int left, int top, int right,
                        int bottom);
void DrawStretch(int x, int y, int object, int left, int top, int right, int bottom, int width,
                 int height);
void DrawStretchOpaque(int x, int y, int object, int left, int top, int right, int bottom,
                       int width, int height);
int DrawMirror(int x, int y, int mode, int object, int left, int top, int right, int bottom);

long ClearScreen();
long ClearObject(int object);
// Fills part of an object with 0, as ClearObject fills all of it.
long ClearObjectArea(int object, int left, int top, int right, int bottom);
long FillBlack(int left, int top, int right, int bottom);
void FrameBlack(int left, int top, int right, int bottom);
long ClearScreenWhite();
long FillWhite(int left, int top, int right, int bottom);
long FillPixel(int left, int top, int right, int bottom, int value);
int Tint(int left, int top, int right, int bottom, int value);

void WaveX(int x, int y, int amplitude, int divisor, float speed, int object, int left, int top,
           int right, int bottom, int alternate);
void TileScroll(float speedX, float speedY, int object, int left, int top, int right, int bottom);
void WaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed, float scrollSpeed,
                int object, int left, int top, int right, int bottom);
void WaveBand(int screenTop, int screenBottom, int amplitude, int divisor, float waveSpeed,
              float scrollSpeed, int object, int left, int top, int right, int bottom);
void StretchRows(int x, int y, int step, int object, int left, int top, int right, int bottom);
void Scanlines(int x, int y, int step, int object, int left, int top, int right, int bottom);
void Jitter(int x, int y, int amount, int object, int left, int top, int right, int bottom);
void Roll(int x, int y, int forward, float speed, int object, int left, int top, int right,
          int bottom);

// Run after a copy met a lost surface: restores the lost surfaces and loads
// every object from a file or a pack again, into its own slot.
void Restore();

}  // namespace ymDraw
