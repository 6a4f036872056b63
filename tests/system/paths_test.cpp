// The program directory, the save root and the one-integer data files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "lib/system/paths.h"
#include "support/headless_app.h"

namespace {

std::string ProgramDirectory() {
    char buffer[512] = {};
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The system directory is the test's own directory.
std::string UseSystemDirectory() {
    const std::string dir = test::TempDir();
    setenv("YM_SYSTEM_DIR", dir.c_str(), 1);
    return dir;
}

TEST(Paths, ProgramFilesComeFromTheProgramsDirectory) {
    EXPECT_EQ(std::string(ymSystem::GetPath(0)), ProgramDirectory());
    EXPECT_EQ(ymSystem::GetPath(0)[std::string(ymSystem::GetPath(0)).size() - 1], '/');
    // Without a save root, data files live there too.
    EXPECT_EQ(std::string(ymSystem::GetPath(1)), ProgramDirectory());
}

TEST(Paths, TheSaveRootTakesTheProgramsLastDirectory) {
    const std::string dir = UseSystemDirectory();
    std::ofstream(dir + "/saveroot.txt") << dir << "/S/\nsecond line\n";
    const char* root = ymSystem::SetSaveRoot("saveroot.txt");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(std::string(root), dir + "/S");
    const std::string program = ProgramDirectory();
    const std::string last = program.substr(program.rfind('/', program.size() - 2) + 1);
    EXPECT_EQ(std::string(ymSystem::GetPath(1)), dir + "/S/" + last);
    EXPECT_EQ(std::string(ymSystem::GetPath(0)), program);  // program files stay put
}

TEST(Paths, AMissingOrEmptyPointerFileLeavesNoSaveRoot) {
    const std::string dir = UseSystemDirectory();
    EXPECT_EQ(ymSystem::SetSaveRoot("no_such_pointer.txt"), nullptr);
    EXPECT_EQ(std::string(ymSystem::GetPath(1)), ProgramDirectory());
    std::ofstream(dir + "/empty.txt") << "\n";
    const char* root = ymSystem::SetSaveRoot("empty.txt");
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root, "");
    EXPECT_EQ(std::string(ymSystem::GetPath(1)), ProgramDirectory());
}

TEST(Paths, ARootSystemDirectoryGetsNoSecondSeparator) {
    const std::string dir = test::TempDir();
    setenv("YM_SYSTEM_DIR", "/", 1);
    std::ofstream(dir + "/rooted.txt") << "/R\n";
    // "/" + "tmp/..." names the file; a doubled separator would still work,
    // so the root's own separator is checked through the value read.
    const char* root = ymSystem::SetSaveRoot((dir.substr(1) + "/rooted.txt").c_str());
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root, "/R");
}

TEST(DataFiles, ValuesAreWrittenAsPlainDecimalsAndReadBack) {
    const std::string dir = UseSystemDirectory();
    std::ofstream(dir + "/root.txt") << dir << "\n";
    ASSERT_NE(ymSystem::SetSaveRoot("root.txt"), nullptr);
    const std::string data = ymSystem::GetPath(1);
    ASSERT_EQ(system(("mkdir -p '" + data + "'").c_str()), 0);
    ymSystem::WriteValue("score.dat", -5);
    EXPECT_EQ(Slurp(data + "score.dat"), "-5");
    EXPECT_EQ(ymSystem::ReadValue("score.dat"), -5);
    ymSystem::WriteData("score.dat", 123456);
    EXPECT_EQ(ymSystem::ReadData("score.dat"), 123456);
    // A missing file or one without a number reads as 0.
    EXPECT_EQ(ymSystem::ReadValue("missing.dat"), 0);
    std::ofstream(data + "text.dat") << "none";
    EXPECT_EQ(ymSystem::ReadValue("text.dat"), 0);
    // A data directory that does not exist: the write is skipped silently.
    std::ofstream(dir + "/root.txt") << dir << "/nowhere\n";
    ASSERT_NE(ymSystem::SetSaveRoot("root.txt"), nullptr);
    ymSystem::WriteValue("score.dat", 7);
    EXPECT_EQ(ymSystem::ReadValue("score.dat"), 0);
}

}  // namespace
