// The program's entry: single-instance check, window, the program's loader
// (CurrentProgram), main loop.
#pragma once

// Returns the program's exit status: 0, 1 when no display could be reached,
// or 2 when no program description was given (RunProgram sets one).
int WinMain(void* instance, void* previousInstance, const char* commandLine, int showCommand);

inline constexpr char kWindowClass[] = "DEFAULT";
