// The main loop and the frame it runs.
#pragma once

#include "shell/program.h"

// Handles one message per pass; runs a frame when the queue is empty and the
// program is active; sleeps otherwise. Returns when the quit message arrives.
void MainLoop();

// The function of each Scene number; 0 and unused numbers run nothing.
// Filled from the program's description by UseProgram; tests may set
// entries directly.
extern SceneFunction SceneTable[kSceneSlots];

// One frame: frame time, scene step, bookkeeping, blink, one-frame flags and
// cursor visibility.
void RunFrame();
