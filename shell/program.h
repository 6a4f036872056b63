// What a program built on the shell gives it: the window's title and client
// size, the loader that runs once the window is open, and its scene
// functions by Scene number. A program's main() hands one description to
// RunProgram; everything else (window, window procedure, main loop, frame
// bookkeeping) is the shell's.
#pragma once

// One screen of a program: draws, reads input, ends with ymDraw::Present and
// sets Scene to move on.
using SceneFunction = void (*)();

// Scene numbers the main loop can run: 1 to kSceneSlots - 1.
inline constexpr int kSceneSlots = 64;

struct ProgramDescription {
    const char* title;  // window title and single-instance lock name, code page 932
    int clientWidth;    // the window's client area, in pixels
    int clientHeight;
    // Runs once the window is open: ymDraw::Screen, the loads, the first Scene.
    void (*init)();
    // By Scene number from 0: entry 0 and null entries run nothing.
    const SceneFunction* scenes;
    int sceneCount;  // entries in `scenes`, at most kSceneSlots
};

// The program the shell runs: its scenes fill the main loop's SceneTable.
// Returns false (and changes nothing) for a description the shell cannot
// run: no title or loader, a client size outside 1..4096, or more scenes
// than kSceneSlots.
bool UseProgram(const ProgramDescription& program);
// The description in use; the shell's WinMain reads it.
const ProgramDescription& CurrentProgram();
// The name the program was started by (the last part of argv[0]), for the
// shell's own messages on standard error; "program" before RunProgram.
const char* ProgramName();

// The whole program: checks the YM_* settings, takes the description,
// joins the arguments into the command line and runs WinMain. Returns the
// exit status for main(): 0, 1 when no display could be reached, 2 for a
// bad setting or a description the shell cannot run.
int RunProgram(const ProgramDescription& program, int argc, char** argv);
