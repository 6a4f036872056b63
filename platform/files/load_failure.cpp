#include "platform/files/load_failure.h"

#include <cerrno>
#include <cstdio>

#include "platform/text_encoding.h"

namespace platform {

const char* LoadFailureText(LoadFailure why) {
    switch (why) {
        case LoadFailure::kNone:
            return "no failure";
        case LoadFailure::kMissing:
            return "the file is missing";
        case LoadFailure::kUnreadable:
            return "the file cannot be read";
        case LoadFailure::kTruncated:
            return "the file is truncated";
        case LoadFailure::kUnsupported:
            return "unsupported format";
        case LoadFailure::kDamaged:
            return "the file is damaged";
        case LoadFailure::kTooLarge:
            return "too large";
        case LoadFailure::kPathTooLong:
            return "the path is too long";
    }
    return "unknown failure";
}

LoadFailure OpenFailure(int error) {
    return error == ENOENT || error == ENOTDIR ? LoadFailure::kMissing : LoadFailure::kUnreadable;
}

void ReportLoadFailure(const char* operation, const char* path, LoadFailure why) {
    const std::string shown = Cp932ToUtf8(path != nullptr ? path : "");
    std::fprintf(stderr, "%s: cannot load %s: %s\n", operation, shown.c_str(),
                 LoadFailureText(why));
}

}  // namespace platform
