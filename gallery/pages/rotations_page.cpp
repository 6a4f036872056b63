// Effect blits that map geometry: the bird turned, turned and tiled,
// turned and zoomed in, turned and zoomed out over tiles, the sky tile as
// a receding floor, and the day picture thrown along a ripple. The angle
// turns by two degrees a frame.
#include <iterator>

#include "gallery/gallery.h"
#include "gallery/pages/effect_piece.h"
#include "lib/effects/effect_blits.h"

namespace {

constexpr int kBird = 64;
constexpr int kBoxW = 120, kBoxH = 166;  // each cell's box

int gAngle = 0;

int Bird() {
    return Picture("gal_sprite.bmp");
}

constexpr CellDrawing kCells[] = {
    [](int x, int y) {
        ymDraw::Rotate(x, y, x + kBoxW, y + kBoxH, gAngle, Bird(), 0, 0, kBird, kBird);
    },
    [](int x, int y) {
        ymDraw::RotateTiled(x, y, x + kBoxW, y + kBoxH, gAngle, Bird(), 0, 0, kBird, kBird);
    },
    [](int x, int y) {
        ymDraw::RotateZoom(x, y, x + kBoxW, y + kBoxH, gAngle, 1.6f, Bird(), 0, 0, kBird, kBird);
    },
    [](int x, int y) {
        ymDraw::RotateZoomTiled(x, y, x + kBoxW, y + kBoxH, gAngle, 0.6f, Bird(), 0, 0, kBird,
                                kBird);
    },
    [](int x, int y) {
        ymDraw::RotateFloor(x, y, x + kBoxW, y + kBoxH, gAngle, 0.3f, 0.01f, 0.3f, 0.01f, 1.0f,
                            0.9f, 0.8f, Picture("gal_tile.bmp"), 0, 0, 64, 48);
    },
    [](int x, int y) {
        ymDraw::Wave(x, y + 8, 12, 10, 1, 1.0f, 0.0f, Picture("gal_day.bmp"), kPieceLeft, kPieceTop,
                     kPieceRight, kPieceBottom);
    },
};

void Frame() {
    gAngle = (gAngle + 2) % 360;
    DrawCells(kCells, static_cast<int>(std::size(kCells)), 3, 2);
}

}  // namespace

extern const Page kRotationsPage = {
    .title = "Rotations and the ripple",
    .calls = "Rotate RotateTiled RotateZoom / RotateZoomTiled RotateFloor Wave",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
