// The graphics module's state, with its start-up values.
#include "lib/draw/draw_state.h"

namespace ymDraw {

int screenWidth = 0;
int screenHeight = 0;
platform::display::Surface* primarySurface = nullptr;
platform::display::Surface* backSurface = nullptr;
platform::display::Clipper* clipper = nullptr;
int displayCreated = 0;
int acceleratedDevice = 0;
int stretchSupported = 0;
int preferredDepth = 16;
int secondDepth = 0;
int thirdDepth = 0;

// Zero-initialised, so every surface pointer starts null and every name starts with its 0 byte,
// which marks the slot free.
ImageObject ImageObjects[kObjectSlots] = {};
std::int32_t keyColor = 0;
std::int32_t keyFromCorner = 0;

char PackPath[256] = {};

std::int32_t clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;

int backgroundOn = 0;
int transitionLevel = 0;
int transitionDirection = 0;
int transitionImage = 0;
int scrollImage = 0;
int tileImage = 0;
int scrollLimit = 0;
float scrollY = 0;
float tileOffsetX = 0;
float tileOffsetY = 0;
int waitVBlank = 1;
platform::RECT frameRect = {};
platform::RECT presentRect = {};

PixelFormatInfo ScreenPixelFormat = {};
std::int32_t SineTable[kSineEntries] = {};
// One entry for each of the 65536 values a 16-bit pixel can take.
SplitPixel PixelSplitTable[65536] = {};
// 3 × 32 × 32 × 32 = 98304 entries; the largest index the header's formula gives, 2 × 32768 + 31 ×
// 1024 + 31 × 32 + 31 = 98303, is the last one.
std::uint16_t FadeMixTable[3 * 32 * 32 * 32] = {};
std::uint16_t AddMixTable[3 * 32 * 32 * 32] = {};
// 3 × 32 × 32 = 3072 entries; the largest index, 2 × 1024 + 31 × 32 + 31, is 3071.
std::uint16_t SubtractTable[3 * 32 * 32] = {};
std::uint16_t GreyTable[94] = {};
std::uint8_t NoiseTable[kNoiseEntries] = {};

}  // namespace ymDraw
