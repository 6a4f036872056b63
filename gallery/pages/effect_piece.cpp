/*
 * Draws the day and night pictures' shared piece for the effect cells, loading each picture
 * through Picture only on its first use.
 */
#include "gallery/pages/effect_piece.h"

#include "gallery/gallery.h"
#include "lib/draw/blit.h"

int DayUnderNight(int x, int y) {
    ymDraw::DrawOpaque(x, y, Picture("gal_day.bmp"), kPieceLeft, kPieceTop, kPieceRight,
                       kPieceBottom);
    return Picture("gal_night.bmp");
}

void DayBesideNight(int x, int y) {
    // Middle is (140 + 260) / 2 = 200, so each half is 60 pixels wide and the night half starts at
    // x + 60.
    const int middle = (kPieceLeft + kPieceRight) / 2;
    ymDraw::DrawOpaque(x, y, Picture("gal_day.bmp"), kPieceLeft, kPieceTop, middle, kPieceBottom);
    ymDraw::DrawOpaque(x + middle - kPieceLeft, y, Picture("gal_night.bmp"), middle, kPieceTop,
                       kPieceRight, kPieceBottom);
}
