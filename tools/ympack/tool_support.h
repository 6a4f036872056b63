// What every ympack command needs: messages on standard error, output files
// that appear whole or not at all, and the library started headless.
#pragma once

#include <cstddef>
#include <string>

namespace ympack {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kWrongArguments = 2;

// The library keeps paths in 256-byte buffers.
inline constexpr std::size_t kMaxLibraryPath = 255;

// "ympack: WHAT" on standard error; returns kFailed.
int Fail(const std::string& what);

// An output written to a temporary file beside its final name and renamed
// over it only when complete: a failure never leaves half a file behind.
class OutputFile {
  public:
    explicit OutputFile(const std::string& finalPath);
    ~OutputFile();  // removes the temporary file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False (after saying why) when the temporary file could not be made.
    bool Ready() const { return !temporary_.empty(); }
    const std::string& TemporaryPath() const { return temporary_; }
    // Renames the temporary file over the final one; false after saying why.
    bool Commit();

  private:
    std::string final_;
    std::string temporary_;
};

// Starts the library on the headless host with a 32-bit (full-colour)
// desktop, its program directory (where it opens every file) being
// `directory`. False after saying why.
bool StartLibrary(const std::string& directory);
// Releases everything StartLibrary made.
void StopLibrary();

// A file name as the library stores it in a pack: single-byte letters
// upper-cased, the second byte of a code page 932 character left alone.
std::string UpperCaseName(const std::string& name);

// The absolute, symlink-free form of an existing path; empty (after saying
// why) when it does not exist.
std::string Canonical(const std::string& path);

}  // namespace ympack
