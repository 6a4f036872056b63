// In-place effects on the screen, which this page keeps from frame to
// frame: two fires fed from their bottom rows (the second cooling towards
// red), the day picture softened pass after pass (the second losing its red;
// both start again every second and a half), and grain on all channels and
// on blue alone.
#include <cstdlib>
#include <iterator>

#include "gallery/gallery.h"
#include "gallery/pages/effect_piece.h"
#include "lib/draw/blit.h"
#include "lib/effects/screen_effects.h"

namespace {

constexpr int kW = kPieceRight - kPieceLeft, kH = kPieceBottom - kPieceTop;
constexpr int kFramesPerSoftening = 90;

int gFrames = 0;

void Enter() {
    ymDraw::ClearScreen();
    gFrames = 0;
}

// Sparks along the bottom of the fire; the fire reads one row below it.
void Feed(int x, int y) {
    for (int i = 0; i < 12; ++i) {
        const int sparkX = x + std::rand() % (kW - 6);
        ymDraw::FillPixel(sparkX, y + kH - 3, sparkX + 6, y + kH + 1,
                          PixelOf(i % 3 == 0 ? 0xFFF0A0 : 0xF8A040));
    }
}

void Day(int x, int y) {
    ymDraw::DrawOpaque(x, y, Picture("gal_day.bmp"), kPieceLeft, kPieceTop, kPieceRight,
                       kPieceBottom);
}

// The picture is drawn again when a softening starts over.
void DayEverySoftening(int x, int y) {
    if (gFrames % kFramesPerSoftening == 1) Day(x, y);
}

constexpr CellDrawing kCells[] = {
    [](int x, int y) {
        Feed(x, y);
        ymDraw::Fire(x, y, kW, kH);
    },
    [](int x, int y) {
        Feed(x, y);
        ymDraw::FireFade(0, 1, 1, x, y, kW, kH);
    },
    [](int x, int y) {
        DayEverySoftening(x, y);
        ymDraw::Soften(x, y, kW, kH);
    },
    [](int x, int y) {
        DayEverySoftening(x, y);
        ymDraw::SoftenFade(1, 0, 0, x, y, kW, kH);
    },
    [](int x, int y) {
        Day(x, y);
        ymDraw::Grain(2, x, y, kW, kH);
    },
    [](int x, int y) {
        Day(x, y);
        ymDraw::GrainRGB(0, 0, 1, 3, x, y, kW, kH);
    },
};

void Frame() {
    ++gFrames;
    DrawCells(kCells, static_cast<int>(std::size(kCells)), 3, 2);
}

}  // namespace

extern const Page kInPlacePage = {
    .title = "In-place effects",
    .calls = "Fire FireFade / Soften SoftenFade / Grain GrainRGB",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = true,
};
