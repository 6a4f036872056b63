/*
 * Gives the harnesses files to read: one in-memory file rewritten for each input and opened by its
 * /proc path, a scratch directory per process removed at exit, and whole-file writes. Every
 * failure goes through Broken, which prints its reason and aborts so the run counts it as a
 * finding.
 */
#include "fuzz/support/input_files.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {

const char* InputAsFile(const std::uint8_t* data, std::size_t size) {
    // The memory file is made once; the path is filled in on the first call and kept.
    static const int fd = memfd_create("fuzz-input", 0);
    static char path[64];
    if (fd < 0) Broken("memfd_create failed");
    if (path[0] == '\0') std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    // Truncating first means a shorter input leaves no bytes of the previous one; an empty input
    // writes nothing.
    if (ftruncate(fd, 0) != 0 ||
        (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))) {
        Broken("the input could not be written to its memory file");
    }
    return path;
}

const std::string& ScratchDirectory() {
    // Never destroyed: the exit handler that removes the directory runs after
    // the destructors of statics made before it was registered.
    static const std::string* dir = [] {
        // The process id in the name keeps parallel fuzzing processes apart.
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        auto* made = new std::string(std::string(base) + "/ym-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(*made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchDirectory(), ignored);
        });
        return made;
    }();
    return *dir;
}

void WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size)) {
        Broken("a scratch file could not be written");
    }
    std::fclose(f);
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz harness: %s\n", what);
    std::abort();
}

}  // namespace fuzz
