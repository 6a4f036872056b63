// The build command every kind shares: the checks on the directory and the
// output, the library's converter run headless at the directory, and the
// comparison of the pack it wrote with the files it was given.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ympack {

struct PackBuilder {
    const char* pattern;  // the files packed, as the library's search takes them ("*.BMP")
    const char* ending;   // the same for messages (".bmp")
    std::size_t maxName;  // the longest file name the library loads a member by
    // The library's converter: the whole directory (the program directory)
    // into `pack`, a path relative to it. Returns what the library returns.
    int (*convert)(const char* pack);
    // The member names of the built pack, in order; false with `problem`.
    bool (*members)(const std::string& pack, std::vector<std::string>* names, std::string* problem);
    // Says why `file` (as the user named it) did not become a member; true
    // when the pack may be written without it.
    bool (*leftOut)(const std::string& file, const std::string& path);
};

// Builds `pack` from the files of `directory` that `builder` takes. Every
// file must become a member or be one that leftOut lets the pack go without;
// otherwise, or when no member came out at all, nothing is written. The exit
// status.
int BuildPack(const PackBuilder& builder, const std::string& pack, const std::string& directory);

}  // namespace ympack
