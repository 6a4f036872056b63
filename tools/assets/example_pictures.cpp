// The example game's pictures: the meadow at dusk it is played on, the net
// that follows the mouse and the firefly it catches. Black is the colour key.
#include <cmath>

#include "tools/assets/pictures.h"
#include "tools/assets/style.h"

namespace assets {

using namespace style;

namespace {

Canvas Meadow() {
    Canvas canvas(400, 400);
    const Rgb dusk = Mix(kIndigo, kInk, 0.5f);
    canvas.Fill(LinearGradient(0, 0, dusk, 0, 260, Mix(kLavender, kIndigo, 0.5f)));
    Scatter scatter(2024);
    for (int i = 0; i < 40; ++i) {
        canvas.Paint(Circle(scatter.Next(0, 400), scatter.Next(0, 180), scatter.Next(0.6f, 1.4f)),
                     Solid(kYellowPale));
    }
    canvas.Paint(Circle(320, 70, 24), Solid(kYellowPale));
    canvas.Paint(Ellipse(90, 330, 240, 110), Solid(Mix(kMint, dusk, 0.55f)), kInk, kThinLine);
    canvas.Paint(Ellipse(330, 350, 220, 110), Solid(Mix(kMint, dusk, 0.4f)), kInk, kThinLine);
    // Reeds in front.
    for (int i = 0; i < 30; ++i) {
        const float x = scatter.Next(0, 400);
        const float height = scatter.Next(30, 70);
        canvas.Paint(Capsule(x, 400, x + scatter.Next(-8, 8), 400 - height, 1.6f),
                     Solid(Mix(kMint, kInk, 0.45f)));
    }
    return canvas;
}

// A net on a handle; the hoop's centre is the sprite's centre, where it catches.
Canvas Net() {
    Canvas canvas(40, 40);
    canvas.Paint(Capsule(28, 28, 38, 38, 2.2f), Solid(kWood), kInk, kThinLine);
    const Shape hoop = Circle(18, 18, 14);
    canvas.Paint(hoop, Solid(Mix(kWhite, kSky, 0.3f)), kInk, kLine);
    for (float d = 8; d < 30; d += 6) {
        canvas.Paint(Intersect(Capsule(d, 2, d, 34, 0.5f), Circle(18, 18, 12.5f)), Solid(kInkSoft));
        canvas.Paint(Intersect(Capsule(2, d, 34, d, 0.5f), Circle(18, 18, 12.5f)), Solid(kInkSoft));
    }
    return canvas;
}

Canvas Firefly() {
    Canvas canvas(20, 20);
    canvas.Paint(Circle(10, 10, 9), Solid(Mix(kYellowPale, kIndigo, 0.35f)));
    canvas.Paint(Circle(10, 10, 6), Solid(kYellow));
    canvas.Paint(Circle(10, 10, 3), Solid(kWhite));
    return canvas;
}

}  // namespace

std::vector<Picture> ExamplePictures(TextStamper&) {
    std::vector<Picture> pictures;
    pictures.push_back({"ex_meadow.bmp", Meadow()});
    pictures.push_back({"ex_net.bmp", Net()});
    pictures.push_back({"ex_firefly.bmp", Firefly()});
    return pictures;
}

}  // namespace assets
