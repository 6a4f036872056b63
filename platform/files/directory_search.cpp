/*
 * Each entry that readdir returns is first checked against the pattern by a case-folding glob
 * matcher. It is then passed to stat through the joined path, which follows links, so that only
 * regular files are kept. The names are sorted before they are returned.
 */
#include "platform/files/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace platform {
namespace {

char Folded(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Glob matching with one backtracking point per '*', so it takes time in
// proportion to name × pattern at worst.
bool Matches(const char* name, const char* pattern) {
    const char* starAt = nullptr;
    const char* resumeName = nullptr;
    while (*name != '\0') {
        if (*pattern == '*') {
            starAt = pattern++;
            resumeName = name;
        } else if (*pattern != '\0' && (*pattern == '?' || Folded(*pattern) == Folded(*name))) {
            ++pattern;
            ++name;
        } else if (starAt != nullptr) {
            // After a mismatch, the last '*' is retried with one more name byte swallowed: for
            // "ab.c" against "*.c" the star takes "", then "a", then "ab".
            pattern = starAt + 1;
            name = ++resumeName;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    // Trailing stars match nothing, so "a" matches "a*".
    return *pattern == '\0';
}

}  // namespace

bool FindFiles(const std::string& directory, const char* pattern, std::vector<std::string>* names) {
    names->clear();
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return false;
    // An empty directory leaves names bare, so stat resolves them in the current directory, which
    // is the one that opendir read.
    const std::string prefix =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    while (const dirent* entry = readdir(dir)) {
        if (!Matches(entry->d_name, pattern)) continue;
        struct stat info;
        if (stat((prefix + entry->d_name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names->emplace_back(entry->d_name);
    }
    closedir(dir);
    std::sort(names->begin(), names->end());  // std::string compares as unsigned bytes
    return true;
}

}  // namespace platform
