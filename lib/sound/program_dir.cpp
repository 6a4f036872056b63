// Joining the program's directory and a file name without overrunning the
// caller's path buffer.
#include "lib/sound/program_dir.h"

#include <cstring>

#include "lib/system/paths.h"

namespace ymSound {

bool ProgramPath(char* path, std::size_t size, const char* name) {
    if (size == 0) return false;
    path[0] = '\0';
    const char* directory = ymSystem::GetPath(0);
    if (directory == nullptr || directory[0] == '\0' || name == nullptr) return false;
    const std::size_t dirLength = std::strlen(directory);
    const std::size_t nameLength = std::strlen(name);
    // A path that doesn't fit is refused rather than cut: a cut path could
    // name another file.
    if (dirLength + nameLength + 1 > size) return false;
    std::memcpy(path, directory, dirLength);
    std::memcpy(path + dirLength, name, nameLength + 1);
    return true;
}

}  // namespace ymSound
