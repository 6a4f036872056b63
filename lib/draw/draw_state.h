// The graphics module's state: the screen and its surfaces, the image object
// table, the clip window, the present overlays and the lookup tables. One
// instance, read and written directly by the module's operations. Each entry
// says its start-up value and what sets or resets it.
#pragma once

#include <cstdint>

#include "platform/display/display.h"
#include "platform/display/surface.h"
#include "platform/win_types.h"

namespace ymDraw {

// ---- The screen (screen set-up) ----

// The size passed to Screen (after the -1 default is applied).
// Start-up 0 × 0; set by Screen.
extern int screenWidth;
extern int screenHeight;

// The display object's surfaces. Start-up nullptr; Screen forgets the old
// ones and makes new ones; Release frees them and sets them back to nullptr.
extern platform::display::Surface* primarySurface;
extern platform::display::Surface* backSurface;
extern platform::display::Clipper* clipper;  // windowed screens only
// 1 when the display object exists (Screen got past its creation).
// Start-up 0; Screen sets 0, then 1 once it is made; Release sets 0.
extern int displayCreated;

// Start-up 0; Screen sets both.
extern int acceleratedDevice;  // 1 when a hardware 3D device was chosen
extern int stretchSupported;   // 1 when stretched copies are done by the display
// Full-screen depth; the desktop's depth in a window. Start-up 16; set by
// SetBitDepth; Screen falls back to the second and third depths in full
// screen and takes the desktop's depth in a window.
extern int preferredDepth;
// The fallback depths. Start-up 0 (none); set by SetBitDepth.
extern int secondDepth;
extern int thirdDepth;

// ---- Image objects ----

inline constexpr int kObjectSlots = 1024;

// The internal objects, each the screen's size, made by Screen in slots 0 to
// 3; loads and blank objects take the slots from kFirstLoadSlot on.
inline constexpr int kBufferSprite = 0;      // scratch for stretched copies
inline constexpr int kScreenSprite = 1;      // a second screen for effects
inline constexpr int kFontSprite = 2;        // text is laid out into it
inline constexpr int kFontBufferSprite = 3;  // double-size text of the smooth-text scope
inline constexpr int kFirstLoadSlot = 4;

struct ImageObject {
    platform::display::Surface* surface;
    char name[32];  // empty = free; "*" = blank object
    std::int32_t fromPack;
    std::int32_t reloadMode;
    std::int32_t colorKey;  // 0x00BBGGRR, or -1 for the top-left pixel
    std::uint16_t width;
    std::uint16_t height;
};

// Start-up: every slot empty. Screen makes the internal objects and empties
// the loadable slots; LoadObject, CreateObject and SwapObject fill one slot,
// ReleaseObject frees one; Release frees every slot that has a surface.
extern ImageObject ImageObjects[kObjectSlots];

// Colour key given to newly loaded or created objects (0x00BBGGRR), or, while
// keyFromCorner is 1, each picture's top-left pixel. Start-up 0 and 0 (black);
// SetKeyColor sets the colour and clears keyFromCorner (LoadTransition and
// LoadBackground set black); SetKeyFromCorner sets keyFromCorner. Screen
// leaves both alone.
extern std::int32_t keyColor;
extern std::int32_t keyFromCorner;

// ---- Image packs ----

// The pack LoadPack and SwapPack read: the program's directory followed by
// the name given to SetPack. Start-up empty (no pack); set by SetPack, left
// empty when that path does not fit.
extern char PackPath[256];

// ---- The clip window of the copies ----

// Left and top inclusive, right and bottom exclusive. Start-up all 0 (nothing
// is drawn); set by SetClipWindow; Screen sets the whole screen.
extern std::int32_t clipLeft, clipTop, clipRight, clipBottom;

// ---- Present: the overlays and the copy to the window ----

// View-scroll mode: while on, key presses move the view, not the game.
// Start-up 0; switched by ToggleBackground; Screen leaves it alone.
extern int backgroundOn;
// Screen transition: level runs while not 0; direction +1 is a closing one.
// Start-up 0 and 0; OpenTransition and CloseTransition start one; Present
// sets both back to 0 when it has run its course.
extern int transitionLevel;
extern int transitionDirection;
// The transition's picture. Start-up 0; set by LoadTransition.
extern int transitionImage;
// The background's scrolled and tiled pictures. Start-up 0; set by
// LoadBackground; Screen sets them back to 0 (no background).
extern int scrollImage;
extern int tileImage;
// The scrolled picture's height. Start-up 0 (no background); set by
// LoadBackground.
extern int scrollLimit;
// The view's top row in the scrolled picture. Start-up 0; LoadBackground sets
// it back to 0; Present moves it by the scroll key.
extern float scrollY;
// The tiles' drift. Start-up 0; Present moves them every frame.
extern float tileOffsetX;
extern float tileOffsetY;
// 1 when Present waits for the vertical blank. Start-up 1; set by SetVBlankWait.
extern int waitVBlank;

// The back surface's part that is shown, and where the frame goes on the
// desktop: the client area, right and bottom exclusive. Start-up empty;
// Screen sets both for the new screen; the window procedure moves
// presentRect with the window.
extern platform::RECT frameRect;
extern platform::RECT presentRect;

// ---- The pixel format and the lookup tables ----

// Channel layout of the back surface. Start-up all 0; written by Screen.
struct PixelFormatInfo {
    std::uint32_t redMask, greenMask, blueMask;
    std::uint32_t redMax, greenMax, blueMax;
    std::uint16_t redShift, greenShift, blueShift;
    std::uint16_t redShift5, greenShift5, blueShift5;
    std::uint32_t halfMask;
    std::uint32_t whiteColor;
};
extern PixelFormatInfo ScreenPixelFormat;

// Lookup tables. Start-up all 0; built by Screen. Only SineTable is built on
// displays other than 16 bits per pixel; the others stay zero there.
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

}  // namespace ymDraw
