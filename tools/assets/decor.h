// Pieces shared by the menu and end pictures: the rounded card, key caps,
// stars, scattered petals and the small game icons.
#pragma once

#include <string_view>

#include "tools/assets/canvas.h"
#include "tools/assets/text_stamper.h"

namespace assets {

// The rounded, outlined panel every full-screen picture is laid out on.
void DrawCard(Canvas& canvas, Bounds box, const Brush& brush);
// A key cap with a digit on it: the key the player presses for a choice.
void DrawKeyCap(Canvas& canvas, TextStamper& text, float left, float top, float size,
                char32_t digit);
// A five-pointed star; filled with yellow, or pale when `lit` is false.
void DrawStar(Canvas& canvas, float cx, float cy, float radius, bool lit);
// Faint petals scattered inside the box, behind everything else.
void ScatterPetals(Canvas& canvas, Bounds box, int count, Rgb colour, uint32_t seed);
// A short ribbon with centred text on it.
void DrawRibbon(Canvas& canvas, TextStamper& text, Bounds box, Rgb colour,
                std::u32string_view label, int pixelSize);
// Icons of the two games: a mortar with rice cake, and grains of pollen.
void DrawMochiIcon(Canvas& canvas, float cx, float cy);
void DrawPollenIcon(Canvas& canvas, float cx, float cy);
// One grain of pollen of the given radius: the game's sprite and its icons.
void DrawPollenGrain(Canvas& canvas, float cx, float cy, float radius, float line);

}  // namespace assets
