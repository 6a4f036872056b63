// The title and the two level selects. The title and the mochi level select
// are drawn over a black screen that already carries the "ESC to quit"
// caption at the top left, so their top strip stays transparent; the pollen
// level select is drawn over white with no caption and fills the screen.
#include <array>
#include <string_view>

#include "tools/assets/decor.h"
#include "tools/assets/pictures.h"
#include "tools/assets/style.h"

namespace assets {

using namespace style;

namespace {

constexpr int kSize = 400;
// The caption is 12 pixels high at the top left; the card starts below it
// with a little air.
constexpr float kCardTop = 22;

struct Choice {
    char32_t key;
    std::u32string_view name;
    std::u32string_view hint;
};

// One choice row: a panel with the key cap, the name and a one-line hint.
void DrawChoice(Canvas& canvas, TextStamper& text, Bounds row, const Choice& choice, Rgb panel) {
    canvas.Paint(RoundedBox(row.left, row.top, row.right, row.bottom, 14), Solid(panel), kInk,
                 kLine);
    const float height = row.bottom - row.top;
    const float cap = height - 24;
    DrawKeyCap(canvas, text, row.left + 12, row.top + 10, cap, choice.key);
    TextStyle name{24, kInk};
    name.embolden = 0.8f;
    const float textLeft = row.left + 12 + cap + 14;
    const float nameTop = row.top + height / 2 - (choice.hint.empty() ? 12 : 22);
    text.Stamp(canvas, choice.name, textLeft, nameTop, name);
    if (!choice.hint.empty())
        text.Stamp(canvas, choice.hint, textLeft + 1, nameTop + 30, TextStyle{14, kInkSoft});
}

Canvas Title(TextStamper& text) {
    Canvas canvas(kSize, kSize);
    const Bounds card{8, kCardTop, 392, 392};
    DrawCard(canvas, card, LinearGradient(0, card.top, kCream, 0, card.bottom, kPinkPale));
    ScatterPetals(canvas, {20, kCardTop + 10, 380, 380}, 40, Mix(kPink, kPinkPale, 0.5f), 7);

    const TextStyle logo{56, kCoral, kInk, 3.0f, 1.5f, true, Mix(kInk, kPinkPale, 0.4f)};
    text.Stamp(canvas, U"Quorvel", 200, kCardTop + 16, logo, Align::kCentre);
    DrawRibbon(canvas, text, {88, kCardTop + 86, 312, kCardTop + 118}, kMint, U"ミニゲーム集 vol.1",
               20);

    const Bounds first{28, 160, 372, 246};
    const Bounds second{28, 262, 372, 348};
    DrawChoice(canvas, text, first, {U'1', U"もちつきゲーム", U"クリックで合いの手を入れよう"},
               kPaper);
    DrawChoice(canvas, text, second, {U'2', U"花粉おとしゲーム", U"鼻に入る前にクリックで落とそう"},
               kPaper);
    DrawMochiIcon(canvas, 346, 192);
    DrawPollenIcon(canvas, 348, 288);

    text.Stamp(canvas, U"数字キーでゲームをえらんでね", 200, 360, TextStyle{14, kInkSoft},
               Align::kCentre);
    return canvas;
}

// A level select: heading, ribbon, three rows with a difficulty in stars.
void DrawLevels(Canvas& canvas, TextStamper& text, Bounds card, std::u32string_view heading,
                const std::array<Choice, 3>& levels, Rgb accent, Rgb panel) {
    const TextStyle title{36, accent, kInk, 3.0f, 1.2f, true, Mix(kInk, kWhite, 0.5f)};
    text.Stamp(canvas, heading, 200, card.top + 18, title, Align::kCentre);
    DrawRibbon(canvas, text, {110, card.top + 68, 290, card.top + 96}, kYellowPale,
               U"レベルをえらんでね", 16);

    const float rowHeight = 70;
    const float gap = 11;
    float top = card.top + 116;
    for (int i = 0; i < 3; ++i) {
        const Bounds row{34, top, 366, top + rowHeight};
        DrawChoice(canvas, text, row, levels[i], panel);
        for (int s = 0; s < 3; ++s) DrawStar(canvas, 290 + s * 26.f, top + 24, 11, s <= i);
        top += rowHeight + gap;
    }
}

Canvas MochiLevel(TextStamper& text) {
    Canvas canvas(kSize, kSize);
    const Bounds card{8, kCardTop, 392, 392};
    DrawCard(canvas, card, LinearGradient(0, card.top, kCream, 0, card.bottom, kYellowPale));
    ScatterPetals(canvas, {20, kCardTop + 10, 380, 380}, 30, Mix(kPink, kYellowPale, 0.6f), 11);
    DrawLevels(canvas, text, card, U"もちつきゲーム",
               {{{U'1', U"かんたん", U"きねはゆっくり"},
                 {U'2', U"ふつう", U"きねが少しはやい"},
                 {U'3', U"むずかしい", U"きねがすばやい！"}}},
               kCoral, kPaper);
    return canvas;
}

Canvas PollenLevel(TextStamper& text) {
    Canvas canvas(kSize, kSize);
    // Drawn over white with nothing behind it: the whole screen is picture.
    canvas.Fill(Solid(Mix(kMint, kWhite, 0.35f)));
    const Bounds card{8, 8, 392, 392};
    DrawCard(canvas, card, LinearGradient(0, card.top, kMintPale, 0, card.bottom, kSkyPale));
    ScatterPetals(canvas, {20, 20, 380, 380}, 30, Mix(kMint, kMintPale, 0.5f), 13);
    DrawLevels(canvas, text, {8, kCardTop, 392, 392}, U"花粉おとしゲーム",
               {{{U'1', U"かんたん", U"花粉は少しだけ"},
                 {U'2', U"ふつう", U"花粉がけっこう飛ぶ"},
                 {U'3', U"むずかしい", U"花粉が大量！"}}},
               kYellow, kPaper);
    return canvas;
}

}  // namespace

std::vector<Picture> MenuPictures(TextStamper& text) {
    std::vector<Picture> pictures;
    pictures.push_back({"title.bmp", Title(text)});
    pictures.push_back({"game_level.bmp", MochiLevel(text)});
    pictures.push_back({"kahun_level.bmp", PollenLevel(text)});
    return pictures;
}

}  // namespace assets
