// The pollen game: the wall with the face whose nose the grains fly at, the
// grain itself, the meter with its frame, and the pointer that replaces the
// system cursor. The game counts a grain as in the nose when its box lies in
// x 319..353, y 168..189, so the nostril is drawn there; the meter frame sits
// at (10, 370) and the bottom caption at y 387, so the floor strip under them
// stays plain.
#include <cmath>

#include "tools/assets/decor.h"
#include "tools/assets/pictures.h"
#include "tools/assets/style.h"

namespace assets {

using namespace style;

namespace {

constexpr int kSize = 400;
constexpr float kFloorTop = 356;

void DrawWall(Canvas& canvas) {
    canvas.Fill(Solid(kMintPale));
    // Wallpaper: soft stripes with a dotted line in each.
    for (int x = 0; x < kSize; x += 40) {
        canvas.Paint(RoundedBox(x + 20.f, -2, x + 40.f, kFloorTop, 0),
                     Solid(Mix(kMintPale, kMint, 0.25f)));
        for (float y = 14; y < kFloorTop - 8; y += 24) {
            canvas.Paint(Circle(x + 10.f, y, 1.6f), Solid(Mix(kMintPale, kMint, 0.6f)));
        }
    }
    // Skirting board and floor.
    canvas.Paint(RoundedBox(-4, kFloorTop - 8, kSize + 4, kFloorTop + 1, 0), Solid(kWoodLight),
                 kInk, kThinLine);
    canvas.Paint(RoundedBox(-4, kFloorTop, kSize + 4, kSize + 4, 0),
                 LinearGradient(0, kFloorTop, Mix(kWoodLight, kCream, 0.5f), 0, kSize, kCream));
}

// The window the pollen comes in through: sky, a cedar, a cloud.
void DrawWindow(Canvas& canvas) {
    const Bounds frame{26, 58, 156, 198};
    canvas.Paint(RoundedBox(frame.left - 6, frame.top - 6, frame.right + 6, frame.bottom + 6, 6),
                 Solid(kWoodLight), kInk, kLine);
    canvas.Paint(RoundedBox(frame.left, frame.top, frame.right, frame.bottom, 2),
                 LinearGradient(0, frame.top, kSky, 0, frame.bottom, kSkyPale), kInk, kThinLine);
    // Keep the scenery inside the glass.
    const Shape glass =
        RoundedBox(frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1, 2);
    canvas.Paint(
        Intersect(Union(Circle(60, 92, 13), Union(Circle(76, 86, 16), Circle(93, 94, 11))), glass),
        Solid(kWhite));
    canvas.Paint(Intersect(Ellipse(92, 214, 90, 34), glass), Solid(Mix(kMint, kSkyPale, 0.2f)));
    const Rgb cedar = Mix(kMint, kInk, 0.25f);
    for (int tier = 0; tier < 3; ++tier) {
        const float top = 100 + tier * 22.f;
        canvas.Paint(
            Intersect(
                Polygon({{126, top}, {148 + tier * 6.f, top + 40}, {104 - tier * 6.f, top + 40}},
                        2),
                glass),
            Solid(cedar), kInk, kThinLine);
    }
    canvas.Paint(Intersect(RoundedBox(122, 178, 130, 200, 1), glass), Solid(kWoodDark));
    // Muntins and sill.
    canvas.Paint(RoundedBox(88, frame.top, 94, frame.bottom, 1), Solid(kWoodLight), kInk, 1);
    canvas.Paint(RoundedBox(frame.left, 124, frame.right, 130, 1), Solid(kWoodLight), kInk, 1);
    canvas.Paint(
        RoundedBox(frame.left - 12, frame.bottom + 4, frame.right + 12, frame.bottom + 14, 3),
        Solid(kWood), kInk, kLine);
}

// A face in profile looking left, the nose reaching into the nose region.
void DrawFace(Canvas& canvas) {
    const Rgb shirt = kCoral;
    // Shoulders and neck.
    canvas.Paint(Union(Ellipse(400, 412, 74, 84), Capsule(388, 240, 380, 330, 22)), Solid(kSkin),
                 kInk, kLine + 0.5f);
    canvas.Paint(Ellipse(402, 414, 76, 80), Solid(shirt), kInk, kLine + 0.5f);
    canvas.Paint(Subtract(Ellipse(384, 336, 30, 14), RoundedBox(340, 300, 420, 334, 0)),
                 Solid(Mix(shirt, kWhite, 0.4f)));

    // Skull plus the profile: brow, nose, lips and chin.
    Shape profile = Polygon(Smooth({{356, 74},
                                    {340, 100},
                                    {334, 128},
                                    {338, 144},
                                    {318, 166},
                                    {308, 180},
                                    {318, 188},
                                    {332, 190},
                                    {346, 192},
                                    {342, 200},
                                    {334, 206},
                                    {344, 212},
                                    {336, 220},
                                    {338, 234},
                                    {350, 248},
                                    {378, 254},
                                    {412, 240},
                                    {412, 74}},
                                   3),
                            1);
    Shape head = Union(Ellipse(396, 152, 58, 80), std::move(profile));
    canvas.Paint(head, LinearGradient(330, 0, kSkin, 400, 0, Mix(kSkin, kSkinShade, 0.6f)), kInk,
                 kLine + 0.5f);

    // Nostril and the shading under the nose tip.
    canvas.Paint(Rotate(Ellipse(330, 184.5f, 6.5f, 2.6f), 330, 184.5f, -12),
                 Solid(Mix(kInk, kSkinShade, 0.25f)));
    canvas.Paint(Capsule(322, 178, 330, 174, 1.2f), Solid(Mix(kSkin, kBlush, 0.7f)));

    // Eye, worried brow, blush and ear.
    canvas.Paint(Ellipse(356, 142, 4.2f, 6), Solid(kInk));
    canvas.Paint(Circle(355, 139.5f, 1.5f), Solid(kWhite));
    canvas.Paint(Capsule(344, 120, 362, 126, 2), Solid(kHair));
    canvas.Paint(Ellipse(362, 176, 12, 7), Solid(Mix(kSkin, kBlush, 0.6f)));
    // Hair over the crown and the back of the head, leaving the face free.
    canvas.Paint(Subtract(Ellipse(404, 132, 68, 78), Ellipse(352, 196, 58, 86)), Solid(kHair), kInk,
                 kLine + 0.5f);
    canvas.Paint(Ellipse(394, 160, 11, 15), Solid(kSkin), kInk, kLine);
    canvas.Paint(Capsule(392, 154, 396, 166, 2), Solid(kSkinShade));
    // A slightly open mouth, bothered.
    canvas.Paint(Capsule(341, 212, 350, 210, 1.4f), Solid(kInk));

    // Fringe over the forehead.
    canvas.Paint(Polygon(Smooth({{338, 100},
                                 {350, 68},
                                 {384, 56},
                                 {424, 66},
                                 {424, 112},
                                 {392, 98},
                                 {378, 114},
                                 {366, 98},
                                 {350, 114}},
                                2),
                         1),
                 Solid(kHair), kInk, kLine);
    canvas.Paint(Capsule(372, 76, 392, 72, 2.5f), Solid(Mix(kHair, kWhite, 0.3f)));

    // A sweat drop: the pollen is coming.
    canvas.Paint(Union(Circle(322, 106, 6), Polygon({{316.5f, 104}, {327.5f, 104}, {322, 90}})),
                 Solid(kSkyPale), kInk, kThinLine);
}

Canvas Background(TextStamper& text) {
    Canvas canvas(kSize, kSize);
    DrawWall(canvas);
    DrawWindow(canvas);
    DrawFace(canvas);
    TextStyle itch{15, kInkSoft};
    itch.embolden = 0.4f;
    text.Stamp(canvas, U"ムズムズ…", 300, 240, itch, Align::kRight);
    return canvas;
}

Canvas Grain() {
    Canvas canvas(8, 8);
    DrawPollenGrain(canvas, 4, 4, 3.8f, 1.4f);
    canvas.Paint(Circle(3, 3, 0.8f), Solid(kYellowPale));
    return canvas;
}

// The trough the meter grows in: its inside is exactly where the 196 × 12
// meter is drawn, two pixels in from the frame's corner.
Canvas MeterFrame() {
    Canvas canvas(200, 16);
    canvas.Paint(RoundedBox(0, 0, 200, 16, 3), Solid(Mix(kShadow, kWhite, 0.3f)), kInk, 2);
    return canvas;
}

Canvas Meter() {
    Canvas canvas(196, 12);
    const auto bar = [](float x, float) {
        const float t = x / 196;
        return t < 0.6f ? Mix(kMint, kYellow, t / 0.6f) : Mix(kYellow, kOrange, (t - 0.6f) / 0.4f);
    };
    canvas.Fill(bar);
    // Light along the top, shade along the bottom: it reads as a rounded bar.
    canvas.Paint(RoundedBox(-2, 2, 198, 4.5f, 1),
                 [&](float x, float y) { return Mix(bar(x, y), kWhite, 0.55f); });
    canvas.Paint(RoundedBox(-2, 9.5f, 198, 14, 0),
                 [&](float x, float y) { return Mix(bar(x, y), kInk, 0.18f); });
    // Segments every 14 pixels so growth is easy to follow.
    for (float x = 14; x < 196; x += 14) {
        canvas.Paint(RoundedBox(x - 0.5f, 0, x + 0.5f, 12, 0),
                     [&](float px, float py) { return Mix(bar(px, py), kWhite, 0.45f); });
    }
    return canvas;
}

// A ring sight whose centre pixel (8, 8) is the hot spot.
Canvas Pointer() {
    Canvas canvas(17, 17);
    const float c = 8.5f;
    canvas.Paint(Subtract(Circle(c, c, 7.9f), Circle(c, c, 4.6f)), Solid(kCoral), kInk, 1.2f);
    canvas.Paint(Circle(c, c, 2.0f), Solid(kCoral), kInk, 0.9f);
    canvas.Paint(Circle(c, c, 0.9f), Solid(kWhite));
    return canvas;
}

}  // namespace

std::vector<Picture> PollenPictures(TextStamper& text) {
    std::vector<Picture> pictures;
    pictures.push_back({"kabe_kahun.bmp", Background(text)});
    pictures.push_back({"kahun.bmp", Grain()});
    pictures.push_back({"meter_floor.bmp", MeterFrame()});
    pictures.push_back({"meter.bmp", Meter()});
    pictures.push_back({"mouse_pointer.bmp", Pointer()});
    return pictures;
}

}  // namespace assets
