// Effect blits that change the colours of the day picture as they copy it:
// red and blue kept, half as bright, a warm brightness per channel, darkened
// by level (running down and up), darkened per channel, and grey.
#include <iterator>

#include "gallery/gallery.h"
#include "gallery/pages/effect_piece.h"
#include "lib/effects/effect_blits.h"

namespace {

constexpr int kL = kPieceLeft, kT = kPieceTop, kR = kPieceRight, kB = kPieceBottom;

int gFrames = 0;

int Day() {
    return Picture("gal_day.bmp");
}

constexpr CellDrawing kCells[] = {
    [](int x, int y) { ymDraw::ChannelMask(x, y, 1, 0, 1, Day(), kL, kT, kR, kB); },
    [](int x, int y) { ymDraw::Brightness(x, y, 0.5f, Day(), kL, kT, kR, kB); },
    [](int x, int y) { ymDraw::BrightnessRGB(x, y, 1.0f, 0.75f, 0.4f, Day(), kL, kT, kR, kB); },
    [](int x, int y) {
        const int level = 31 - (gFrames % 62 < 31 ? gFrames % 62 : 62 - gFrames % 62);
        ymDraw::Darken(x, y, level, Day(), kL, kT, kR, kB);
    },
    [](int x, int y) { ymDraw::DarkenRGB(x, y, 12, 24, 31, Day(), kL, kT, kR, kB); },
    [](int x, int y) { ymDraw::Greyscale(x, y, Day(), kL, kT, kR, kB); },
};

void Frame() {
    ++gFrames;
    DrawCells(kCells, static_cast<int>(std::size(kCells)), 3, 2);
}

}  // namespace

extern const Page kColoursPage = {
    .title = "Colour changes",
    .calls = "ChannelMask Brightness BrightnessRGB / Darken DarkenRGB Greyscale",
    .enter = nullptr,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
