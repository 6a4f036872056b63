// Image packs for the tests: members put together byte by byte (so a test
// can also make damaged ones), written into the program's directory under
// names of this process's own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "lib/system/paths.h"
#include "platform/bytes.h"

namespace test {

struct PackBytes {
    std::vector<std::uint8_t> bytes;

    // A member of w × h pixels, each given as its stored 15-bit value (or
    // all `fill` when `pixels` is empty).
    PackBytes& Member(int w, int h, const std::string& name,
                      const std::vector<std::uint16_t>& pixels = {}, std::uint16_t fill = 0x1234) {
        platform::AppendLe16(bytes, static_cast<std::uint32_t>(w));
        platform::AppendLe16(bytes, static_cast<std::uint32_t>(h));
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        for (int i = 0; i < w * h; ++i)
            platform::AppendLe16(bytes, pixels.empty() ? fill : pixels[i]);
        return *this;
    }
    PackBytes& Raw(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
};

// A name in the program's directory that no other test process uses.
inline std::string OwnName(const std::string& stem) {
    return stem + std::to_string(getpid());
}

inline std::string ProgramPath(const std::string& name) {
    return std::string(ymSystem::GetPath(0)) + name;
}

// Writes the pack as `name` in the program's directory, removed again at
// the end of the test.
class PackFileOnDisk {
  public:
    PackFileOnDisk(const std::string& name, const std::vector<std::uint8_t>& bytes)
        : path_(ProgramPath(name)) {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ~PackFileOnDisk() { std::remove(path_.c_str()); }
    PackFileOnDisk(const PackFileOnDisk&) = delete;
    PackFileOnDisk& operator=(const PackFileOnDisk&) = delete;

  private:
    std::string path_;
};

inline std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace test
