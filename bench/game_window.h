// What the benchmarks that run the game's own code share: the headless
// window the game opens, and undoing a start-up so it can be made again.
#pragma once

#include <cstdlib>

#include "game/game_state.h"
#include "game/scenes.h"
#include "lib/draw/screen.h"
#include "lib/sound/sound_device.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"
#include "platform/window.h"
#include "shell/win_main.h"
#include "shell/window_proc.h"

namespace bench {

// The game's window on the headless host, opened once per process.
inline void OpenGameWindow() {
    static bool open = false;
    if (open) return;
    open = true;
    setenv("YM_HOST", "headless", 1);
    ymSystem::InitState();
    platform::RegisterWindowClass(kWindowClass, WindowProc, platform::CS_DBLCLKS);
    ymSystem::App.defaultWidth = kClientSize;
    ymSystem::App.defaultHeight = kClientSize;
    ymSystem::App.fullScreen = 0;
    ymSystem::App.window =
        platform::CreateMainWindow(kWindowClass, kWindowTitle, 0, 0, 0, kClientSize, kClientSize);
}

// Frees what ymDraw::Screen (and GameInit after it) made: fonts, sound,
// every image object and the display.
inline void ReleaseLibrary() {
    ymDraw::ReleaseFonts();
    ymSound::Release();
    ymDraw::Release();
}

}  // namespace bench
