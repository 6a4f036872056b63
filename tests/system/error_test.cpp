// The error reporter and the debug log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "lib/system/app_state.h"
#include "lib/system/error.h"
#include "platform/host/headless/headless_log.h"
#include "support/headless_app.h"

TEST(Error, ReportsBeepsAndSetsTheStickyFlag) {
    // Error shows a box headed with the error title that holds the function name, " : " and the
    // text, beeps once per call and returns 0; the flag it sets stays set, and ReleaseOnError
    // releases the application on every call after that.
    test::OpenWindow();
    EXPECT_EQ(ymSystem::IsError(), 0);
    EXPECT_EQ(ymSystem::ReleaseOnError(), 0);
    EXPECT_EQ(ymSystem::App.released, 0);
    EXPECT_EQ(ymSystem::Error("ymDraw::LoadObject", "BMPファイルを読み込めません", 5), 0);
    EXPECT_EQ(ymSystem::Error("ymSound::LoadObject", "WAVEリソースが見つかりません", 0), 0);
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(
        test::MessageBoxes()[1],
        test::Utf8("messagebox: エラー発生 | ymSound::LoadObject : WAVEリソースが見つかりません"));
    EXPECT_EQ(platform::headless::BeepCount(), 2);
    EXPECT_EQ(ymSystem::IsError(), 1);
    EXPECT_EQ(ymSystem::ReleaseOnError(), 1);
    EXPECT_EQ(ymSystem::App.released, 1);
    EXPECT_EQ(ymSystem::ReleaseOnError(), 1);
}

TEST(Error, AnOverlongReportIsCutWithinItsBuffer) {
    test::OpenWindow();
    // The report is cut to 255 bytes, so a 300-byte name alone fills it and neither " : " nor the
    // text appears.
    const std::string name(300, 'x');
    ymSystem::Error(name.c_str(), "あ", 0);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    const std::string prefix = "messagebox: " + test::Utf8("エラー発生") + " | ";
    EXPECT_EQ(test::MessageBoxes()[0], prefix + std::string(255, 'x'));
}

TEST(Error, ACutNeverSplitsATwoByteCharacter) {
    test::OpenWindow();
    const std::string name(251, 'x');  // 251 + " : " leaves one byte: not enough for "あ"
    ymSystem::Error(name.c_str(), "あ", 0);
    const std::string prefix = "messagebox: " + test::Utf8("エラー発生") + " | ";
    EXPECT_EQ(test::MessageBoxes()[0], prefix + name + " : ");
}

TEST(DebugLog, AppendsOneLinePerCall) {
    // DebugLog writes DEBUG.TXT in the current directory, so the test moves into its own directory
    // first.
    ASSERT_EQ(chdir(test::TempDir().c_str()), 0);
    EXPECT_EQ(ymSystem::DebugLog("%d", 5), 0);
    EXPECT_EQ(ymSystem::DebugLog("%s=%d", "level", 2), 0);
    std::ifstream log("DEBUG.TXT");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "5\nlevel=2\n");
}
