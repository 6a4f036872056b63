// Fuzz harness: the data files, through real files as the library reads
// them: the input is the save-root pointer file (SetSaveRoot) and a
// one-integer data file (ReadValue). Besides memory errors it checks that the
// save root is one line that fits its buffer, and that the value read is
// written back and read again unchanged.
// options: -max_len=512
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz/support/input_files.h"
#include "lib/system/paths.h"

namespace {

// The save root that puts the data files in the scratch directory; its data
// directory (root + the program's directory's last name) is made once.
const std::string& DataDirectory() {
    static const std::string dir = [] {
        const std::string& scratch = fuzz::ScratchDirectory();
        setenv("YM_SYSTEM_DIR", scratch.c_str(), 1);
        const std::string pointer = scratch + "/data-root.txt";
        const std::string root = scratch + "/data\n";
        fuzz::WriteWholeFile(pointer, reinterpret_cast<const std::uint8_t*>(root.data()),
                             root.size());
        if (ymSystem::SetSaveRoot("data-root.txt") == nullptr) fuzz::Broken("no save root");
        const std::string made = ymSystem::GetPath(1);
        std::filesystem::create_directories(made);
        return made;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dataDir = DataDirectory();

    fuzz::WriteWholeFile(fuzz::ScratchDirectory() + "/pointer.txt", data, size);
    const char* root = ymSystem::SetSaveRoot("pointer.txt");
    if (root == nullptr) fuzz::Broken("a pointer file that is there gave no save root");
    const std::size_t length = std::strlen(root);
    if (length > 255 || std::strchr(root, '\n') != nullptr) {
        fuzz::Broken("a save root that is not one line of its buffer");
    }
    if (ymSystem::SetSaveRoot("data-root.txt") == nullptr) fuzz::Broken("the data root is gone");
    if (dataDir != ymSystem::GetPath(1)) fuzz::Broken("the data directory moved");

    fuzz::WriteWholeFile(dataDir + "value.dat", data, size);
    const int value = ymSystem::ReadValue("value.dat");
    ymSystem::WriteValue("value.dat", value);
    if (ymSystem::ReadValue("value.dat") != value) fuzz::Broken("a value that does not read back");
    return 0;
}
