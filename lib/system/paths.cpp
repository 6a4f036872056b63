// The program directory and the save root (GetPath, SetSaveRoot).
#include "lib/system/paths.h"

#include <cstdio>
#include <cstring>

#include "lib/system/bounded_text.h"
#include "platform/files/program_file.h"

namespace ymSystem {
namespace {

char gPath[256] = {};
char gDirectoryName[128] = {};
char gSaveRoot[256] = {};

}  // namespace

char* GetPath(int data) {
    platform::GetProgramFileName(gPath, sizeof gPath);
    // Cut back to the last separator, which stays.
    std::size_t n = std::strlen(gPath);
    while (n > 0 && gPath[n - 1] != '/') gPath[--n] = '\0';
    if (data == 0 || gSaveRoot[0] == '\0') return gPath;
    // The last component with its separator, e.g. "Dada/".
    if (n >= 2) {
        std::size_t p = n - 1;
        while (p > 0 && gPath[p - 1] != '/') --p;
        if (p > 0) CopyBounded(gDirectoryName, sizeof gDirectoryName, gPath + p);
    }
    // Built in the path buffer itself, cut (at a character) where it is full.
    CopyBounded(gPath, sizeof gPath, gSaveRoot);
    AppendBounded(gPath, sizeof gPath, "/");
    AppendBounded(gPath, sizeof gPath, gDirectoryName);
    return gPath;
}

bool ProgramFilePath(char* path, std::size_t size, const char* name) {
    if (size == 0) return false;
    path[0] = '\0';
    const char* directory = GetPath(0);
    if (directory[0] == '\0' || name == nullptr) return false;
    const std::size_t dirLength = std::strlen(directory);
    const std::size_t nameLength = std::strlen(name);
    if (dirLength + nameLength + 1 > size) return false;
    std::memcpy(path, directory, dirLength);
    std::memcpy(path + dirLength, name, nameLength + 1);
    return true;
}

char* SetSaveRoot(const char* name) {
    char scratch[256];
    platform::GetSystemDirectory(scratch, sizeof scratch);
    // A root directory ("/") already ends in the separator.
    if (std::strlen(scratch) > 1) AppendBounded(scratch, sizeof scratch, "/");
    AppendBounded(scratch, sizeof scratch, name != nullptr ? name : "");
    std::FILE* f = std::fopen(scratch, "r");
    if (f == nullptr) {
        gSaveRoot[0] = '\0';
        return nullptr;
    }
    char line[256];
    if (std::fgets(line, sizeof line, f) == nullptr) line[0] = '\0';
    std::fclose(f);
    std::size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') line[--n] = '\0';
    if (n > 0 && line[n - 1] == '\r') line[--n] = '\0';  // a file written with CR LF
    if (n > 0 && line[n - 1] == '/') line[--n] = '\0';
    CopyBounded(gSaveRoot, sizeof gSaveRoot, line);
    return gSaveRoot;
}

}  // namespace ymSystem
