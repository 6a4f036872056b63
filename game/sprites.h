// The game's drawable records: an image object with a position, a drawn size
// and a visible flag, plus the fields the pollen grains use.
#pragma once

#include <cstdint>

struct Sprite {
    int image;  // image object index; 0 when the picture failed to load
    int x;
    int y;
    int baseY;     // pollen: centre line of the wave
    double phase;  // pollen: wave phase in radians
    int width;     // the top-left width × height part of the image is drawn
    int height;
    int kind;  // pollen: 1 drifting, 2 waving, 3 straight
    std::uint8_t visible;
};

// Loads the picture (memory mode 2) and sets the position, size and flag.
void SetSprite(Sprite* sprite, const char* file, int x, int y, int width, int height, int visible);

// Draws the visible sprite keyed and clipped; an invisible one touches nothing.
void DrawSprite(const Sprite* sprite);
