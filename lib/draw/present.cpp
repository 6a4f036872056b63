// ymDraw::Present and the transition and background overlays it lays over
// the frame before showing it.
#include "lib/draw/present.h"

#include <cmath>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/system/app_state.h"
#include "platform/display/blit.h"
#include "platform/display/display.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

// Ten 64 × 48 tiles across and ten down make 640 × 480.
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 48;

void DrawTransition() {
    // Levels 1 to 10 pick one of ten 64-pixel frames side by side in the transition image: level 3
    // reads source columns 128 to 192.
    const int frame = (transitionLevel - 1) * kTileWidth;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            Draw(i * kTileWidth, j * kTileHeight, transitionImage, frame, 0, frame + kTileWidth,
                 kTileHeight);
        }
    }
    // One step past either end sets level and direction to 0, and Present stops drawing the
    // transition.
    transitionLevel += transitionDirection;
    if ((transitionDirection == -1 && transitionLevel < 1) ||
        (transitionDirection == 1 && transitionLevel > 10)) {
        transitionLevel = 0;
        transitionDirection = 0;
    }
}

void DrawBackground() {
    const float frameTime = ymSystem::FrameTime;
    // Eleven tiles each way, because after wrapping the offset lies in (-64, 0] and ten would
    // leave a strip uncovered at the right and bottom.
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            Draw(i * kTileWidth + static_cast<int>(tileOffsetX),
                 j * kTileHeight + static_cast<int>(tileOffsetY), tileImage, 0, 0, kTileWidth,
                 kTileHeight);
        }
    }
    tileOffsetX -= frameTime * 10;
    tileOffsetY -= frameTime * 10;
    if (tileOffsetX <= -kTileWidth) tileOffsetX += kTileWidth;
    if (tileOffsetY <= -kTileHeight) tileOffsetY += kTileHeight;

    const int top = static_cast<int>(scrollY);
    Draw(clipLeft, clipTop, scrollImage, 0, top, clipRight - clipLeft, top + clipBottom - clipTop);
    // Up and down scroll slowly, left and right fast.
    switch (ymSystem::Input.scrollKey) {
        case platform::VK_UP:
            scrollY -= frameTime * 100;
            break;
        case platform::VK_LEFT:
            scrollY -= frameTime * 300;
            break;
        case platform::VK_DOWN:
            scrollY += frameTime * 100;
            break;
        case platform::VK_RIGHT:
            scrollY += frameTime * 300;
            break;
        default:
            break;
    }
    // scrollY stays between 0 and the limit minus the clip height: a limit of 1000 with a 480-row
    // clip window stops at 520.
    if (scrollY < 0) scrollY = 0;
    const float lowest = static_cast<float>(scrollLimit - (clipBottom - clipTop));
    if (scrollY > lowest) scrollY = lowest;
}

}  // namespace

// Screen set-up clears the loadable slots, so both images are forgotten here and the next
// LoadBackground loads new objects instead of swapping.
void ResetPresentState(int width, int height, int clientLeft, int clientTop) {
    scrollImage = 0;
    tileImage = 0;
    frameRect = platform::RECT{0, 0, width, height};
    presentRect = platform::RECT{clientLeft, clientTop, clientLeft + width, clientTop + height};
}

void Present() {
    // Overlays go onto the back surface before the copy, so they show in this frame.
    if (transitionLevel != 0) DrawTransition();
    if (backgroundOn != 0) DrawBackground();
    if (waitVBlank != 0) dd::WaitForVerticalBlank();
    // Before set-up there is no surface to show; the wait still paces.
    if (primarySurface == nullptr || backSurface == nullptr) return;
    const dd::HRESULT result =
        dd::Blt(primarySurface, &presentRect, backSurface, &frameRect, dd::DDBLT_WAIT, 0);
    // The lost frame is not copied again; the next frame draws it anew.
    if (result == dd::DDERR_SURFACELOST) Restore();
}

void OpenTransition() {
    transitionLevel = 10;
    transitionDirection = -1;
}

void CloseTransition() {
    transitionLevel = 1;
    transitionDirection = 1;
}

int LoadTransition(const char* name) {
    // Key colour 0 makes black transparent, and it stays the load key for later loads.
    SetKeyColor(0);
    transitionImage = LoadObject(name, 2);
    return transitionImage;
}

int LoadBackground(const char* scrollName, const char* tileName, int limit) {
    SetKeyColor(0);
    // A later call reloads into the same two slots, keeping their indices; the tile slot is taken
    // to be loaded whenever the scroll slot is.
    if (scrollImage != 0) {
        SwapObject(scrollName, scrollImage, 2);
        SwapObject(tileName, tileImage, 2);
    } else {
        scrollImage = LoadObject(scrollName, 2);
        tileImage = LoadObject(tileName, 2);
    }
    scrollY = 0;
    scrollLimit = limit;
    return limit;
}

void ToggleBackground() {
    // Turning on needs a nonzero scroll limit, so it cannot start before LoadBackground.
    if (backgroundOn != 0) {
        backgroundOn = 0;
    } else if (scrollLimit != 0) {
        backgroundOn = 1;
    }
}

void SetVBlankWait(int flag) {
    waitVBlank = flag;
}

}  // namespace ymDraw
