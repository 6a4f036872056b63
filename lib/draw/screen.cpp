// ymDraw::Screen: the display object, the surfaces, the internal image
// objects, the pixel format and tables, and the start of the other modules.
#include "lib/draw/screen.h"

#include <cstdio>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/present.h"
#include "lib/draw/tables.h"
#include "lib/input/joystick.h"
#include "lib/input/keys.h"
#include "lib/input/pointer.h"
#include "lib/sound/midi.h"
#include "lib/sound/sound_device.h"
#include "lib/system/app_state.h"
#include "lib/system/error.h"
#include "lib/system/pacing.h"
#include "lib/text/text.h"
#include "platform/display/display.h"
#include "platform/window.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

constexpr char kOperation[] = "ymDraw::Screen";

struct InternalSlot {
    const char* name;
    const char* failure;
};

// By slot: kBufferSprite, kScreenSprite, kFontSprite, kFontBufferSprite.
constexpr InternalSlot kInternalSlots[kFirstLoadSlot] = {
    {"内部用１", "Bufferスプライトが生成できません"},
    {"内部用２", "Screenスプライトが生成できません"},
    {"内部用３", "Fontスプライトが生成できません"},
    {"内部用４", "Fontバッファスプライトが生成できません"},
};

int Fail(const char* message, long result) {
    return ymSystem::Error(kOperation, message, result);
}

// Step 4's enumeration callback: takes the first device with 3D hardware
// that can texture, releasing every other one.
bool AcceptDevice(int device, void*) {
    if (dd::CreateDisplay(device) != dd::DD_OK) return true;
    dd::Caps hardware, emulation;
    dd::GetCaps(&hardware, &emulation);
    if ((hardware.caps & dd::DDCAPS_3D) != 0 && (hardware.surfaceCaps & dd::DDSCAPS_TEXTURE) != 0) {
        acceleratedDevice = 1;
        return false;
    }
    dd::ReleaseDisplay();
    acceleratedDevice = 0;
    return true;
}

bool CreateInternalSlot(int slot, std::uint32_t caps) {
    ImageObject& object = ImageObjects[slot];
    object.surface = dd::CreateSurface(screenWidth, screenHeight, caps);
    if (object.surface == nullptr) return false;
    SetSurfaceColorKey(object.surface, 0);
    std::snprintf(object.name, sizeof object.name, "%s", kInternalSlots[slot].name);
    object.fromPack = 0;
    object.reloadMode = 2;
    object.colorKey = 0;
    object.width = static_cast<std::uint16_t>(screenWidth);
    object.height = static_cast<std::uint16_t>(screenHeight);
    return true;
}

}  // namespace

int DisplayDepth() {
    return dd::DisplayFormat().bitsPerPixel;
}

void SetBitDepth(int preferred, int second, int third) {
    preferredDepth = preferred;
    secondDepth = second;
    thirdDepth = third;
}

