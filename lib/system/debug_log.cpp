#include <cstdarg>
#include <cstdio>

#include "lib/system/error.h"

namespace ymSystem {

int DebugLog(const char* format, ...) {
    // Opened and closed for every line, so the lines survive a crash.
    std::FILE* file = std::fopen("DEBUG.TXT", "a");
    if (file == nullptr) return 0;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputs("\n", file);
    return std::fclose(file);
}

}  // namespace ymSystem
