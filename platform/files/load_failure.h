// Why a file from outside could not be loaded, and the one line on standard
// error that names the file and the reason. The library's message boxes keep
// their fixed texts; this line is what tells a user which file is broken.
#pragma once

namespace platform {

enum class LoadFailure {
    kNone,
    kMissing,      // no such file
    kUnreadable,   // there, but cannot be opened or read (permissions, a directory)
    kTruncated,    // ends before the data its headers announce
    kUnsupported,  // not of the format, or of a kind of it that is not read
    kDamaged,      // of the format, but with values that cannot be right
    kTooLarge,     // over the documented limits, or more than memory holds
    kPathTooLong,  // the program's directory and the name do not fit the path buffer
};

// The reason as words, e.g. "the file is missing".
const char* LoadFailureText(LoadFailure why);

// The failure that a failed fopen's errno stands for.
LoadFailure OpenFailure(int error);

// Writes "OPERATION: cannot load PATH: REASON" to standard error, the path
// (code page 932, as the library holds it) converted to UTF-8.
void ReportLoadFailure(const char* operation, const char* path, LoadFailure why);

}  // namespace platform
