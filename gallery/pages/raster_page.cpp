// The row-by-row raster effects, each on a strip of the day picture: a
// waving band across the top, then two effects a row (wave, waving scroll;
// stretched rows, scanlines; jitter, the turning drum), all over the tile
// scrolled behind the whole page.
#include "gallery/gallery.h"
#include "lib/draw/blit.h"

namespace {

// The strip every panel shows: the house and the tree, 184 x 72.
constexpr int kStripLeft = 108, kStripTop = 150, kStripRight = 292, kStripBottom = 222;
constexpr int kLeftColumn = 8, kRightColumn = 208;
constexpr int kRowTop[3] = {112, 196, 280};

void Frame() {
    using namespace ymDraw;
    const int day = Picture("gal_day.bmp");
    TileScroll(24, 12, Picture("gal_tile.bmp"), 0, 0, 64, 48);
    // The sky with its clouds waves across the whole width.
    WaveBand(28, 100, 8, 1, 160, 24, day, 0, 40, 400, 112);

    const int l = kStripLeft, t = kStripTop, r = kStripRight, b = kStripBottom;
    WaveX(kLeftColumn, kRowTop[0], 6, 1, 240, day, l, t, r, b, 0);
    // The waving scroll puts source row `row` at y + row, not y + row - top.
    WaveScroll(kRightColumn, kRowTop[0] - t, 5, 2, 180, 30, day, l, t, r, b);
    StretchRows(kLeftColumn, kRowTop[1], 4, day, l, t, r, b);
    Scanlines(kRightColumn, kRowTop[1], 2, day, l, t, r, b);
    Jitter(kLeftColumn, kRowTop[2], 3, day, l, t, r, b);
    // The drum turns the picture's top rows (the sun and a cloud): it always
    // starts at the object's first row.
    Roll(kRightColumn, kRowTop[2], 1, 24, day, 40, 0, 224, 96);
}

}  // namespace

extern const Page kRasterPage = {
    .title = "Raster effects",
    .calls = "WaveBand / WaveX WaveScroll / StretchRows Scanlines / Jitter Roll / TileScroll",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
