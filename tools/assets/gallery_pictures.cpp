// The gallery's pictures: a sprite that shows which way it faces (so every
// mirror mode looks different), one landscape by day and by night (the
// transition's two screens and the raster effects' strips), a 64 x 48 tile,
// the ten-frame transition pattern, the tall picture of the scrolling
// background, the tunnel's bricks and the image pack's four cards. Black is
// the colour key everywhere.
#include <cmath>
#include <string>

#include "tools/assets/pictures.h"
#include "tools/assets/style.h"

namespace assets {

using namespace style;

namespace {

constexpr int kPageWidth = 400;
constexpr int kPageHeight = 360;

// A round bird looking right, its tail to the left and one wing raised: no
// mirror image of it looks like another.
Canvas Sprite() {
    Canvas canvas(64, 64);
    canvas.Paint(Polygon({{4, 30}, {18, 26}, {20, 40}, {6, 44}}, 2), Solid(kIndigo), kInk, kLine);
    canvas.Paint(Ellipse(31, 35, 19, 17), LinearGradient(0, 18, kSky, 0, 52, kIndigoPale), kInk,
                 kLine);
    canvas.Paint(Ellipse(34, 42, 11, 8), Solid(kCream));
    canvas.Paint(Polygon({{18, 32}, {14, 12}, {34, 30}}, 2), Solid(kIndigoPale), kInk, kLine);
    canvas.Paint(Polygon({{48, 30}, {61, 34}, {48, 38}}, 1), Solid(kOrange), kInk, kThinLine);
    canvas.Paint(Circle(41, 28, 3.2f), Solid(kInk));
    canvas.Paint(Circle(42, 27, 1.0f), Solid(kWhite));
    canvas.Paint(Circle(44, 36, 2.6f), Solid(kBlush));
    canvas.Paint(Capsule(28, 51, 26, 59, 1.4f), Solid(kOrange));
    canvas.Paint(Capsule(36, 51, 38, 59, 1.4f), Solid(kOrange));
    return canvas;
}

struct Palette {
    Rgb skyTop, skyBottom, hillFar, hillNear, wall, roof, window, path;
};

// The village on its hills; `night` adds the moon, the stars and a lit window.
Canvas Landscape(bool night) {
    const Palette p =
        night ? Palette{Mix(kIndigo, kInk, 0.6f),
                        kIndigo,
                        Mix(kMint, kIndigo, 0.6f),
                        Mix(kMint, kIndigo, 0.45f),
                        Mix(kCream, kIndigo, 0.45f),
                        Mix(kCoral, kIndigo, 0.45f),
                        kYellow,
                        Mix(kWoodLight, kIndigo, 0.5f)}
              : Palette{kSky,     kSkyPale,  Mix(kMint, kSky, 0.3f), kMint, kCream, kCoral,
                        kSkyPale, kWoodLight};
    Canvas canvas(kPageWidth, kPageHeight);
    canvas.Fill(LinearGradient(0, 0, p.skyTop, 0, 220, p.skyBottom));
    if (night) {
        Scatter scatter(1977);
        for (int i = 0; i < 60; ++i) {
            const float x = scatter.Next(0, kPageWidth);
            const float y = scatter.Next(0, 170);
            canvas.Paint(Circle(x, y, scatter.Next(0.6f, 1.6f)), Solid(kYellowPale));
        }
        canvas.Paint(Subtract(Circle(320, 64, 26), Circle(334, 56, 24)), Solid(kYellowPale));
    } else {
        canvas.Paint(Circle(70, 64, 30), Solid(kYellow), kOrange, kLine);
        for (float cx : {210.f, 330.f}) {
            canvas.Paint(
                Union(Circle(cx, 70, 16), Union(Circle(cx + 20, 62, 20), Circle(cx + 42, 72, 14))),
                Solid(kWhite));
        }
    }
    canvas.Paint(Ellipse(100, 300, 220, 110), Solid(p.hillFar), kInk, kThinLine);
    canvas.Paint(Ellipse(330, 320, 200, 120), Solid(p.hillNear), kInk, kThinLine);
    // The house.
    canvas.Paint(RoundedBox(230, 178, 310, 240, 2), Solid(p.wall), kInk, kLine);
    canvas.Paint(Polygon({{220, 182}, {270, 140}, {320, 182}}, 2), Solid(p.roof), kInk, kLine);
    canvas.Paint(RoundedBox(244, 194, 266, 214, 2), Solid(p.window), kInk, kThinLine);
    canvas.Paint(RoundedBox(280, 204, 298, 240, 2), Solid(kWood), kInk, kThinLine);
    // The tree.
    canvas.Paint(RoundedBox(126, 196, 138, 252, 2), Solid(kWoodDark), kInk, kThinLine);
    canvas.Paint(Union(Circle(132, 176, 30), Union(Circle(110, 196, 20), Circle(154, 196, 20))),
                 Solid(Mix(p.hillNear, kInk, 0.2f)), kInk, kLine);
    // The path down to the front.
    canvas.Paint(Polygon({{282, 242}, {298, 242}, {250, 360}, {200, 360}}, 2), Solid(p.path), kInk,
                 kThinLine);
    // Flowers in the meadow.
    Scatter scatter(night ? 11 : 12);
    for (int i = 0; i < 40; ++i) {
        const float x = scatter.Next(10, 390);
        const float y = scatter.Next(270, 350);
        canvas.Paint(Circle(x, y, 2.2f), Solid(i % 2 == 0 ? kPink : kYellowPale));
    }
    return canvas;
}

// Sky with a small cloud and a star, in whole tiles: repeated, the edges meet.
Canvas Tile() {
    Canvas canvas(64, 48);
    canvas.Fill(Solid(Mix(kSky, kSkyPale, 0.4f)));
    canvas.Paint(Union(Circle(18, 30, 7), Union(Circle(27, 26, 9), Circle(36, 31, 6))),
                 Solid(kWhite));
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = -kPi / 2 + i * kPi / 5;
        const float r = (i % 2 == 0) ? 6.0f : 2.6f;
        star.push_back({50 + r * std::cos(angle), 12 + r * std::sin(angle)});
    }
    canvas.Paint(Polygon(star), Solid(kYellow));
    return canvas;
}

// A wall of bricks in whole tiles, with no black in it: the tunnel's texture.
Canvas Bricks() {
    Canvas canvas(64, 64);
    canvas.Fill(Solid(kCream));
    for (int row = 0; row < 4; ++row) {
        const float top = row * 16.0f;
        const float shift = row % 2 == 0 ? 0.0f : 16.0f;
        for (int brick = -1; brick < 2; ++brick) {
            const float left = brick * 32.0f + shift;
            const Rgb colour = (row + brick) % 2 == 0 ? kCoral : Mix(kCoral, kWoodDark, 0.5f);
            canvas.Paint(RoundedBox(left + 1.5f, top + 1.5f, left + 30.5f, top + 14.5f, 2),
                         Solid(colour));
        }
    }
    return canvas;
}

// Ten 64 x 48 frames side by side: a disc that grows from a dot until it
// covers the whole frame. Outside the disc is black: the picture below shows.
Canvas Wipe() {
    Canvas canvas(640, 48);
    for (int frame = 0; frame < 10; ++frame) {
        const float radius = 41.0f * static_cast<float>(frame + 1) / 10.0f;
        const float left = frame * 64.0f;
        canvas.Paint(
            Intersect(Circle(left + 32, 24, radius), RoundedBox(left, 0, left + 64, 48, 0)),
            Solid(Mix(kIndigo, kInk, 0.3f)));
    }
    return canvas;
}

// Three screens of floating islands on black, which lets the tile layer show
// through: the view scrolls down past them.
Canvas Sky() {
    constexpr int kHeight = 1080;
    Canvas canvas(kPageWidth, kHeight);
    Scatter scatter(5);
    for (int i = 0; i < 9; ++i) {
        const float cx = 60 + (i % 3) * 140 + scatter.Next(-20, 20);
        const float top = 60 + i * 110.0f + scatter.Next(-15, 15);
        const float half = scatter.Next(40, 60);
        canvas.Paint(Polygon({{cx - half, top},
                              {cx + half, top},
                              {cx + half * 0.4f, top + 36},
                              {cx, top + 58},
                              {cx - half * 0.5f, top + 34}},
                             3),
                     LinearGradient(0, top, kWoodLight, 0, top + 58, kWoodDark), kInk, kLine);
        canvas.Paint(RoundedBox(cx - half - 2, top - 6, cx + half + 2, top + 6, 5), Solid(kMint),
                     kInk, kLine);
        if (i % 2 == 0) {
            canvas.Paint(RoundedBox(cx - 3, top - 30, cx + 3, top - 4, 2), Solid(kWoodDark), kInk,
                         kThinLine);
            canvas.Paint(Circle(cx, top - 34, 14), Solid(Mix(kMint, kInk, 0.2f)), kInk, kLine);
        } else {
            canvas.Paint(RoundedBox(cx - 14, top - 26, cx + 14, top - 4, 2), Solid(kCream), kInk,
                         kLine);
            canvas.Paint(Polygon({{cx - 18, top - 24}, {cx, top - 40}, {cx + 18, top - 24}}, 1),
                         Solid(kCoral), kInk, kLine);
        }
    }
    return canvas;
}

// One of the image pack's four cards, 72 x 96: a rounded card in its own
// colour with its sign (0 sun, 1 moon, 2 leaf, 3 drop) in the middle. The
// corners outside the card are black, the colour key.
Canvas Card(int sign) {
    constexpr Rgb kFaces[] = {kYellowPale, kLavender, kMintPale, kSkyPale};
    Canvas canvas(72, 96);
    canvas.Paint(RoundedBox(1, 1, 71, 95, 8), Solid(kFaces[sign]), kInk, kLine);
    switch (sign) {
        case 0:
            for (int ray = 0; ray < 8; ++ray) {
                canvas.Paint(Rotate(Capsule(36, 22, 36, 30, 2.5f), 36, 48, ray * 45.0f),
                             Solid(kOrange));
            }
            canvas.Paint(Circle(36, 48, 14), Solid(kYellow), kInk, kThinLine);
            break;
        case 1:
            canvas.Paint(Subtract(Circle(36, 48, 22), Circle(46, 40, 19)), Solid(kYellow), kInk,
                         kThinLine);
            break;
        case 2:
            canvas.Paint(Rotate(Ellipse(36, 48, 13, 28), 36, 48, 30.0f), Solid(kMint), kInk,
                         kThinLine);
            canvas.Paint(Capsule(24, 68, 48, 28, 1.2f), Solid(kInk));
            break;
        default:
            canvas.Paint(Union(Circle(36, 56, 16), Polygon({{22, 50}, {36, 22}, {50, 50}})),
                         Solid(kSky), kInk, kThinLine);
            canvas.Paint(Circle(30, 58, 4), Solid(kWhite));
            break;
    }
    return canvas;
}

}  // namespace

std::vector<Picture> GalleryPictures(TextStamper&) {
    std::vector<Picture> pictures;
    pictures.push_back({"gal_sprite.bmp", Sprite()});
    pictures.push_back({"gal_day.bmp", Landscape(false)});
    pictures.push_back({"gal_night.bmp", Landscape(true)});
    pictures.push_back({"gal_tile.bmp", Tile()});
    pictures.push_back({"gal_wipe.bmp", Wipe()});
    pictures.push_back({"gal_sky.bmp", Sky()});
    pictures.push_back({"gal_bricks.bmp", Bricks()});
    // The image pack's members, in a directory of their own.
    const char* const kCards[] = {"sun", "moon", "leaf", "drop"};
    for (int sign = 0; sign < 4; ++sign) {
        pictures.push_back(
            {std::string("gallery_pictures/gal_") + kCards[sign] + ".bmp", Card(sign)});
    }
    return pictures;
}

}  // namespace assets
