// The image object table: loading BMP files into slots, blank objects,
// reloading in place, releasing, and the load colour key.
#include "lib/draw/objects.h"

#include <cstdio>
#include <cstring>

#include "lib/system/bounded_text.h"
#include "lib/system/error.h"
#include "lib/system/paths.h"
#include "platform/files/load_failure.h"
#include "platform/gdi/bitmap.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

using ymSystem::CopyBounded;

constexpr char kTooLong[] = "ファイル名またはリソース名が長すぎます";
constexpr char kTooMany[] = "オブジェクト数が多過ぎます";
constexpr char kUnreadable[] = "BMPファイルを読み込めません";

// Loads the file behind `name` (in the program's directory) into the slot.
// The box the caller shows has one text for every failure, so the file and
// the reason are named on standard error first.
bool LoadIntoSlot(ImageObject& object, const char* name, int memoryMode, const char* operation) {
    char path[256];
    if (!ymSystem::ProgramFilePath(path, sizeof path, name)) {
        platform::ReportLoadFailure(operation, name, platform::LoadFailure::kPathTooLong);
        return false;
    }
    platform::LoadFailure why = platform::LoadFailure::kNone;
    object.surface = LoadBitmapSurface(path, &object.width, &object.height, memoryMode, &why);
    // There are no module resources to fall back on here: a file that cannot
    // be loaded is the end of it.
    if (object.surface == nullptr) {
        platform::ReportLoadFailure(operation, path, why);
        return false;
    }
    ApplyLoadColorKey(object);
    return true;
}

}  // namespace

int FindFreeSlot() {
    for (int slot = kFirstLoadSlot; slot < kObjectSlots; ++slot) {
        if (ImageObjects[slot].name[0] == '\0') return slot;
    }
    return 0;
}

void TakeSlot(ImageObject& object, const char* name) {
    CopyBounded(object.name, sizeof object.name, name);
    object.fromPack = 0;
    object.reloadMode = 2;
}

void ApplyLoadColorKey(ImageObject& object) {
    if (keyFromCorner != 0) {
        SetSurfaceColorKey(object.surface, -1);
        object.colorKey = -1;
    } else {
        SetSurfaceColorKey(object.surface, keyColor);
        object.colorKey = keyColor;
    }
}

bool MakeObjectSurface(ImageObject& object, int width, int height, int memoryMode,
                       const char* operation) {
    // The record keeps 16-bit sizes; larger surfaces are refused by the display.
    object.width = static_cast<std::uint16_t>(width);
    object.height = static_cast<std::uint16_t>(height);
    object.surface = dd::CreateSurface(width, height, ObjectCaps(memoryMode));
    if (object.surface == nullptr) {
        ymSystem::Error(operation, "スプライトを作成できません", dd::DDERR_OUTOFMEMORY);
        return false;
    }
    ApplyLoadColorKey(object);
    return true;
}

void ClearSlot(ImageObject& object) {
    object.surface = nullptr;
    object.name[0] = '\0';
    object.fromPack = 0;
    object.reloadMode = 2;
    object.colorKey = 0;
    object.width = 0;
    object.height = 0;
}

std::uint32_t ObjectCaps(int memoryMode) {
    return memoryMode == 2 ? dd::DDSCAPS_OFFSCREENPLAIN
                           : (dd::DDSCAPS_SYSTEMMEMORY | dd::DDSCAPS_OFFSCREENPLAIN);
}

dd::Surface* LoadBitmapSurface(const char* path, std::uint16_t* width, std::uint16_t* height,
                               int memoryMode, platform::LoadFailure* why) {
    platform::LoadFailure ignored;
    if (why == nullptr) why = &ignored;
    platform::gdi::Bitmap* bitmap = platform::gdi::LoadBitmapFile(path, why);
    if (bitmap == nullptr) return nullptr;
    *width = static_cast<std::uint16_t>(bitmap->width);
    *height = static_cast<std::uint16_t>(bitmap->height);
    dd::Surface* surface = dd::CreateSurface(bitmap->width, bitmap->height, ObjectCaps(memoryMode));
    if (surface != nullptr) {
        platform::gdi::CopyBitmapToSurface(surface, *bitmap, 0, 0, 0, 0);
    } else {
        *why = platform::LoadFailure::kTooLarge;  // no memory for its surface
    }
    platform::gdi::DeleteBitmap(bitmap);
    return surface;
}

