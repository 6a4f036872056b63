// The tunnel mapped from a brick wall (scrolling into the distance), and three
// effects on what is already on the screen: square cells inside a circle
// whose cells grow and shrink, and the day picture's corner magnified two
// and four times (the last dotted).
#include <iterator>

#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/screen_effects.h"

namespace {

constexpr int kMapW = 188, kMapH = 168;  // the content of a 2 x 2 cell
constexpr int kTexture = 64;             // the bricks are 64 x 64

int gFrames = 0;

void Enter() {
    ymDraw::BuildTunnel(kTexture, kTexture, kMapW, kMapH, -1, -1, -1, 0, 0, 0);
}

void Day(int x, int y) {
    ymDraw::DrawOpaque(x, y, Picture("gal_day.bmp"), 110, 90, 110 + kMapW, 90 + kMapH);
}

constexpr CellDrawing kCells[] = {
    [](int x, int y) { ymDraw::DrawTunnel(x, y, gFrames, gFrames * 2, Picture("gal_bricks.bmp")); },
    [](int x, int y) {
        Day(x, y);
        const int size = 4 + (gFrames / 8) % 10;
        ymDraw::CircleMosaic(x + kMapW / 2, y + kMapH / 2, 70, size);
    },
    [](int x, int y) {
        Day(x, y);
        ymDraw::Magnify2(x, y, kMapW / 2, kMapH / 2, 0);
    },
    [](int x, int y) {
        Day(x, y);
        ymDraw::Magnify4(x, y, kMapW / 4, kMapH / 4, 1);
    },
};

void Frame() {
    ++gFrames;
    DrawCells(kCells, static_cast<int>(std::size(kCells)), 2, 2);
}

}  // namespace

extern const Page kTunnelPage = {
    .title = "Tunnel, mosaic, magnifiers",
    .calls = "BuildTunnel DrawTunnel / CircleMosaic / Magnify2 / Magnify4 (dotted)",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
