/*
 * Turns a failure into its words and an errno into a failure, and prints the one-line report with
 * a null path shown as empty.
 */
#include "platform/files/load_failure.h"

#include <cerrno>
#include <cstdio>
#include <iterator>

#include "platform/text_encoding.h"

namespace platform {

const char* LoadFailureText(LoadFailure why) {
    // In the order of the enumeration.
    static const char* const kTexts[] = {
        "no failure",
        "the file is missing",
        "the file cannot be read",
        "the file is truncated",
        "unsupported format",
        "the file is damaged",
        "too large",
        "the path is too long",
    };
    // Ties the table's length to the last enumerator, so adding one without its text fails to
    // build.
    static_assert(std::size(kTexts) == static_cast<std::size_t>(LoadFailure::kPathTooLong) + 1);
    const auto index = static_cast<std::size_t>(why);
    return index < std::size(kTexts) ? kTexts[index] : "unknown failure";
}

LoadFailure OpenFailure(int error) {
    // ENOTDIR, a path part that is not a directory, counts as missing; any other errno counts as
    // unreadable.
    return error == ENOENT || error == ENOTDIR ? LoadFailure::kMissing : LoadFailure::kUnreadable;
}

void ReportLoadFailure(const char* operation, const char* path, LoadFailure why) {
    const std::string shown = Cp932ToUtf8(path != nullptr ? path : "");
    std::fprintf(stderr, "%s: cannot load %s: %s\n", operation, shown.c_str(),
                 LoadFailureText(why));
}

}  // namespace platform