int LoadObject(const char* name, int memoryMode) {
    constexpr char kOperation[] = "ymDraw::LoadObject";
    if (name == nullptr || std::strlen(name) > kMaxObjectName) {
        return ymSystem::Error(kOperation, kTooLong, 0);
    }
    const int slot = FindFreeSlot();
    if (slot == 0) return ymSystem::Error(kOperation, kTooMany, 0);
    ImageObject& object = ImageObjects[slot];
    TakeSlot(object, name);
    // On failure the slot keeps its name and no surface: it stays taken.
    if (!LoadIntoSlot(object, name, memoryMode, kOperation)) {
        return ymSystem::Error(kOperation, kUnreadable, 0);
    }
    return slot;
}

int CreateObject(int width, int height, int memoryMode) {
    constexpr char kOperation[] = "ymDraw::CreateObject";
    const int slot = FindFreeSlot();
    if (slot == 0) return ymSystem::Error(kOperation, kTooMany, 0);
    ImageObject& object = ImageObjects[slot];
    TakeSlot(object, "*");
    // On failure the slot keeps its name and no surface: it stays taken.
    return MakeObjectSurface(object, width, height, memoryMode, kOperation) ? slot : 0;
}

int SwapObject(const char* name, int slot, int memoryMode) {
    constexpr char kOperation[] = "ymDraw::SwapObject";
    if (name == nullptr || std::strlen(name) > kMaxObjectName) {
        return ymSystem::Error(kOperation, kTooLong, 0);
    }
    if (!ValidSlot(slot)) return ymSystem::Error(kOperation, kUnreadable, dd::DDERR_INVALIDPARAMS);
    ImageObject& object = ImageObjects[slot];
    if (object.surface != nullptr) {
        dd::ReleaseSurface(object.surface);
        // Forgotten at once: a failed reload must not leave a freed surface
        // in the slot for the next draw to use.
        object.surface = nullptr;
    }
    TakeSlot(object, name);
    if (!LoadIntoSlot(object, name, memoryMode, kOperation)) {
        return ymSystem::Error(kOperation, kUnreadable, 0);
    }
    return 1;
}

void ReleaseObject(int slot) {
    if (!ValidSlot(slot)) return;
    ImageObject& object = ImageObjects[slot];
    if (object.surface == nullptr) return;
    dd::ReleaseSurface(object.surface);
    object.surface = nullptr;
    object.name[0] = '\0';
    object.colorKey = 0;
    object.width = 0;
    object.height = 0;
}

void SetKeyColor(int color) {
    keyColor = color;
    keyFromCorner = 0;
}

void SetKeyFromCorner() {
    keyFromCorner = 1;
}

long SetObjectKeyColor(int slot, int color) {
    if (!ValidSlot(slot)) return dd::DDERR_INVALIDPARAMS;
    ImageObjects[slot].colorKey = color;
    return SetSurfaceColorKey(ImageObjects[slot].surface, color);
}

long SetObjectKeyFromCorner(int slot) {
    return SetObjectKeyColor(slot, -1);
}

long CopyColorKey(int destinationSlot, int sourceSlot) {
    std::uint32_t key = 0;
    const dd::HRESULT read = dd::GetColorKey(SurfaceOf(sourceSlot), &key);
    if (read != dd::DD_OK) return read;
    return dd::SetColorKey(SurfaceOf(destinationSlot), key);
}

std::uint32_t MatchColor(dd::Surface* surface, std::int32_t color) {
    std::uint32_t saved = 0;
    if (color != -1) {
        saved = platform::gdi::GetPixel(surface, 0, 0);
        platform::gdi::SetPixel(surface, 0, 0, static_cast<std::uint32_t>(color));
    }
    std::uint32_t value = 0xFFFFFFFFu;
    std::uint8_t* first = nullptr;
    int pitch = 0;
    dd::HRESULT locked;
    while ((locked = dd::Lock(surface, &first, &pitch)) == dd::DDERR_WASSTILLDRAWING) {
    }
    if (locked == dd::DD_OK) {
        value = dd::LoadPixel(first, surface->format.bytesPerPixel);
        dd::Unlock(surface);
    }
    if (color != -1) platform::gdi::SetPixel(surface, 0, 0, saved);
    return value;
}

long SetSurfaceColorKey(dd::Surface* surface, std::int32_t color) {
    const std::uint32_t key = MatchColor(surface, color);
    return dd::SetColorKey(surface, key);
}

}  // namespace ymDraw
