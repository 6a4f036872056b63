// The piece of the gallery's pictures that the effect pages show in their
// cells: the house, its roof and its path, 120 x 150 pixels of the day or
// the night picture.
#pragma once

inline constexpr int kPieceLeft = 140, kPieceTop = 100, kPieceRight = 260, kPieceBottom = 250;

// Draws the day picture's piece at (x, y), what the blends mix with, and
// returns the night picture, which they mix in.
int DayUnderNight(int x, int y);
// The two pieces side by side: the day's left half and the night's right half.
void DayBesideNight(int x, int y);
