// Where the program lives, and the directory that stands for the system
// directory (where the save-root pointer file is looked for).
#pragma once

#include <cstddef>

namespace platform {

// Writes the program's full file name (from /proc/self/exe) into buffer,
// cut to size - 1 bytes and NUL-terminated. Returns its length, 0 on failure.
std::size_t GetProgramFileName(char* buffer, std::size_t size);

// For tools built on the library (ympack): names the file that stands for
// the program from now on, so that the library's program directory (where
// it opens every file) is a directory of the tool's choosing. nullptr goes
// back to the real program file.
void SetProgramFileName(const char* path);

// Writes the system directory without a trailing '/': YM_SYSTEM_DIR when
// set (tests), else $XDG_CONFIG_HOME, else $HOME/.config, else "/etc".
// Returns its length.
std::size_t GetSystemDirectory(char* buffer, std::size_t size);

}  // namespace platform
