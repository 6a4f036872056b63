#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace test {
namespace {

std::string gDir;
bool gMade = false;  // gDir is ours to remove (not /tmp itself after a failure)

// Makes the directory before the first test, so YM_LOCK_DIR is set for every
// test and for every child it starts, and tidies up after the last one.
class TempDirEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { TempDir(); }
    void TearDown() override {
        if (!gMade) return;
        if (!::testing::UnitTest::GetInstance()->Passed()) {
            std::printf("The test's files are kept in %s\n", gDir.c_str());
            return;
        }
        std::error_code error;
        std::filesystem::remove_all(gDir, error);
        if (error) std::printf("Could not remove %s: %s\n", gDir.c_str(), error.message().c_str());
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TempDirEnvironment);

}  // namespace

std::string TempDir() {
    if (gDir.empty()) {
        char pattern[] = "/tmp/ymtest-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr) << "cannot make a directory in /tmp";
        gMade = made != nullptr;
        gDir = gMade ? made : "/tmp";
        setenv("YM_LOCK_DIR", gDir.c_str(), 1);
    }
    return gDir;
}

}  // namespace test
