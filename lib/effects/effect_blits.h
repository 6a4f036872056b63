// Effect blits: a rectangle of an image object drawn onto the back surface
// with every output pixel computed in software — blends, colour changes,
// filters and geometric mappings.
//
// Common form: (x, y, effect parameters…, object, left, top, right, bottom).
// (x, y) is the destination on the back surface, (left, top, right, bottom)
// the source rectangle in the object (right and bottom exclusive). The
// rectangle is clipped against the clip window; source pixels of value 0 are
// transparent and left out unless a member says otherwise. Result 1: done or
// nothing to draw; 0: a surface could not be locked.
//
// Members marked "16-bit" read the lookup tables built on a 16-bit display
// (5-5-5 or 5-6-5) and draw nothing (result 1) at 24 or 32 bits; the others
// draw at every depth. Factors and levels outside their ranges are clamped.
#pragma once

#include "lib/effects/effects_state.h"

namespace ymDraw {

// Blends.
// 50 % of each: ((s >> 1) & halfMask) + ((d >> 1) & halfMask).
int BlendHalf(int x, int y, int object, int left, int top, int right, int bottom);
// Full channels: trunc(s × alpha + d × (1 − alpha)), alpha 0.0 to 1.0.
int BlendAlpha(int x, int y, float alpha, int object, int left, int top, int right, int bottom);
int BlendAlphaRGB(int x, int y, float red, float green, float blue, int object, int left, int top,
                  int right, int bottom);
// 16-bit. Level 0 (destination) to 31 (source), through FadeMixTable.
int Crossfade(int x, int y, int level, int object, int left, int top, int right, int bottom);
int CrossfadeRGB(int x, int y, int red, int green, int blue, int object, int left, int top,
                 int right, int bottom);
// A blend whose source weight grows by 1/32 every `step` columns (vertical 0)
// or rows (vertical ≠ 0) past column or row `start` (its low 16 bits).
int GradientAlpha(int x, int y, float red, float green, float blue, int vertical, int start,
                  int step, int object, int left, int top, int right, int bottom);
// 16-bit. The same with crossfade levels.
int GradientCrossfade(int x, int y, int red, int green, int blue, int vertical, int start, int step,
                      int object, int left, int top, int right, int bottom);
// 16-bit. Saturating sum of the 5-bit channels.
int BlendAdd(int x, int y, int object, int left, int top, int right, int bottom);
// 16-bit. Sum with the source weakened: strength 0.0 to 1.0.
int BlendAddLevel(int x, int y, float strength, int object, int left, int top, int right,
                  int bottom);
// 16-bit. The source's red taken from every destination channel.
int BlendSubtract(int x, int y, int object, int left, int top, int right, int bottom);

// Colour changes.
// s & the masks of the flagged channels.
int ChannelMask(int x, int y, int red, int green, int blue, int object, int left, int top,
                int right, int bottom);
// Full channels × factor, 0.0 to 1.0; the destination is not read.
int Brightness(int x, int y, float factor, int object, int left, int top, int right, int bottom);
int BrightnessRGB(int x, int y, float red, float green, float blue, int object, int left, int top,
                  int right, int bottom);
// 16-bit. 5-bit channels less (31 − level): 31 copies, 0 gives black.
int Darken(int x, int y, int level, int object, int left, int top, int right, int bottom);
int DarkenRGB(int x, int y, int red, int green, int blue, int object, int left, int top, int right,
              int bottom);
// 16-bit. The mean of the three 5-bit channels in all three.
int Greyscale(int x, int y, int object, int left, int top, int right, int bottom);

// Filters.
// 16-bit. Mean of the size × size source block at each pixel; a size of 0 or
// one larger than the clipped area draws nothing.
int Blur(int x, int y, int size, int object, int left, int top, int right, int bottom);
// 16-bit. Edge pixels take in the destination under their transparent
// neighbours.
int SmoothEdges(int x, int y, int object, int left, int top, int right, int bottom);
// 16-bit. Every source pixel spreads a fading glow in the flagged directions
// (0x40 up, 0x20 up-left, 0x80 up-right, 0x02 down, 0x01 down-left,
// 0x04 down-right, 0x08 left, 0x10 right); copy ≠ 0 draws the pixel first.
int Glow(int x, int y, int redShift, int greenShift, int blueShift, int directions, int copy,
         int object, int left, int top, int right, int bottom);
// 16-bit. Each pixel shows the back surface some rows below it, as far as the
// source's red exceeds trunc(31 − strength × 31).
int Displace(int x, int y, float strength, int object, int left, int top, int right, int bottom);
// A keyed copy that repeats source column `position` (types 0, 1) or row
// (types 2, 3) out to the screen's edge; see the README's list of effects.
int StretchEdge(int x, int y, int type, int position, int object, int left, int top, int right,
                int bottom);

// Geometric mappings into the box (x1, y1)–(x2, y2), angle in whole degrees
// (reduced modulo 360). The source is centred in the box and turned about
// the box centre; an empty source rectangle or a zoom of 0 draws nothing.
int Rotate(int x1, int y1, int x2, int y2, int angle, int object, int left, int top, int right,
           int bottom);
int RotateTiled(int x1, int y1, int x2, int y2, int angle, int object, int left, int top, int right,
                int bottom);
int RotateZoom(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int left, int top,
               int right, int bottom);
int RotateZoomTiled(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int left,
                    int top, int right, int bottom);
// 16-bit. Tiled, with x and y zooms that change by their steps every row, and
// 5-bit channels × the colour factors (0.0 to 1.0). Rows whose zoom is 0
// draw nothing.
int RotateFloor(int x1, int y1, int x2, int y2, int angle, float zoomX, float zoomXStep,
                float zoomY, float zoomYStep, float red, float green, float blue, int object,
                int left, int top, int right, int bottom);
// Every step-th source pixel thrown along a wave; step < 1 draws nothing.
int Wave(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object,
         int left, int top, int right, int bottom);

// Tunnel mapping over a map of at most kTunnelMapWidth × kTunnelMapHeight
// cells. BuildTunnel fills the map for a texture of a × b pixels (each 1 to
// 32767) and returns the map's height (0 when refused); centre and view -1
// take their defaults. DrawTunnel draws the map from the texture's top-left
// corner, scrolled, at (x, y), cut to the back surface.
int BuildTunnel(int a, int b, int mapWidth, int mapHeight, int centerX, int centerY, int view,
                int centerMode, int distanceKind, int depthKind);
int DrawTunnel(int x, int y, int scrollU, int scrollV, int object);

}  // namespace ymDraw
