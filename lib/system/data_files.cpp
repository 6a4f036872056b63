// Data files of one decimal integer, in the program's or the save directory.
#include <cstdio>
#include <cstring>

#include "lib/system/bounded_text.h"
#include "lib/system/paths.h"

namespace ymSystem {
namespace {

// The 256-byte path of a data file; false when the name does not fit (a
// cut name would be another file).
bool DataPath(const char* name, char (&buffer)[256]) {
    CopyBounded(buffer, sizeof buffer, GetPath(1));
    const std::size_t before = std::strlen(buffer);
    AppendBounded(buffer, sizeof buffer, name);
    return std::strlen(buffer) - before == std::strlen(name);
}

}  // namespace

void WriteValue(const char* name, int value) {
    char path[256];
    if (name == nullptr || !DataPath(name, path)) return;
    std::FILE* f = std::fopen(path, "w");
    if (f == nullptr) return;
    std::fprintf(f, "%d", value);
    std::fclose(f);
}

// A file that is missing or holds no number reads as 0: callers get a
// defined value instead of whatever was in the result before.
int ReadValue(const char* name) {
    char path[256];
    int mode = 0;
    if (name == nullptr || !DataPath(name, path)) return mode;
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr) return mode;
    if (std::fscanf(f, "%d", &mode) != 1) mode = 0;
    std::fclose(f);
    return mode;
}

void WriteData(const char* name, int value) {
    WriteValue(name, value);
}

int ReadData(const char* name) {
    return ReadValue(name);
}

}  // namespace ymSystem
