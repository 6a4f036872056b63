// Image objects: loading BMP files into the slots of the image object table
// (lib/draw/draw_state.h), blank objects, releasing and the source colour keys.
#pragma once

#include <cstdint>

#include "lib/draw/draw_state.h"
#include "platform/display/surface.h"
#include "platform/files/load_failure.h"

namespace ymDraw {

inline constexpr int kMaxObjectName = 30;

int LoadObject(const char* name, int memoryMode);
int CreateObject(int width, int height, int memoryMode);
int SwapObject(const char* name, int slot, int memoryMode);
void ReleaseObject(int slot);
void SetKeyColor(int color);
void SetKeyFromCorner();
long SetObjectKeyColor(int slot, int color);
long SetObjectKeyFromCorner(int slot);
long CopyColorKey(int destinationSlot, int sourceSlot);

// The surface of a slot, or nullptr for an index outside the table (a
// caller's mistake is then a copy that draws nothing, not a stray read).
inline platform::display::Surface* SurfaceOf(int slot) {
    return slot >= 0 && slot < kObjectSlots ? ImageObjects[slot].surface : nullptr;
}
inline bool ValidSlot(int slot) {
    return slot >= 0 && slot < kObjectSlots;
}

// Empties one slot's record (no surface, empty name, reload mode 2).
void ClearSlot(ImageObject& object);

// Internal operations shared with the image packs.
// First free slot among 4 to 1023, or 0.
int FindFreeSlot();
// Names the slot (taking it), from a file, reload mode 2.
void TakeSlot(ImageObject& object, const char* name);
// Gives the object the load colour key (keyColor, or its top-left pixel).
void ApplyLoadColorKey(ImageObject& object);
// A new blank surface of width × height for the memory mode, with the load
// colour key, into the object (its name untouched). Reports "スプライトを作成
// できません" under `operation` and returns false when it cannot be made.
bool MakeObjectSurface(ImageObject& object, int width, int height, int memoryMode,
                       const char* operation);

// Internal operations shared with screen set-up and the image packs.
// Surface caps for an object memory mode: 2 lets the display place it.
std::uint32_t ObjectCaps(int memoryMode);
// Loads a BMP file into a new surface of its size; nullptr, and the reason in
// `why` when given, when it cannot.
platform::display::Surface* LoadBitmapSurface(const char* path, std::uint16_t* width,
                                              std::uint16_t* height, int memoryMode,
                                              platform::LoadFailure* why = nullptr);
// The surface's pixel value for a 0x00BBGGRR colour (-1: its top-left pixel);
// -1 (all bits) when the surface cannot be locked.
std::uint32_t MatchColor(platform::display::Surface* surface, std::int32_t color);
long SetSurfaceColorKey(platform::display::Surface* surface, std::int32_t color);

}  // namespace ymDraw
