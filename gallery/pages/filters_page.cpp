// Effect blits that filter: the day picture blurred, the bird's edges
// smoothed into the picture under it, the bird glowing upwards on the night
// sky, the night picture seen through a heat haze made from the day
// picture's red, and the bird's middle column stretched to the cell's right
// edge; the last cell shows the bird as it is.
#include <iterator>

#include "gallery/gallery.h"
#include "gallery/pages/effect_piece.h"
#include "lib/draw/blit.h"
#include "lib/effects/effect_blits.h"

namespace {

constexpr int kBird = 64;                // the bird is 64 x 64
constexpr int kBirdX = 28, kBirdY = 40;  // where it sits in its cell

int Bird() {
    return Picture("gal_sprite.bmp");
}

void Night(int x, int y) {
    ymDraw::DrawOpaque(x, y, Picture("gal_night.bmp"), kPieceLeft, kPieceTop, kPieceRight,
                       kPieceBottom);
}

constexpr CellDrawing kCells[] = {
    [](int x, int y) {
        ymDraw::Blur(x, y, 4, Picture("gal_day.bmp"), kPieceLeft, kPieceTop, kPieceRight,
                     kPieceBottom);
    },
    [](int x, int y) {
        DayUnderNight(x, y);
        ymDraw::SmoothEdges(x + kBirdX, y + kBirdY, Bird(), 0, 0, kBird, kBird);
    },
    [](int x, int y) {
        Night(x, y);
        ymDraw::Glow(x + kBirdX, y + kBirdY + 30, 2, 2, 1, 0x40 | 0x20 | 0x80, 1, Bird(), 0, 0,
                     kBird, kBird);
    },
    [](int x, int y) {
        Night(x, y);
        ymDraw::Displace(x, y, 0.4f, Picture("gal_day.bmp"), kPieceLeft, kPieceTop, kPieceRight,
                         kPieceBottom);
    },
    [](int x, int y) { ymDraw::StretchEdge(x, y + kBirdY, 0, 32, Bird(), 0, 0, kBird, kBird); },
    [](int x, int y) { ymDraw::Draw(x + kBirdX, y + kBirdY, Bird(), 0, 0, kBird, kBird); },
};

void Frame() {
    DrawCells(kCells, static_cast<int>(std::size(kCells)), 3, 2);
}

}  // namespace

extern const Page kFiltersPage = {
    .title = "Filters (last: the bird)",
    .calls = "Blur SmoothEdges Glow / Displace StretchEdge",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
