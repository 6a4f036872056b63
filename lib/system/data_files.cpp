// Data files of one decimal integer, in the program's or the save directory.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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
// defined value instead of whatever was in the result before. The number is
// read from the file's first bytes, blanks before it skipped, as "%d" reads
// it; one outside the range of an int was not written by WriteValue and
// reads as 0 too, where "%d" would be undefined.
int ReadValue(const char* name) {
    char path[256];
    if (name == nullptr || !DataPath(name, path)) return 0;
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr) return 0;
    char text[64];
    const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = '\0';
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

void WriteData(const char* name, int value) {
    WriteValue(name, value);
}

int ReadData(const char* name) {
    return ReadValue(name);
}

}  // namespace ymSystem
