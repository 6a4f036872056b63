// The lookup tables screen set-up builds from the back surface's pixel format.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "lib/draw/draw_state.h"
#include "lib/draw/tables.h"

namespace ymDraw {

namespace {

// Finds a channel's max and shift by walking the mask down to its lowest set
// bit. The caller has made sure the mask is not 0.
void Analyse(std::uint32_t mask, std::uint32_t* max, std::uint16_t* shift) {
    *max = mask;
    *shift = 0;
    // The loop shifts the mask down until its lowest bit is set. For mask 0xF800 it ends with max
    // 31 and shift 11. It ends only because the mask is not 0.
    while ((*max & 1u) == 0) {
        *max >>= 1;
        ++*shift;
    }
}

// A 6-bit channel (max 63) gets a shift one higher, so a 5-bit value lands in its top five bits.
// Green mask 0x07E0 has shift 5 and gives Shift5 6; 5-bit channels keep their shift.
std::uint16_t Shift5(std::uint32_t max, std::uint16_t shift) {
    return static_cast<std::uint16_t>(shift + (max == 63 ? 1 : 0));
}

}  // namespace

bool AnalysePixelFormat(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask,
                        PixelFormatInfo* info) {
    // A zero mask would keep Analyse shifting forever, so it is refused before any analysis.
    if (redMask == 0 || greenMask == 0 || blueMask == 0) return false;
    // The result is built in a local copy, so `info` stays untouched when false is returned.
    PixelFormatInfo f = {};
    f.redMask = redMask;
    f.greenMask = greenMask;
    f.blueMask = blueMask;
    Analyse(redMask, &f.redMax, &f.redShift);
    Analyse(greenMask, &f.greenMax, &f.greenShift);
    Analyse(blueMask, &f.blueMax, &f.blueShift);
    f.redShift5 = Shift5(f.redMax, f.redShift);
    f.greenShift5 = Shift5(f.greenMax, f.greenShift);
    f.blueShift5 = Shift5(f.blueMax, f.blueShift);
    // Each channel's max halved, in place. This keeps all but the top bit of every channel. For
    // 565 it is 0x7800 | 0x03E0 | 0x000F = 0x7BEF.
    f.halfMask = ((f.redMax >> 1) << f.redShift) | ((f.greenMax >> 1) << f.greenShift) |
                 ((f.blueMax >> 1) << f.blueShift);
    // Every channel bit set: 0xFFFF for 565.
    f.whiteColor =
        (f.redMax << f.redShift) | (f.greenMax << f.greenShift) | (f.blueMax << f.blueShift);
    *info = f;
    return true;
}

void FillSineTable() {
    constexpr double kPi = 3.14159265358979323846;
    // Entry i is sin(i degrees) × 360, truncated toward zero. Entry 90 is 360 and entry 270 is
    // −360.
    for (int i = 0; i < kSineEntries; ++i) {
        // Computed in double and truncated, exactly as the formula reads.
        SineTable[i] = static_cast<std::int32_t>(std::sin(i * 2.0 * kPi / 360.0) * 360.0);
    }
}

void FillSixteenBitTables() {
    const PixelFormatInfo& f = ScreenPixelFormat;
    // A channel with max 63 takes all 64 values; any other max is walked over 32 values.
    const std::uint32_t redN = f.redMax == 63 ? 64 : 32;
    const std::uint32_t greenN = f.greenMax == 63 ? 64 : 32;
    const std::uint32_t blueN = f.blueMax == 63 ? 64 : 32;
    // Cleared first, so pixel values that no channel combination reaches read as all-zero
    // channels.
    std::memset(PixelSplitTable, 0, sizeof PixelSplitTable);
    for (std::uint32_t r = 0; r < redN; ++r) {
        for (std::uint32_t g = 0; g < greenN; ++g) {
            for (std::uint32_t b = 0; b < blueN; ++b) {
                const std::uint32_t index =
                    (r << f.redShift) | (g << f.greenShift) | (b << f.blueShift);
                // Pixel values that need more than 16 bits are skipped.
                if (index >= 65536) continue;
                // A 6-bit value is halved so that every entry is 5-bit; green 63 is stored as 31.
                PixelSplitTable[index] =
                    SplitPixel{static_cast<std::uint8_t>(redN == 64 ? r / 2 : r),
                               static_cast<std::uint8_t>(greenN == 64 ? g / 2 : g),
                               static_cast<std::uint8_t>(blueN == 64 ? b / 2 : b)};
            }
        }
    }
    // The Shift5 values place each 5-bit result at the top of its channel, so entries for the
    // three channels can be ORed into one pixel.
    const std::uint16_t shifts[3] = {f.redShift5, f.greenShift5, f.blueShift5};
    for (int c = 0; c < 3; ++c) {
        for (int level = 0; level < 32; ++level) {
            for (int x = 0; x < 32; ++x) {
                for (int y = 0; y < 32; ++y) {
                    // Level 0 gives x and level 31 gives y, because each term is at most 31 −
                    // level or level. Level 16 with x = y = 20 gives 4 + 5 = 9.
                    const int fade = std::max(0, x - level) + std::max(0, y - (31 - level));
                    // x lowered by the level, plus y, capped at 31. With x 20 and y 15, level 0
                    // gives 31 and level 10 gives 25.
                    const int add = std::min(31, std::max(0, x - level) + y);
                    // Each channel holds 32 levels × 32 × 32 entries, so all three span 98304
                    // entries. FadeIndex in the blends uses the same layout.
                    const int index = c * 32768 + level * 1024 + x * 32 + y;
                    FadeMixTable[index] = static_cast<std::uint16_t>(fade << shifts[c]);
                    AddMixTable[index] = static_cast<std::uint16_t>(add << shifts[c]);
                }
            }
        }
        for (int x = 0; x < 32; ++x) {
            for (int y = 0; y < 32; ++y) {
                // x minus y, floored at 0 instead of wrapping. With x 20 and y 25 the entry is 0.
                SubtractTable[c * 1024 + x * 32 + y] =
                    static_cast<std::uint16_t>(std::max(0, x - y) << shifts[c]);
            }
        }
    }
    // The sum of three 5-bit channels is at most 93, so indices 0 to 93 cover it. A sum of 93
    // gives 31 and a sum of 50 gives 16.
    for (int s = 0; s < 94; ++s) GreyTable[s] = static_cast<std::uint16_t>(s / 3);
    // Values 0 to 2. The sequence depends on how rand was seeded before this call.
    for (int i = 0; i < kNoiseEntries; ++i)
        NoiseTable[i] = static_cast<std::uint8_t>(std::rand() % 3);
}

}  // namespace ymDraw
