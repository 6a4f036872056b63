// The program's entry: single-instance check, window, game, main loop.
#pragma once

// Returns the program's exit status: 0, or 1 when no display could be reached.
int WinMain(void* instance, void* previousInstance, const char* commandLine, int showCommand);

inline constexpr char kWindowTitle[] = "Quorvelミニゲーム集vol.1";
inline constexpr char kWindowClass[] = "DEFAULT";
