// The program's directory, read once from /proc/self/exe.
#include "lib/sound/program_dir.h"

#include <unistd.h>

#include <climits>
#include <cstring>

namespace ymSound {
namespace {

const char* Directory() {
    static char directory[PATH_MAX + 1] = {};
    static bool found = [] {
        const ssize_t n = readlink("/proc/self/exe", directory, PATH_MAX);
        if (n <= 0) return false;
        directory[n] = '\0';
        char* slash = std::strrchr(directory, '/');
        if (slash == nullptr) return false;
        slash[1] = '\0';  // keep the separator: names are appended directly
        return true;
    }();
    return found ? directory : nullptr;
}

}  // namespace

bool ProgramPath(char* path, std::size_t size, const char* name) {
    if (size == 0) return false;
    path[0] = '\0';
    const char* directory = Directory();
    if (directory == nullptr || name == nullptr) return false;
    const std::size_t dirLength = std::strlen(directory);
    const std::size_t nameLength = std::strlen(name);
    if (dirLength + nameLength + 1 > size) return false;
    std::memcpy(path, directory, dirLength);
    std::memcpy(path + dirLength, name, nameLength + 1);
    return true;
}

}  // namespace ymSound
