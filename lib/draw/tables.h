// Building ScreenPixelFormat and the lookup tables (used by screen set-up).
#pragma once

#include <cstdint>

#include "lib/draw/draw_state.h"

namespace ymDraw {

// Fills `info` from three channel masks; false when a mask is 0 (a palette
// display has no channels to analyse).
bool AnalysePixelFormat(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask,
                        PixelFormatInfo* info);
void FillSineTable();
// PixelSplitTable, FadeMixTable, AddMixTable, SubtractTable, GreyTable and
// NoiseTable, in that order, from ScreenPixelFormat.
void FillSixteenBitTables();

}  // namespace ymDraw
