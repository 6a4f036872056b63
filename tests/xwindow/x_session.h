// Pieces of the real-window tests: an Xvfb server of our own, child
// processes that end with the test, commands whose output we read, and the
// screen read back with Xlib.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/pictures.h"

namespace xtest {

// <chrono> cannot be built with the code page 932 literal encoding; plain
// sleeps in milliseconds do.
void SleepMs(int ms);

// Runs a command and returns what it printed (trimmed), or "" on failure.
std::string Output(const std::string& command);

// A child process, stopped (SIGTERM) and waited for when the test ends.
struct Child {
    pid_t pid = -1;
    void Stop();
    ~Child() { Stop(); }
};

// Starts Xvfb with one screen of `screen` ("1024x768x24") on a display
// number it picks itself; returns ":N" or "".
std::string StartXvfb(Child* server, const std::string& screen = "1024x768x24");

// Starts the built program build/bin/NAME with the SDL host on `display`,
// with extra environment ("NAME=value") and arguments.
void StartProgram(Child* program, const std::string& display, const std::string& name,
                  const std::vector<std::string>& environment = {},
                  const std::vector<std::string>& arguments = {});

// The desktop position of a window's client area and its size, read with
// Xlib; false when the display or the window cannot be read.
bool WindowArea(const std::string& display, const std::string& window, int* left, int* top,
                int* width, int* height);

// The w × h pixels at (left, top) of the screen, colours 0xRRGGBB; 0 x 0
// when they cannot be read.
test::Picture Capture(const std::string& display, int left, int top, int w, int h);

}  // namespace xtest
