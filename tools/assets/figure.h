// The two people of the mochi game, drawn from parts so every pose shares
// one head, one coat and one pair of hands: a round chibi style.
#pragma once

#include "tools/assets/canvas.h"

namespace assets {

struct Person {
    float headX = 0;
    float headY = 0;
    float facing = 1;  // +1 looks right, -1 looks left
    Rgb coat{};
    Rgb band{};  // the headband
};

// Head with hair, headband, eyes and a smile (or a determined frown).
void DrawHead(Canvas& canvas, const Person& person, bool determined);
// Coat from the shoulders at (x, top) down to the hips at `bottom`.
void DrawCoat(Canvas& canvas, const Person& person, float x, float top, float bottom, float lean);
// An arm from the shoulder through the elbow to the hand, sleeve then skin.
void DrawArm(Canvas& canvas, const Person& person, Point shoulder, Point elbow, Point hand);
// Legs folded under, for kneeling at the mortar.
void DrawKneelingLegs(Canvas& canvas, const Person& person, float x, float hipY, float groundY);
// Two legs standing apart, from the hips to the feet on the ground.
void DrawStandingLegs(Canvas& canvas, const Person& person, Point hip, Point backFoot,
                      Point frontFoot);
// The soft shadow on the floor under someone or something.
void DrawGroundShadow(Canvas& canvas, float cx, float groundY, float halfWidth);

// The mallet: a handle from the grip to the head, and the barrel-shaped head
// across its end.
void DrawMallet(Canvas& canvas, Point grip, Point head);

}  // namespace assets
