// Effect blits that blend the night picture over the day picture, one in
// each cell: half and half, a fixed alpha, an alpha per channel, the
// 32-level crossfade (its level running up and down) and a crossfade per
// channel; the last cell shows the two pictures side by side.
#include <iterator>

#include "gallery/gallery.h"
#include "gallery/pages/effect_piece.h"
#include "lib/effects/effect_blits.h"

namespace {

constexpr int kL = kPieceLeft, kT = kPieceTop, kR = kPieceRight, kB = kPieceBottom;

int gFrames = 0;

constexpr CellDrawing kCells[] = {
    [](int x, int y) { ymDraw::BlendHalf(x, y, DayUnderNight(x, y), kL, kT, kR, kB); },
    [](int x, int y) { ymDraw::BlendAlpha(x, y, 0.3f, DayUnderNight(x, y), kL, kT, kR, kB); },
    [](int x, int y) {
        ymDraw::BlendAlphaRGB(x, y, 0.9f, 0.5f, 0.1f, DayUnderNight(x, y), kL, kT, kR, kB);
    },
    [](int x, int y) {
        const int level = gFrames % 62 < 31 ? gFrames % 62 : 62 - gFrames % 62;
        ymDraw::Crossfade(x, y, level, DayUnderNight(x, y), kL, kT, kR, kB);
    },
    [](int x, int y) {
        ymDraw::CrossfadeRGB(x, y, 28, 14, 4, DayUnderNight(x, y), kL, kT, kR, kB);
    },
    DayBesideNight,
};

void Frame() {
    ++gFrames;
    DrawCells(kCells, static_cast<int>(std::size(kCells)), 3, 2);
}

}  // namespace

extern const Page kBlendsPage = {
    .title = "Blends (last: day | night)",
    .calls = "BlendHalf BlendAlpha BlendAlphaRGB / Crossfade CrossfadeRGB",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
