// Shared decorations of the menu and end pictures.
#include "tools/assets/decor.h"

#include <cmath>
#include <string>

#include "tools/assets/style.h"

namespace assets {

using namespace style;

// The shadow is offset 3 right and 4 down with the same corner radius. It is painted first, so the
// panel hides all of it except a sliver along the lower right.
void DrawCard(Canvas& canvas, Bounds box, const Brush& brush) {
    // A soft drop shadow first, then the panel.
    canvas.Paint(RoundedBox(box.left + 3, box.top + 4, box.right + 3, box.bottom + 4, 18),
                 Solid(Mix(kInk, kWhite, 0.55f)));
    canvas.Paint(RoundedBox(box.left, box.top, box.right, box.bottom, 18), brush, kInk, 2.5f);
}

void DrawKeyCap(Canvas& canvas, TextStamper& text, float left, float top, float size,
                char32_t digit) {
    const float right = left + size;
    const float bottom = top + size;
    // The cap's body, then its lighter top face, as a key seen slightly from above.
    canvas.Paint(RoundedBox(left, top, right, bottom, size * 0.2f),
                 Solid(Mix(kSky, kIndigo, 0.35f)), kInk, kLine);
    // The top face is inset 4 pixels at the sides and 3 at the top. Its bottom stops 20% of the
    // size above the cap's bottom, so that strip of the body shows as the key's front. Both
    // gradient points share x = 0, so it runs straight down.
    canvas.Paint(RoundedBox(left + 4, top + 3, right - 4, bottom - size * 0.2f, size * 0.15f),
                 LinearGradient(0, top, kWhite, 0, bottom, kSkyPale));
    const std::u32string label(1, digit);
    // The glyph height is 62% of the cap size, centred horizontally and placed one tenth of the
    // size below the top.
    TextStyle style{static_cast<int>(size * 0.62f), kInk};
    style.embolden = 1.2f;
    text.Stamp(canvas, label, left + size / 2, top + size * 0.1f, style, Align::kCentre);
}

void DrawStar(Canvas& canvas, float cx, float cy, float radius, bool lit) {
    std::vector<Point> points;
    // There are ten vertices 36° apart, alternating the full radius with 45% of it. i = 0 sits at
    // -90°, which with y growing downward is the point straight above the centre.
    for (int i = 0; i < 10; ++i) {
        const float angle = -kPi / 2 + i * kPi / 5;
        const float r = (i % 2 == 0) ? radius : radius * 0.45f;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    const Rgb fill = lit ? kYellow : Mix(kYellowPale, kWhite, 0.4f);
    canvas.Paint(Polygon(points, 1.0f), Solid(fill), lit ? kInk : kInkSoft, kThinLine);
}

void ScatterPetals(Canvas& canvas, Bounds box, int count, Rgb colour, uint32_t seed) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const float x = scatter.Next(box.left, box.right);
        const float y = scatter.Next(box.top, box.bottom);
        const float size = scatter.Next(3.5f, 7.0f);
        const float angle = scatter.Next(0, 180);
        // A petal: an ellipse with a notch at its wide end.
        Shape petal =
            Subtract(Ellipse(x, y, size, size * 0.6f), Circle(x + size * 1.05f, y, size * 0.35f));
        canvas.Paint(Rotate(std::move(petal), x, y, angle), Solid(colour));
    }
}

void DrawRibbon(Canvas& canvas, TextStamper& text, Bounds box, Rgb colour,
                std::u32string_view label, int pixelSize) {
    const float mid = (box.top + box.bottom) / 2;
    // Each tail reaches 70% of the band height beyond the band's end.
    const float tail = (box.bottom - box.top) * 0.7f;
    // The two folded tails behind the band.
    const Rgb back = Mix(colour, kInk, 0.2f);
    // Both tails are shifted 6 pixels down and reach 10 pixels under the band. They are painted
    // before it so the band hides their inner ends. The fifth vertex, pulled inward at mid-height,
    // cuts the swallowtail notch.
    canvas.Paint(Polygon({{box.left - tail, box.top + 6},
                          {box.left + 10, box.top + 6},
                          {box.left + 10, box.bottom + 6},
                          {box.left - tail, box.bottom + 6},
                          {box.left - tail * 0.6f, mid + 6}}),
                 Solid(back), kInk, kLine);
    canvas.Paint(Polygon({{box.right + tail, box.top + 6},
                          {box.right - 10, box.top + 6},
                          {box.right - 10, box.bottom + 6},
                          {box.right + tail, box.bottom + 6},
                          {box.right + tail * 0.6f, mid + 6}}),
                 Solid(back), kInk, kLine);
    canvas.Paint(RoundedBox(box.left, box.top, box.right, box.bottom, 4), Solid(colour), kInk,
                 kLine);
    TextStyle style{pixelSize, kInk};
    style.embolden = 0.6f;
    // The text is centred across the band and raised by half its pixel size from the band's
    // middle.
    text.Stamp(canvas, label, (box.left + box.right) / 2, mid - pixelSize / 2.f, style,
               Align::kCentre);
}

void DrawMochiIcon(Canvas& canvas, float cx, float cy) {
    // Mortar body, its rim, and the rice cake heaped on it.
    canvas.Paint(
        Polygon({{cx - 16, cy - 4}, {cx + 16, cy - 4}, {cx + 12, cy + 18}, {cx - 12, cy + 18}}, 1),
        Solid(kWood), kInk, kThinLine);
    // The rim, the rice cake and the highlight must be painted in this order, each over the last.
    canvas.Paint(Ellipse(cx, cy - 4, 18, 5), Solid(kWoodDark), kInk, kThinLine);
    canvas.Paint(Ellipse(cx, cy - 8, 12, 6), Solid(kPaper), kInk, kThinLine);
    canvas.Paint(Ellipse(cx - 3, cy - 10, 4, 1.6f), Solid(kWhite));
}

void DrawPollenGrain(Canvas& canvas, float cx, float cy, float radius, float line) {
    canvas.Paint(Circle(cx, cy, radius), Solid(kPollen), kInk, line);
    // Grains with a radius below 5 get only the outlined disc.
    if (radius >= 5) {
        // Bumps on bigger grains so they read as pollen, not as balls.
        for (int i = 0; i < 6; ++i) {
            // Six bumps are spaced 60° apart, turned by 0.3 rad, on a ring at half the radius,
            // each 16% of the radius.
            const float angle = i * kPi / 3 + 0.3f;
            canvas.Paint(Circle(cx + radius * 0.5f * std::cos(angle),
                                cy + radius * 0.5f * std::sin(angle), radius * 0.16f),
                         Solid(kOrange));
        }
        canvas.Paint(Circle(cx - radius * 0.35f, cy - radius * 0.35f, radius * 0.2f),
                     Solid(kWhite));
    }
}

void DrawPollenIcon(Canvas& canvas, float cx, float cy) {
    // Radii 9, 7 and 5 are all at least 5, so every grain in the icon gets bumps and a highlight.
    DrawPollenGrain(canvas, cx - 8, cy + 6, 9, kThinLine);
    DrawPollenGrain(canvas, cx + 10, cy - 6, 7, kThinLine);
    DrawPollenGrain(canvas, cx + 9, cy + 12, 5, kThinLine);
}

}  // namespace assets
