/*
 * Runs the program set by UseProgram: a single-instance check, then WindowProc registered as the
 * class procedure, a window centred on the desktop around the described client size, the loader,
 * and MainLoop until the quit message. Title, client size and loader all come from CurrentProgram,
 * so the description must be set before WinMain is called.
 */
#include "shell/win_main.h"

#include <cstdio>
#include <cstdlib>

#include "lib/system/app_state.h"
#include "lib/system/bounded_text.h"
#include "lib/system/instance.h"
#include "lib/system/pacing.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell/window_proc.h"

using namespace platform;
using ymSystem::App;

int WinMain(void* instance, void*, const char* commandLine, int showCommand) {
    const ProgramDescription& program = CurrentProgram();
    if (program.init == nullptr) return 2;  // RunProgram was bypassed: nothing to run
    char title[ymSystem::kTextBufferSize];
    ymSystem::CopyBounded(title, sizeof title, program.title);
    ymSystem::InitState();
    // A zero from CheckMutex ends the run with status 0 before any window exists.
    if (ymSystem::CheckMutex(title) == 0) return 0;
    // The command line is kept for whoever asks; a longer one is cut.
    ymSystem::CopyBounded(App.commandLine, sizeof App.commandLine, commandLine);

    RegisterWindowClass(kWindowClass, WindowProc, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
    App.fullScreen = 0;
    App.defaultWidth = program.clientWidth;
    App.defaultHeight = program.clientHeight;
    App.cursorClipFlag = 0;

    // Every frame metric is 0 here, so width and height equal the client size; a 400×400 client on
    // a 1920×1080 desktop gives x = 760, y = 340.
    const int width = GetSystemMetrics(SM_CXBORDER) + program.clientWidth +
                      GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXDLGFRAME);
    const int height = GetSystemMetrics(SM_CYCAPTION) + program.clientHeight +
                       GetSystemMetrics(SM_CYEDGE) + GetSystemMetrics(SM_CYBORDER) +
                       GetSystemMetrics(SM_CYDLGFRAME);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    App.window = CreateMainWindow(kWindowClass, title, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x,
                                  y, width, height);
    if (App.window == nullptr) {
        if (LastCreateFoundNoDisplay()) {
            // Failing quietly here would look like success to whoever started us.
            std::fprintf(stderr,
                         "%s: no display could be reached (is DISPLAY set?); "
                         "run with YM_HOST=headless to play without one\n",
                         ProgramName());
            return 1;
        }
        // A refused class name or a host failure with a display reachable also ends with status 0.
        return 0;
    }
    ShowWindow(App.window, showCommand);
    UpdateWindow(App.window);
    SetWindowTopmost(App.window);

    App.instance = instance;
    std::srand(static_cast<unsigned>(GetCalendarTime()));
    ymSystem::EnableIme(0);
    program.init();
    // The first frame's timing starts after the loader rather than including it.
    ymSystem::ResetFrameTime();
    MainLoop();
    return 0;
}
