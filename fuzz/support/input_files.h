// Fuzz inputs as files, for the parsers that read from a path: the library
// opens its files by name, and the harness must go through that same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Puts the input into an anonymous in-memory file and returns a path that
// opens it (/proc/self/fd/N). The same file is reused for every input.
const char* InputAsFile(const std::uint8_t* data, std::size_t size);

// A directory of this process's own, in memory (/dev/shm when there is one),
// removed when the process ends.
const std::string& ScratchDirectory();

// Writes `size` bytes to `path`, replacing the file; stops the harness when
// it cannot, since every later input would test nothing.
void WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// Stops the run as a finding: a property the harness checks did not hold.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz
