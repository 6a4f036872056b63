// The mochi game's six sprites, all 200 pixels high at screen row 130 and
// drawn over white: the partner (left) with the mortar, waiting or turning the
// rice cake, and the pounder (right) idle, raised, striking and down. Each is
// drawn in screen coordinates so the mallet of "right3.bmp" lands exactly on
// the rice cake where the partner's hand is in "ainote2.bmp".
#include <string>

#include "tools/assets/figure.h"
#include "tools/assets/pictures.h"
#include "tools/assets/style.h"

namespace assets {

using namespace style;

namespace {

constexpr float kTop = 130;
constexpr float kHeight = 200;
constexpr float kGround = 326;
// Where the rice cake sits on the mortar, in screen pixels.
constexpr Point kCake{203, 262};

Canvas SpriteAt(float x, float width) {
    Canvas canvas(static_cast<int>(width), static_cast<int>(kHeight));
    canvas.SetOrigin(x, kTop);
    return canvas;
}

Person Partner(float headX, float headY) {
    return {headX, headY, 1, kCoral, kWhite};
}
Person Pounder(float headX, float headY) {
    return {headX, headY, -1, kIndigo, kCoral};
}

// The mortar with the rice cake on it; part of the partner's pictures so it is
// always on screen, under the pounder.
void DrawMortar(Canvas& canvas) {
    DrawGroundShadow(canvas, kCake.x, kGround + 1, 50);
    canvas.Paint(Polygon({{kCake.x - 42, kCake.y + 4},
                          {kCake.x + 42, kCake.y + 4},
                          {kCake.x + 34, kCake.y + 36},
                          {kCake.x + 42, kGround},
                          {kCake.x - 42, kGround},
                          {kCake.x - 34, kCake.y + 36}},
                         2),
                 LinearGradient(kCake.x - 40, 0, kWoodLight, kCake.x + 40, 0, kWood), kInk,
                 kLine + 0.2f);
    // Grain of the wood and a hoop round the waist.
    for (float x : {-20.f, 4.f, 24.f}) {
        canvas.Paint(Capsule(kCake.x + x, kCake.y + 14, kCake.x + x * 0.9f, kGround - 8, 1),
                     Solid(kWood));
    }
    canvas.Paint(RoundedBox(kCake.x - 37, kCake.y + 32, kCake.x + 37, kCake.y + 40, 2),
                 Solid(kWoodDark), kInk, 1.5f);
    canvas.Paint(Ellipse(kCake.x, kCake.y + 4, 44, 9), Solid(kWoodDark), kInk, kLine);
    canvas.Paint(Ellipse(kCake.x, kCake.y + 4, 36, 6), Solid(Mix(kWoodDark, kInk, 0.3f)));
    // The rice cake: soft white, a little shine.
    canvas.Paint(Ellipse(kCake.x, kCake.y, 30, 10), Solid(kPaper), kInk, kLine);
    canvas.Paint(Ellipse(kCake.x - 10, kCake.y - 4, 8, 2.5f), Solid(kWhite));
}

Canvas PartnerWaiting() {
    Canvas canvas = SpriteAt(80, 170);
    DrawGroundShadow(canvas, 124, kGround + 1, 38);
    const Person p = Partner(120, 216);
    DrawKneelingLegs(canvas, p, 118, 290, kGround);
    DrawCoat(canvas, p, 118, 236, 296, 0);
    DrawHead(canvas, p, false);
    // Hands resting on the knees, ready.
    DrawArm(canvas, p, {110, 248}, {104, 272}, {120, 288});
    DrawArm(canvas, p, {126, 248}, {130, 272}, {144, 286});
    DrawMortar(canvas);
    return canvas;
}

Canvas PartnerTurning() {
    Canvas canvas = SpriteAt(80, 170);
    DrawGroundShadow(canvas, 128, kGround + 1, 38);
    const Person p = Partner(136, 220);
    DrawKneelingLegs(canvas, p, 118, 290, kGround);
    DrawCoat(canvas, p, 120, 240, 296, 10);
    DrawMortar(canvas);
    DrawHead(canvas, p, false);
    // Back arm on the mortar's rim, front arm into the rice cake.
    DrawArm(canvas, p, {124, 252}, {150, 268}, {166, 266});
    DrawArm(canvas, p, {140, 250}, {166, 248}, {kCake.x - 2, kCake.y - 6});
    // Little marks of the quick turn.
    canvas.Paint(
        Subtract(Circle(kCake.x + 2, kCake.y - 8, 16), Circle(kCake.x + 2, kCake.y - 6, 14.5f)),
        Solid(kInkSoft));
    canvas.Paint(Capsule(kCake.x + 20, kCake.y - 28, kCake.x + 26, kCake.y - 36, 1.3f),
                 Solid(kInkSoft));
    canvas.Paint(Capsule(kCake.x + 28, kCake.y - 22, kCake.x + 37, kCake.y - 26, 1.3f),
                 Solid(kInkSoft));
    return canvas;
}

// The standing pounder's body: legs, coat and head, centred on `x`.
void DrawPounderBody(Canvas& canvas, const Person& p, float x, float lean, bool determined) {
    DrawGroundShadow(canvas, x, kGround + 1, 34);
    DrawStandingLegs(canvas, p, {x, 282}, {x + 14, kGround}, {x - 16, kGround});
    DrawCoat(canvas, p, x, p.headY + 22, 290, lean);
    DrawHead(canvas, p, determined);
}

Canvas PounderIdle() {
    Canvas canvas = SpriteAt(260, 130);
    const Person p = Pounder(340, 186);
    DrawPounderBody(canvas, p, 340, 0, false);
    // The mallet stands on its head beside him.
    DrawMallet(canvas, {300, 230}, {300, 312});
    DrawArm(canvas, p, {330, 216}, {316, 236}, {302, 238});
    DrawArm(canvas, p, {348, 216}, {336, 246}, {303, 254});
    return canvas;
}

Canvas PounderRaised() {
    Canvas canvas = SpriteAt(260, 170);
    const Person p = Pounder(336, 190);
    // The mallet swung up over the back shoulder, ready to come down.
    DrawMallet(canvas, {358, 210}, {382, 152});
    DrawPounderBody(canvas, p, 340, 3, true);
    DrawArm(canvas, p, {330, 220}, {346, 226}, {356, 214});
    DrawArm(canvas, p, {348, 220}, {362, 222}, {362, 204});
    return canvas;
}

Canvas PounderStriking() {
    Canvas canvas = SpriteAt(220, 100);
    // Head and knot kept inside the picture's right edge (x 320).
    const Person p = Pounder(282, 190);
    DrawPounderBody(canvas, p, 288, -6, true);
    // Swinging down in front: speed lines trace the arc.
    for (int i = 0; i < 3; ++i) {
        const float r = 58 + i * 7.f;
        canvas.Paint(
            Subtract(Subtract(Circle(286, 226, r + 1.2f), Circle(286, 226, r - 1.2f)),
                     Union(RoundedBox(180, 160, 320, 340, 0), RoundedBox(180, 120, 252, 160, 0))),
            Solid(kInkSoft));
    }
    DrawMallet(canvas, {270, 212}, {240, 178});
    DrawArm(canvas, p, {276, 222}, {272, 213}, {268, 208});
    DrawArm(canvas, p, {294, 222}, {286, 225}, {276, 217});
    return canvas;
}

Canvas PounderDown(TextStamper& text) {
    Canvas canvas = SpriteAt(175, 160);
    const Person p = Pounder(286, 200);
    DrawPounderBody(canvas, p, 296, -10, true);
    // The mallet's face flat on the rice cake.
    const Point head{kCake.x, kCake.y - 22};
    DrawMallet(canvas, {262, 236}, head);
    DrawArm(canvas, p, {288, 228}, {278, 240}, {262, 238});
    DrawArm(canvas, p, {302, 228}, {290, 244}, {250, 240});
    // Impact marks either side of the blow.
    for (float side : {-1.f, 1.f}) {
        const float x = kCake.x + side * 30;
        canvas.Paint(Capsule(x, kCake.y - 14, x + side * 10, kCake.y - 22, 1.6f), Solid(kCoral));
        canvas.Paint(Capsule(x + side * 2, kCake.y - 4, x + side * 14, kCake.y - 6, 1.6f),
                     Solid(kCoral));
    }
    const TextStyle sound{22, kCoral, kInk, 2.5f, 1.0f};
    text.Stamp(canvas, U"ぺったん！", 262, 146, sound, Align::kCentre);
    return canvas;
}

}  // namespace

std::vector<Picture> MochiPictures(TextStamper& text) {
    std::vector<Picture> pictures;
    pictures.push_back({"right1.bmp", PounderIdle()});
    pictures.push_back({"right2.bmp", PounderStriking()});
    pictures.push_back({"right3.bmp", PounderDown(text)});
    pictures.push_back({"right4.bmp", PounderRaised()});
    pictures.push_back({"ainote.bmp", PartnerWaiting()});
    pictures.push_back({"ainote2.bmp", PartnerTurning()});
    return pictures;
}

}  // namespace assets
