/*
 * Loads a sprite's picture as an image object and keeps its place, size and flag; DrawSprite
 * copies it keyed onto the back surface only while visible is nonzero.
 */
#include "game/sprites.h"

#include "lib/draw/blit.h"
#include "lib/draw/objects.h"

void SetSprite(Sprite* sprite, const char* file, int x, int y, int width, int height, int visible) {
    sprite->image = ymDraw::LoadObject(file, 2);
    sprite->x = x;
    sprite->y = y;
    sprite->width = width;
    sprite->height = height;
    sprite->visible = static_cast<std::uint8_t>(visible);
}

void DrawSprite(const Sprite* sprite) {
    if (sprite->visible != 0) {
        ymDraw::Draw(sprite->x, sprite->y, sprite->image, 0, 0, sprite->width, sprite->height);
    }
}
