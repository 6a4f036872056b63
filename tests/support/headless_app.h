// Running the program's real code in the headless host from a test: in this
// process (each test runs in its own process, so the globals start fresh), or
// as the built executable in a child process.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"
#include "support/temp_dir.h"

namespace test {

// Writes an input script and points YM_INPUT_SCRIPT at it (before the window
// opens).
void UseInputScript(const std::string& lines);

// What WinMain does before loading a program: start-up state, the program's
// description (its scenes fill SceneTable), window class and the window
// (which becomes active). Pending messages are handled. The loader is left
// to the test. The game's description unless another is given.
void OpenWindow(const ProgramDescription& program);
void OpenWindow();

// Handles every waiting message through the window procedure. Returns false
// once the quit message has been taken.
bool HandleMessages();

// Runs frames as the main loop would until `frames` frames have run or the
// quit message arrives; returns the number of frames run.
int RunFrames(int frames);

// Message boxes shown so far, one line each ("messagebox: CAPTION | TEXT", UTF-8).
const std::vector<std::string>& MessageBoxes();

// A code page 932 string as UTF-8, for comparing with box lines.
std::string Utf8(const char* cp932);

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
    long peakRssKb = 0;  // the program's largest resident memory
};

// A run still going after kRunSecondsLimit is stopped by SIGALRM (exit code
// 128 + 14).
inline constexpr unsigned kRunSecondsLimit = 120;
// Runs the built program build/bin/NAME headless with the given script, extra
// environment ("NAME=value" entries; a bare "NAME" removes the variable) and
// arguments; waits for it to end.
RunResult RunProgramBinary(const std::string& name, const std::string& script,
                           const std::vector<std::string>& environment = {},
                           const std::vector<std::string>& arguments = {});
// The same for the game, build/bin/quorvel.
RunResult RunQuorvel(const std::string& script, const std::vector<std::string>& environment = {});

}  // namespace test
