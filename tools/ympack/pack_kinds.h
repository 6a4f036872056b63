// The kinds of pack ympack knows, one row each: the command that builds one
// from a directory, how to tell a file of that kind, how to list it and how
// to write one member out. A new kind is one more row in kPackKinds
// (main.cpp) and a file like image_packs.cpp or sound_packs.cpp.
#pragma once

#include <string>

namespace ympack {

struct PackKind {
    const char* name;          // as --kind takes it, and as the build command
    const char* buildSummary;  // one line for --help
    const char* memberFile;    // what `extract` writes, for --help
    // True when the whole file reads as a pack of this kind; otherwise says
    // why not in `problem`.
    bool (*recognise)(const std::string& pack, std::string* problem);
    // Each returns the exit status: 0 done, 1 failed.
    int (*build)(const std::string& pack, const std::string& directory);
    int (*list)(const std::string& pack);
    int (*extract)(const std::string& pack, const std::string& member, const std::string& out);
};

extern const PackKind kImagePacks;
extern const PackKind kSoundPacks;

}  // namespace ympack
