// Parts of the mochi game's people and the mallet.
#include "tools/assets/figure.h"

#include <cmath>

#include "tools/assets/style.h"

namespace assets {

using namespace style;

namespace {

constexpr float kHeadRadius = 24;
constexpr float kOutline = 2.2f;

}  // namespace

void DrawHead(Canvas& canvas, const Person& p, bool determined) {
    const float hx = p.headX;
    const float hy = p.headY;
    const float f = p.facing;
    // The knot of the headband sticks out behind the head.
    canvas.Paint(
        Polygon({{hx - f * 18, hy - 10}, {hx - f * 36, hy - 20}, {hx - f * 33, hy - 4}}, 1.5f),
        Solid(p.band), kInk, kLine);
    canvas.Paint(
        Polygon({{hx - f * 18, hy - 8}, {hx - f * 34, hy + 6}, {hx - f * 26, hy + 10}}, 1.5f),
        Solid(p.band), kInk, kLine);
    canvas.Paint(Circle(hx, hy, kHeadRadius), Solid(kSkin), kInk, kOutline);
    // Hair: the cap of the head above the band, and the back of the head.
    canvas.Paint(
        Intersect(Circle(hx, hy, kHeadRadius),
                  Union(RoundedBox(hx - 30, hy - 30, hx + 30, hy - 9, 0),
                        RoundedBox(hx - f * 17 - 15, hy - 20, hx - f * 17 + 15, hy + 12, 8))),
        Solid(kHair), kInk, kOutline);
    canvas.Paint(
        Intersect(Circle(hx, hy, kHeadRadius), RoundedBox(hx - 30, hy - 14, hx + 30, hy - 6, 0)),
        Solid(p.band), kInk, 1.6f);
    // The ear, in front of the hair at the back, so the dark patch reads as hair.
    canvas.Paint(Ellipse(hx - f * 9, hy + 4, 4.5f, 5.5f), Solid(kSkin), kInk, 1.6f);
    canvas.Paint(Capsule(hx - f * 9, hy + 2, hx - f * 9, hy + 6, 1.2f), Solid(kSkinShade));
    // Eyes, set toward the side the person looks at.
    const float eyeY = hy + 3;
    for (float ex : {hx + f * 5, hx + f * 16}) {
        canvas.Paint(Ellipse(ex, eyeY, 2.6f, 3.6f), Solid(kInk));
        canvas.Paint(Circle(ex - 0.8f, eyeY - 1.4f, 0.9f), Solid(kWhite));
    }
    if (determined) {
        canvas.Paint(Capsule(hx + f * 2, eyeY - 8, hx + f * 8, eyeY - 6, 1.2f), Solid(kInk));
        canvas.Paint(Capsule(hx + f * 14, eyeY - 6, hx + f * 20, eyeY - 8, 1.2f), Solid(kInk));
        canvas.Paint(Capsule(hx + f * 8, hy + 13, hx + f * 14, hy + 13, 1.3f), Solid(kInk));
    } else {
        canvas.Paint(
            Subtract(Circle(hx + f * 11, hy + 10, 4), Circle(hx + f * 11, hy + 7.5f, 4.2f)),
            Solid(kInk));
    }
    canvas.Paint(Ellipse(hx + f * 1, hy + 10, 4, 2.4f), Solid(Mix(kSkin, kBlush, 0.7f)));
    canvas.Paint(Ellipse(hx + f * 21, hy + 10, 2.5f, 2.2f), Solid(Mix(kSkin, kBlush, 0.7f)));
}

void DrawCoat(Canvas& canvas, const Person& p, float x, float top, float bottom, float lean) {
    const float f = p.facing;
    // A happi coat: wide sleeves aside, a trapezoid body, a light collar band
    // down the front and a sash.
    canvas.Paint(
        Polygon({{x - 15 + lean, top}, {x + 15 + lean, top}, {x + 19, bottom}, {x - 19, bottom}},
                3),
        Solid(p.coat), kInk, kOutline);
    canvas.Paint(Capsule(x + f * 6 + lean, top + 2, x + f * 9 + lean * 0.4f, bottom - 4, 3),
                 Solid(Mix(p.coat, kWhite, 0.75f)));
    canvas.Paint(RoundedBox(x - 20, bottom - 16, x + 20, bottom - 8, 2),
                 Solid(Mix(p.coat, kInk, 0.35f)), kInk, 1.4f);
}

void DrawArm(Canvas& canvas, const Person& p, Point shoulder, Point elbow, Point hand) {
    canvas.Paint(Capsule(elbow.x, elbow.y, hand.x, hand.y, 4.5f), Solid(kSkin), kInk, kOutline);
    canvas.Paint(Capsule(shoulder.x, shoulder.y, elbow.x, elbow.y, 7.5f), Solid(p.coat), kInk,
                 kOutline);
    canvas.Paint(Circle(hand.x, hand.y, 6), Solid(kSkin), kInk, kOutline);
}

void DrawKneelingLegs(Canvas& canvas, const Person& p, float x, float hipY, float groundY) {
    const float f = p.facing;
    const Rgb trousers = Mix(kIndigo, kInk, 0.3f);
    // Thighs forward to the knee, shins folded back along the floor.
    canvas.Paint(RoundedBox(x - f * 24 - 8, groundY - 12, x + f * 6 + 8, groundY, 6),
                 Solid(trousers), kInk, kOutline);
    canvas.Paint(Capsule(x - f * 4, hipY, x + f * 20, groundY - 10, 9), Solid(trousers), kInk,
                 kOutline);
}

void DrawStandingLegs(Canvas& canvas, const Person& p, Point hip, Point backFoot, Point frontFoot) {
    const Rgb trousers = Mix(kIndigo, kInk, 0.3f);
    const float f = p.facing;
    for (const Point& foot : {backFoot, frontFoot}) {
        canvas.Paint(Capsule(hip.x, hip.y, foot.x, foot.y - 6, 8), Solid(trousers), kInk, kOutline);
        canvas.Paint(Ellipse(foot.x + f * 4, foot.y - 3, 9, 4.5f), Solid(kPaper), kInk, kOutline);
    }
}

void DrawGroundShadow(Canvas& canvas, float cx, float groundY, float halfWidth) {
    canvas.Paint(Ellipse(cx, groundY, halfWidth, 5), Solid(kShadow));
}

void DrawMallet(Canvas& canvas, Point grip, Point head) {
    const float dx = head.x - grip.x;
    const float dy = head.y - grip.y;
    const float length = std::hypot(dx, dy);
    const float degrees = std::atan2(dy, dx) * 180 / kPi;
    // Handle runs a little past the grip so the hands can close round it.
    const float ux = dx / length;
    const float uy = dy / length;
    canvas.Paint(Capsule(grip.x - ux * 12, grip.y - uy * 12, head.x, head.y, 4.5f),
                 Solid(kWoodLight), kInk, kOutline);
    // The head: a barrel across the handle, its striking faces shown as bands.
    constexpr float kHalfLength = 23;
    constexpr float kHalfThickness = 14;
    canvas.Paint(Rotate(RoundedBox(head.x - kHalfThickness, head.y - kHalfLength,
                                   head.x + kHalfThickness, head.y + kHalfLength, 7),
                        head.x, head.y, degrees),
                 LinearGradient(head.x - uy * 10, head.y + ux * 10, kWood, head.x + uy * 10,
                                head.y - ux * 10, kWoodDark),
                 kInk, kOutline);
    for (float side : {-1.f, 1.f}) {
        const float bx = head.x - uy * side * (kHalfLength - 6);
        const float by = head.y + ux * side * (kHalfLength - 6);
        canvas.Paint(Rotate(RoundedBox(bx - kHalfThickness + 1, by - 1.5f, bx + kHalfThickness - 1,
                                       by + 1.5f, 1),
                            bx, by, degrees),
                     Solid(kWoodDark));
    }
}

}  // namespace assets