int Screen(int width, int height, int memoryMode) {
    using ymSystem::App;
    // 1. A fresh start: nothing of an earlier display is looked at.
    displayCreated = 0;
    primarySurface = nullptr;
    backSurface = nullptr;
    clipper = nullptr;
    ymSystem::ErrorFlag = 0;

    // 2, 3. Size and clip window.
    if (width == -1) {
        width = App.defaultWidth;
        height = App.defaultHeight;
    }
    screenWidth = width;
    screenHeight = height;
    SetClipWindow(0, 0, width, height);

    // 4, 5. The device.
    acceleratedDevice = 0;
    dd::EnumerateDevices(AcceptDevice, nullptr);
    if (acceleratedDevice == 0) {
        const dd::HRESULT made = dd::CreateDisplay(-1);
        if (made != dd::DD_OK) return Fail("DirectDrawが使用できません", made);
    }
    displayCreated = 1;

    // 6, 7. Memory flag and cooperative level.
    std::uint32_t memoryFlag = (memoryMode == 1 || memoryMode == 3) ? 0 : dd::DDSCAPS_SYSTEMMEMORY;
    const bool fullScreen = App.fullScreen != 0;
    dd::HRESULT result = dd::SetCooperativeLevel(App.window, fullScreen);
    if (result != dd::DD_OK) return Fail("フルスクリーン化できません", result);

    // 8. Display mode, with the fallback depths.
    if (fullScreen) {
        result = dd::SetDisplayMode(width, height, preferredDepth);
        if (result != dd::DD_OK && secondDepth != 0) {
            preferredDepth = secondDepth;
            result = dd::SetDisplayMode(width, height, preferredDepth);
            if (result != dd::DD_OK && thirdDepth != 0) {
                preferredDepth = thirdDepth;
                result = dd::SetDisplayMode(width, height, preferredDepth);
            }
        }
        if (result != dd::DD_OK) return Fail("解像度が変更できません", result);
    } else {
        preferredDepth = DisplayDepth();
    }

    // 9, 10. Primary and back surfaces.
    primarySurface =
        dd::CreatePrimarySurface(memoryFlag | dd::DDSCAPS_PRIMARYSURFACE, width, height);
    if (primarySurface == nullptr) return Fail("表画面が生成できません", dd::DDERR_GENERIC);
    backSurface = dd::CreateSurface(width, height, memoryFlag | dd::DDSCAPS_OFFSCREENPLAIN);
    if (backSurface == nullptr) return Fail("裏画面が生成できません", dd::DDERR_OUTOFMEMORY);

    // 11. In a window, the clipper keeps copies inside the client area.
    if (!fullScreen) {
        clipper = dd::CreateClipper();
        if (clipper == nullptr) return Fail("クリップが生成できません", dd::DDERR_OUTOFMEMORY);
        result = dd::SetClipperWindow(clipper, App.window);
        if (result != dd::DD_OK)
            return Fail("クリップにウィンドウハンドルを設定できません", result);
        result = dd::AttachClipper(primarySurface, clipper);
        if (result != dd::DD_OK) return Fail("表画面をクリップできません", result);
    }

    // 12, 13. The internal image objects.
    if (memoryMode == 3) memoryFlag = dd::DDSCAPS_SYSTEMMEMORY;
    // The font sprites are in system memory whatever the mode.
    for (int slot = kBufferSprite; slot <= kFontBufferSprite; ++slot) {
        const bool fontSprite = slot == kFontSprite || slot == kFontBufferSprite;
        const std::uint32_t caps =
            (fontSprite ? dd::DDSCAPS_SYSTEMMEMORY : memoryFlag) | dd::DDSCAPS_OFFSCREENPLAIN;
        if (!CreateInternalSlot(slot, caps)) {
            return Fail(kInternalSlots[slot].failure, dd::DDERR_OUTOFMEMORY);
        }
    }

    // 14. Who does stretched copies.
    dd::Caps hardware, emulation;
    dd::GetCaps(&hardware, &emulation);
    const std::uint32_t caps = acceleratedDevice == 1 ? hardware.caps : emulation.caps;
    stretchSupported = (caps & dd::DDCAPS_BLTSTRETCH) != 0 ? 1 : 0;

    // 15. Channel layout of the back surface. A palette display has no
    // channel masks; it is refused here instead of searching for a set bit.
    const dd::PixelFormat& format = backSurface->format;
    if (!AnalysePixelFormat(format.redMask, format.greenMask, format.blueMask,
                            &ScreenPixelFormat)) {
        return Fail("ピクセル情報が取得できません", dd::DDERR_GENERIC);
    }

    // 16, 17. Lookup tables.
    FillSineTable();
    if (DisplayDepth() == 16) FillSixteenBitTables();

    // 18. The loadable slots start empty.
    for (int slot = kFirstLoadSlot; slot < kObjectSlots; ++slot) ClearSlot(ImageObjects[slot]);

    // 19. Present state.
    ResetPresentState(width, height, App.clientOriginX, App.clientOriginY);

    // 20. The sound device (a machine without one runs silent) and the
    // sound object table.
    ymSound::Init();
    ymSound::ResetObjects();

    // 21. The music state.
    ymSound::InitMidi();

    // 22. Frame pacing and input.
    ymSystem::ResetWaitSlots();
    ymSystem::ResumeInput();
    ymSystem::SetAltMode(0);
    if (fullScreen) ymSystem::ClipCursorWindow();

    // 23. The font list and the joystick.
    InitFonts();
    ymSystem::InitJoystick();

    return 1;
}

}  // namespace ymDraw
