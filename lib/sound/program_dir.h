// Files the sound module opens: the program's directory followed by a name.
#pragma once

#include <cstddef>

namespace ymSound {

// Writes the program's directory (ymSystem::GetPath) followed by `name` into
// `path` of `size` bytes. Returns false, with an empty path, when the two
// don't fit or the directory can't be found.
bool ProgramPath(char* path, std::size_t size, const char* name);

}  // namespace ymSound
