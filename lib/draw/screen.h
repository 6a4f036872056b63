// Screen set-up: the display, the primary and back surfaces, the internal
// image objects, the back surface's pixel format and the lookup tables.
#pragma once

#include <cstdint>

#include "platform/display/display.h"

namespace ymDraw {

// The size passed to Screen (after the -1 default is applied).
extern int screenWidth;
extern int screenHeight;

// The display object's surfaces; nullptr until Screen has made them.
extern platform::display::Surface* primarySurface;
extern platform::display::Surface* backSurface;
extern platform::display::Clipper* clipper;
// 1 when the display object exists (Screen got past its creation).
extern int displayCreated;

extern int acceleratedDevice;  // 1 when a hardware 3D device was chosen
extern int stretchSupported;   // 1 when stretched copies are done by the display
extern int preferredDepth;     // full-screen depth; the desktop's depth in a window
extern int secondDepth;
extern int thirdDepth;

// Channel layout of the back surface, written once by Screen.
struct PixelFormatInfo {
    std::uint32_t redMask, greenMask, blueMask;
    std::uint32_t redMax, greenMax, blueMax;
    std::uint16_t redShift, greenShift, blueShift;
    std::uint16_t redShift5, greenShift5, blueShift5;
    std::uint32_t halfMask;
    std::uint32_t whiteColor;
};
extern PixelFormatInfo ScreenPixelFormat;

// Lookup tables, built once by Screen. Only SineTable exists on displays
// other than 16 bits per pixel; the others stay zero there.
inline constexpr int kSineEntries = 450;
extern std::int32_t SineTable[kSineEntries];
struct SplitPixel {
    std::uint8_t red, green, blue;
};
extern SplitPixel PixelSplitTable[65536];
// [channel][level][x][y] = channel * 32768 + level * 1024 + x * 32 + y
extern std::uint16_t FadeMixTable[3 * 32 * 32 * 32];
extern std::uint16_t AddMixTable[3 * 32 * 32 * 32];
// [channel][x][y] = channel * 1024 + x * 32 + y
extern std::uint16_t SubtractTable[3 * 32 * 32];
extern std::uint16_t GreyTable[94];
inline constexpr int kNoiseEntries = 10000;
extern std::uint8_t NoiseTable[kNoiseEntries];

// Bits per pixel of the display after set-up (the window's device context).
int DisplayDepth();

// Sets up the display; width -1 takes the default size. memoryMode 1: the
// display places the surfaces; 3: buffer and screen sprites in system memory;
// other: everything in system memory. Returns 1, or 0 after reporting.
int Screen(int width, int height, int memoryMode);
void SetBitDepth(int preferred, int second, int third);

// Frees everything the graphics module made (shutdown).
void Release();

}  // namespace ymDraw
