// Vector drawing on the back surface, over checks so what a shape leaves
// alone shows: top row a star outlined, hatched over its background colour
// and hatched with see-through gaps; middle row lines one to ten pixels wide
// and rectangles with thin and thick borders; bottom row two Bézier curves
// with their control points set as pixels, a swatch of the colour read back
// from the hatched star, and a rectangle inverted across the gold
// rectangle, the swatch and the checks. The drawing calls ignore the clip window: every shape stays
// inside the page by its own coordinates.
#include <cmath>
#include <iterator>

#include "gallery/gallery.h"
#include "lib/draw/shapes.h"

namespace {

// Colours of the vector calls: 0x00BBGGRR.
constexpr int kInk = 0x402018;
constexpr int kCoral = 0x5A6AF0;
constexpr int kTeal = 0xA0A030;
constexpr int kCream = 0xD8F0F8;
constexpr int kGold = 0x20C0F8;

// A five-pointed star of radius 44 around (cx, cy).
void Star(int cx, int cy, platform::POINT (&points)[10]) {
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 44 : 18;
        points[i] = {cx + static_cast<int>(std::lround(radius * std::cos(angle))),
                     cy + static_cast<int>(std::lround(radius * std::sin(angle)))};
    }
}

void Stars() {
    for (int style = 0; style < 3; ++style) {
        platform::POINT star[10];
        Star(72 + style * 128, 80, star);
        ymDraw::DrawPolygon(star, 10, kCoral, kCream, style == 0 ? 3 : 1, style);
    }
}

void LinesAndRectangles() {
    constexpr int kWidths[] = {1, 2, 4, 7, 10};
    for (int i = 0; i < static_cast<int>(std::size(kWidths)); ++i) {
        ymDraw::DrawLine(20 + i * 30, 150, 50 + i * 30, 220, kTeal, kWidths[i]);
    }
    ymDraw::DrawRect(196, 144, 280, 222, kCream, kInk, 1);
    ymDraw::DrawRect(300, 150, 380, 216, kGold, kCoral, 6);
}

void CurvesAndPixels() {
    // Two curves: start, two control points and the end; then on from there.
    const platform::POINT curve[] = {{20, 340},  {40, 250},  {90, 250}, {100, 300},
                                     {110, 350}, {160, 350}, {170, 260}};
    ymDraw::DrawBezier(curve, 7, kInk, 1);
    const platform::POINT wide[] = {{20, 360}, {70, 300}, {120, 370}, {170, 300}};
    ymDraw::DrawBezier(wide, 4, kTeal, 5);
    for (const platform::POINT& p : curve) {
        for (int d = -2; d <= 2; ++d) {
            ymDraw::SetPixel(p.x + d, p.y, kCoral);
            ymDraw::SetPixel(p.x, p.y + d, kCoral);
        }
    }
    // The colour at the hatched star's centre, read back.
    int red = 0, green = 0, blue = 0;
    ymDraw::GetPixel(200, 80, &red, &green, &blue);
    ymDraw::DrawRect(196, 256, 236, 296, red | green << 8 | blue << 16, kInk, 1);
}

void Frame() {
    DrawChecks(0, kPageTop, kGallerySize, kPageBottom);
    Stars();
    LinesAndRectangles();
    CurvesAndPixels();
    ymDraw::InvertRect(226, 196, 392, 320);
}

}  // namespace

extern const Page kVectorPage = {
    .title = "Vector drawing",
    .calls = "DrawPolygon 0-2 DrawLine DrawRect / DrawBezier SetPixel GetPixel InvertRect",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
