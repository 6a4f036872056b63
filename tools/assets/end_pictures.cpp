// The two end screens, drawn over white and filling the screen: game clear
// (the pollen game won) and game over (shared by both games). The mochi game
// prints its turn count at (60, 15) over the game-over picture, so the band
// near the top stays plain.
#include <cmath>

#include "tools/assets/decor.h"
#include "tools/assets/pictures.h"
#include "tools/assets/style.h"

namespace assets {

using namespace style;

namespace {

constexpr int kSize = 400;

// The pill at the bottom that tells the player how to go on.
void DrawEnterHint(Canvas& canvas, TextStamper& text, Rgb colour) {
    canvas.Paint(RoundedBox(92, 344, 308, 376, 16), Solid(colour), kInk, kLine);
    TextStyle hint{16, kInk};
    hint.embolden = 0.5f;
    text.Stamp(canvas, U"Enterキーでタイトルへ", 200, 352, hint, Align::kCentre);
}

void DrawConfetti(Canvas& canvas, int count, uint32_t seed) {
    Scatter scatter(seed);
    const Rgb colours[] = {kPink, kMint, kSky, kYellow, kLavender, kCoral};
    for (int i = 0; i < count; ++i) {
        const float x = scatter.Next(10, 390);
        const float y = scatter.Next(10, 390);
        const float angle = scatter.Next(0, 180);
        const Rgb colour = colours[i % 6];
        if (i % 3 == 0) {
            canvas.Paint(Circle(x, y, scatter.Next(2.5f, 4.0f)), Solid(colour));
        } else {
            canvas.Paint(Rotate(RoundedBox(x - 5, y - 2, x + 5, y + 2, 1), x, y, angle),
                         Solid(colour));
        }
    }
}

// A gold cup with a star: the prize for keeping the pollen out.
void DrawTrophy(Canvas& canvas, float cx, float top) {
    const Rgb gold = kYellow;
    const Rgb goldShade = Mix(kYellow, kOrange, 0.6f);
    for (float side : {-1.f, 1.f}) {
        canvas.Paint(
            Subtract(Circle(cx + side * 46, top + 34, 20), Circle(cx + side * 46, top + 34, 12)),
            Solid(gold), kInk, kLine + 0.5f);
    }
    canvas.Paint(Union(Intersect(Ellipse(cx, top + 14, 50, 82),
                                 RoundedBox(cx - 60, top, cx + 60, top + 96, 0)),
                       RoundedBox(cx - 52, top - 2, cx + 52, top + 8, 4)),
                 LinearGradient(cx - 40, 0, gold, cx + 40, 0, goldShade), kInk, kLine + 0.5f);
    canvas.Paint(Capsule(cx - 30, top + 20, cx - 24, top + 60, 4), Solid(Mix(gold, kWhite, 0.6f)));
    canvas.Paint(RoundedBox(cx - 9, top + 92, cx + 9, top + 116, 2), Solid(goldShade), kInk, kLine);
    canvas.Paint(RoundedBox(cx - 38, top + 114, cx + 38, top + 134, 5), Solid(kWood), kInk,
                 kLine + 0.5f);
    canvas.Paint(RoundedBox(cx - 22, top + 119, cx + 22, top + 129, 2), Solid(kYellowPale));
    DrawStar(canvas, cx, top + 44, 20, true);
}

Canvas GameClear(TextStamper& text) {
    Canvas canvas(kSize, kSize);
    canvas.Fill(LinearGradient(0, 0, kYellowPale, 0, kSize, kCream));
    // Sun rays from behind the cup.
    for (int i = 0; i < 16; i += 2) {
        const float a0 = i * kPi / 8;
        const float a1 = (i + 1) * kPi / 8;
        canvas.Paint(Polygon({{200, 200},
                              {200 + 400 * std::cos(a0), 200 + 400 * std::sin(a0)},
                              {200 + 400 * std::cos(a1), 200 + 400 * std::sin(a1)}}),
                     Solid(Mix(kYellowPale, kWhite, 0.55f)));
    }
    DrawConfetti(canvas, 70, 5);
    DrawTrophy(canvas, 200, 128);

    TextStyle title{46, kCoral, kInk, 3.5f, 1.5f, true, Mix(kInk, kYellowPale, 0.4f)};
    text.Stamp(canvas, U"ゲームクリア！", 200, 40, title, Align::kCentre);
    TextStyle line{18, kInk};
    line.embolden = 0.5f;
    text.Stamp(canvas, U"花粉から鼻を守りきった！", 200, 306, line, Align::kCentre);
    DrawEnterHint(canvas, text, kMint);
    return canvas;
}

// A round face in tears, the same for a lost hand and a sneeze.
void DrawSadFace(Canvas& canvas, float cx, float cy) {
    canvas.Paint(Circle(cx, cy, 62), Solid(kSkin), kInk, kLine + 1);
    canvas.Paint(Intersect(Circle(cx, cy, 62), RoundedBox(cx - 70, cy - 70, cx + 70, cy - 26, 0)),
                 Solid(kHair), kInk, kLine + 1);
    for (float side : {-1.f, 1.f}) {
        const float ex = cx + side * 24;
        // Eyes squeezed shut, brows slanting down outwards, tears running.
        canvas.Paint(Capsule(ex - 9, cy - 2 + side * 0, ex + 9, cy + 4 * side * side - 4, 2.2f),
                     Solid(kInk));
        canvas.Paint(Capsule(ex - side * 12, cy - 14, ex + side * 8, cy - 20, 2), Solid(kHair));
        canvas.Paint(
            Union(Circle(ex + side * 4, cy + 24, 6), Polygon({{ex + side * 4 - 5.5f, cy + 22},
                                                              {ex + side * 4 + 5.5f, cy + 22},
                                                              {ex + side * 4, cy + 8}})),
            Solid(kSky), kInk, kThinLine);
        canvas.Paint(Ellipse(cx + side * 40, cy + 14, 9, 5), Solid(Mix(kSkin, kBlush, 0.6f)));
    }
    // A wobbly frown.
    canvas.Paint(Subtract(Circle(cx, cy + 40, 14), Circle(cx, cy + 43, 13)), Solid(kInk));
}

Canvas GameOver(TextStamper& text) {
    Canvas canvas(kSize, kSize);
    canvas.Fill(LinearGradient(0, 0, Mix(kLavender, kWhite, 0.75f), 0, kSize, kSkyPale));
    ScatterPetals(canvas, {10, 40, 390, 390}, 36, Mix(kLavender, kWhite, 0.4f), 17);
    TextStyle title{46, kIndigoPale, kInk, 3.5f, 1.5f, true, Mix(kInk, kLavender, 0.5f)};
    text.Stamp(canvas, U"ゲームオーバー", 200, 50, title, Align::kCentre);
    DrawSadFace(canvas, 200, 196);
    TextStyle line{20, kInk};
    line.embolden = 0.5f;
    text.Stamp(canvas, U"ざんねん… もう一回やってみよう！", 200, 290, line, Align::kCentre);
    DrawEnterHint(canvas, text, kPinkPale);
    return canvas;
}

}  // namespace

std::vector<Picture> EndPictures(TextStamper& text) {
    std::vector<Picture> pictures;
    pictures.push_back({"gameclear.bmp", GameClear(text)});
    pictures.push_back({"dead.bmp", GameOver(text)});
    return pictures;
}

}  // namespace assets
