// Effect blits that mix by steps or by sums, night over day: alpha and
// crossfade gradients (across and down), the saturating sum, a weakened sum
// and the subtraction of the source's red; the last cell shows the two
// pictures side by side.
#include <iterator>

#include "gallery/gallery.h"
#include "gallery/pages/effect_piece.h"
#include "lib/effects/effect_blits.h"

namespace {

constexpr int kL = kPieceLeft, kT = kPieceTop, kR = kPieceRight, kB = kPieceBottom;

constexpr CellDrawing kCells[] = {
    [](int x, int y) {
        ymDraw::GradientAlpha(x, y, 0.0f, 0.0f, 0.0f, 0, 20, 3, DayUnderNight(x, y), kL, kT, kR,
                              kB);
    },
    [](int x, int y) {
        ymDraw::GradientCrossfade(x, y, 0, 0, 0, 1, 20, 4, DayUnderNight(x, y), kL, kT, kR, kB);
    },
    [](int x, int y) { ymDraw::BlendAdd(x, y, DayUnderNight(x, y), kL, kT, kR, kB); },
    [](int x, int y) { ymDraw::BlendAddLevel(x, y, 0.5f, DayUnderNight(x, y), kL, kT, kR, kB); },
    [](int x, int y) { ymDraw::BlendSubtract(x, y, DayUnderNight(x, y), kL, kT, kR, kB); },
    DayBesideNight,
};

void Frame() {
    DrawCells(kCells, static_cast<int>(std::size(kCells)), 3, 2);
}

}  // namespace

extern const Page kMixesPage = {
    .title = "Gradients and sums (last: both)",
    .calls = "GradientAlpha GradientCrossfade / BlendAdd BlendAddLevel BlendSubtract",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
