// In-place effects on a rectangle (x, y, w, h) of the back surface: the
// rising fire, softening, grain, a mosaic inside a circle and the two
// magnifiers. Each locks the back surface (result 0 when that fails), works
// and returns 1. Rectangles are cut to the back surface (the fire also keeps
// the row below its rectangle on it); the clip window is not used.
//
// Fire, soften and grain work on 5-bit channels and draw only on 16-bit
// displays (5-5-5 or 5-6-5); the mosaic and the magnifiers copy whole pixels
// and draw at every depth.
#pragma once

namespace ymDraw {

// Rising blur with random streaks; each keeps its own noise position and run
// counter. FireFade also lowers the flagged channels of averaged pixels.
int Fire(int x, int y, int w, int h);
int FireFade(int red, int green, int blue, int x, int y, int w, int h);
// Each interior pixel becomes the mean of its four neighbours, in place (the
// left and upper ones already softened). SoftenFade also lowers the flagged
// channels.
int Soften(int x, int y, int w, int h);
int SoftenFade(int red, int green, int blue, int x, int y, int w, int h);
// Noise of 0 to 2 (shifted left by `shift`, 0 to 5) added to every 5-bit
// channel (GrainRGB: the flagged ones), saturating at 31.
int Grain(int shift, int x, int y, int w, int h);
int GrainRGB(int red, int green, int blue, int shift, int x, int y, int w, int h);
// Cells of cellSize × cellSize take their top-left pixel's colour inside the
// circle of the given radius; a cell size below 1 draws nothing.
int CircleMosaic(int centerX, int centerY, int radius, int cellSize);
// The rectangle enlarged 2 or 4 times in place, through the buffer sprite;
// dotted ≠ 0 leaves the rest of each block as the buffer sprite held it.
int Magnify2(int x, int y, int w, int h, int dotted);
int Magnify4(int x, int y, int w, int h, int dotted);

}  // namespace ymDraw
