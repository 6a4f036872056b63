// The program's file name and the system directory, from the OS.
#include "platform/files/program_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/settings.h"

namespace platform {
namespace {

char gStandIn[4096] = {};

}  // namespace

void SetProgramFileName(const char* path) {
    std::snprintf(gStandIn, sizeof gStandIn, "%s", path != nullptr ? path : "");
}

std::size_t GetProgramFileName(char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return 0;
    buffer[0] = '\0';
    if (gStandIn[0] != '\0') {
        std::snprintf(buffer, size, "%s", gStandIn);
        return std::strlen(buffer);
    }
    // readlink does not terminate, and a name that fills the buffer may have
    // been cut: it is kept cut, as a fixed buffer would keep it.
    const ssize_t n = readlink("/proc/self/exe", buffer, size - 1);
    if (n <= 0) return 0;
    buffer[n] = '\0';
    return static_cast<std::size_t>(n);
}

std::size_t GetSystemDirectory(char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return 0;
    const char* dir = settings::Text(settings::Id::SystemDir);
    const char* suffix = "";
    if (*dir == '\0') dir = std::getenv("XDG_CONFIG_HOME");
    if (dir == nullptr || *dir == '\0') {
        dir = std::getenv("HOME");
        suffix = "/.config";
    }
    if (dir == nullptr || *dir == '\0') {
        dir = "/etc";
        suffix = "";
    }
    std::snprintf(buffer, size, "%s%s", dir, suffix);
    std::size_t n = std::strlen(buffer);
    while (n > 1 && buffer[n - 1] == '/') buffer[--n] = '\0';
    return n;
}

}  // namespace platform
