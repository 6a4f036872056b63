// What the headless host recorded, for tests that run the program in-process.
#pragma once

#include <string>
#include <vector>

namespace platform::headless {

// Every message box shown so far, as the line written to standard error.
const std::vector<std::string>& MessageBoxLines();
int BeepCount();
// How often another copy raised this window.
int RaiseCount();

}  // namespace platform::headless
