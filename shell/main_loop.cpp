#include "shell/main_loop.h"

#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"
#include "lib/effects/wipes.h"
#include "lib/system/app_state.h"
#include "lib/system/pacing.h"
#include "platform/clock.h"
#include "platform/window.h"

using ymSystem::App;
using ymSystem::Input;

SceneFunction SceneTable[kSceneSlots] = {};

namespace {

void RunScene() {
    if (ymDraw::transitionDirection == 1) {
        // A closing transition runs instead of the scene, one step per frame.
        ymDraw::Present();
        // Not a GoTo: the previous scene stays, so sceneChanged is set only
        // when the pending scene is another one.
        if (ymDraw::transitionDirection == 0) Scene = App.pendingScene;
        return;
    }
    if (Scene >= 1 && Scene < kSceneSlots && SceneTable[Scene] != nullptr) SceneTable[Scene]();
}

void KeepSceneBookkeeping() {
    if (Scene != App.previousScene) {
        App.sceneChanged = 1;
        // A wipe does not carry over into the next scene: its window comes back.
        ymDraw::AbandonWipe();
    } else {
        App.sceneChanged = 0;
    }
    App.previousScene = Scene;
}

void Blink() {
    const std::uint32_t now = platform::GetTickCount32();
    if (now >= App.blinkDeadline) {
        App.blink = App.blink == 0 ? 1 : 0;
        App.blinkDeadline = now + (App.blink == 1 ? 1000 : 200);
    }
}

// The system cursor is hidden over the client area, where the game draws its
// own pointer, and shown everywhere else. The client area is the size
// chosen at start-up, not the screen's.
void UpdateCursorVisibility() {
    if (App.fullScreen != 0 || App.modalMessage != 0) return;
    const platform::POINT p = platform::GetCursorPos();
    const bool inside = p.x >= App.clientOriginX && p.x < App.clientOriginX + App.defaultWidth &&
                        p.y >= App.clientOriginY && p.y < App.clientOriginY + App.defaultHeight;
    if (inside && App.cursorShown != 0) {
        platform::ShowCursor(false);
        App.cursorShown = 0;
    } else if (!inside && App.cursorShown == 0) {
        platform::ShowCursor(true);
        App.cursorShown = 1;
    }
}

}  // namespace

void RunFrame() {
    ymSystem::UpdateFrameTime();
    Input.mouseDx = Input.mouseX - Input.previousMouseX;
    Input.mouseDy = Input.mouseY - Input.previousMouseY;
    if (App.previousScene == 0 && Scene != 0) {
        App.sceneChanged = 1;
        App.previousScene = Scene;
    }
    RunScene();
    KeepSceneBookkeeping();
    Blink();
    Input.previousMouseX = Input.mouseX;
    Input.previousMouseY = Input.mouseY;
    Input.leftClick = 0;
    Input.rightClick = 0;
    Input.leftDoubleClick = 0;
    Input.rightDoubleClick = 0;
    UpdateCursorVisibility();
}

void MainLoop() {
    for (;;) {
        platform::MSG message;
        if (platform::PeekMessage(&message)) {
            if (message.message == platform::WM_QUIT) return;
            platform::DispatchMessage(&message);
            continue;
        }
        if (App.active == 1) {
            RunFrame();
        } else {
            platform::WaitMessage();
        }
    }
}
