// The start-up display check and the notice and question boxes, on desktops
// of different depths (YM_DISPLAY_DEPTH, read once per test process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lib/draw/screen.h"
#include "lib/system/app_state.h"
#include "lib/system/messages.h"
#include "lib/system/paths.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "support/headless_app.h"

namespace {

using ymSystem::App;

// Every box the headless host records starts with this prefix: the box's title and a separator.
const std::string kBox = "messagebox: " + test::Utf8("メッセージ") + " | ";

// Builds the too-few-colours notice, where `fewer` is the desktop's colour count and `wanted` the
// count the program needs: 256 and 65536 for an 8-bit desktop and a 16-bit program.
std::string Notice(const char* fewer, const char* wanted) {
    return kBox + test::Utf8("　ウィンドウ状態で実行しようとしていますが、画面が") + fewer +
           test::Utf8("色以下に設定されています。") + "\\n" + test::Utf8("正しく動作させるには、") +
           wanted + test::Utf8("色以上に設定するか、フルスクリーンで実行させて下さい。");
}

// A desktop of `depth` bits and an input script, then the window.
// The system directory, where the save-root pointer file lies, is this
// test's own too.
void Start(const char* depth, const std::string& script = "") {
    // Both variables are set before OpenWindow, so the window opens on this depth and with this
    // system directory.
    setenv("YM_DISPLAY_DEPTH", depth, 1);
    setenv("YM_SYSTEM_DIR", test::TempDir().c_str(), 1);
    test::UseInputScript(script);
    test::OpenWindow();
}

// Data files go to <temp>/saves/<the program directory's name>/, so a test
// sees exactly what was written.
std::string UseSaveDirectory() {
    const std::string root = test::TempDir() + "/saves";
    // The pointer file's first line names the save root; SetSaveRoot reads it from the system
    // directory set in Start, and GetPath(1) then names the data directory beneath that root.
    std::ofstream(test::TempDir() + "/root.txt") << root << "\n";
    EXPECT_NE(ymSystem::SetSaveRoot("root.txt"), nullptr);
    const std::string dir = ymSystem::GetPath(1);
    // The data directory is made here, so a missing directory cannot be why nothing is written.
    std::filesystem::create_directories(dir);
    return dir;
}

bool IsEmptyDirectory(const std::string& dir) {
    return std::filesystem::is_empty(dir);
}

}  // namespace

TEST(CheckDisplay, TooFewColoursWithStarOffersFullScreenAndWritesNothing) {
    // The script's one answer accepts full screen.
    Start("8", "0 answer yes\n");
    const std::string saves = UseSaveDirectory();
    EXPECT_EQ(ymSystem::GetColorDepth(), 8);
    EXPECT_EQ(ymSystem::IsWindowed(), 1);
    // With "*" the check offers full screen but stores the choice nowhere, so the save directory
    // stays empty.
    EXPECT_EQ(ymSystem::CheckDisplay("*"), 1);
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(test::MessageBoxes()[0], Notice("256", "65536"));
    EXPECT_EQ(test::MessageBoxes()[1], kBox + test::Utf8("フルスクリーンに切り換えますか？"));
    EXPECT_EQ(App.fullScreen, 1);
    EXPECT_EQ(ymSystem::IsWindowed(), 0);
    EXPECT_EQ(App.released, 0);
    EXPECT_TRUE(IsEmptyDirectory(saves));
    // Full screen sets its own depth, so the program runs in 16 bits.
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    EXPECT_EQ(ymSystem::GetColorDepth(), 16);
}

TEST(CheckDisplay, TooFewColoursWithADataFileRecordsTheChoice) {
    Start("8", "0 answer yes\n");
    const std::string saves = UseSaveDirectory();
    // With a file name the question asks to set full screen again, and the choice is stored in
    // that file in the data directory as the single character 1.
    EXPECT_EQ(ymSystem::CheckDisplay("screen.dat"), 1);
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(test::MessageBoxes()[0], Notice("256", "65536"));
    EXPECT_EQ(test::MessageBoxes()[1], kBox + test::Utf8("フルスクリーンに設定し直しますか？"));
    EXPECT_EQ(App.fullScreen, 1);
    std::ifstream file(saves + "screen.dat");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "1");
}

TEST(CheckDisplay, TooFewColoursWithoutANameExplainsAndShutsDown) {
    Start("8", "0 answer yes\n");
    // With an empty name there is no question: the notice is shown, the application is released
    // and the check returns 0.
    EXPECT_EQ(ymSystem::CheckDisplay(""), 0);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0], Notice("256", "65536"));
    EXPECT_EQ(App.released, 1);
    EXPECT_EQ(App.fullScreen, 0);
    EXPECT_FALSE(test::HandleMessages()) << "the window closes and the program quits";
}

TEST(CheckDisplay, DecliningFullScreenShutsDown) {
    // Answering no keeps windowed mode, releases the application and writes no file.
    Start("8", "0 answer no\n");
    const std::string saves = UseSaveDirectory();
    EXPECT_EQ(ymSystem::CheckDisplay("screen.dat"), 0);
    EXPECT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(App.fullScreen, 0);
    EXPECT_EQ(App.released, 1);
    EXPECT_TRUE(IsEmptyDirectory(saves));
    EXPECT_FALSE(test::HandleMessages());
}

TEST(CheckDisplay, EnoughColoursNeedNoBox) {
    Start("32");
    EXPECT_EQ(ymSystem::GetColorDepth(), 32);
    EXPECT_EQ(ymSystem::CheckDisplay(""), 1);
    EXPECT_TRUE(test::MessageBoxes().empty());
    EXPECT_EQ(App.released, 0);
}

TEST(CheckDisplay, ADepthOutsideTheColourListIsNotChecked) {
    Start("8");
    // 15 bits is not among the depths whose colour counts the check knows, so it passes without a
    // box even on an 8-bit desktop.
    ymDraw::SetBitDepth(15, 0, 0);
    EXPECT_EQ(ymSystem::CheckDisplay(""), 1);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST(CheckDisplay, InFullScreenNothingIsChecked) {
    Start("8");
    // Setting the flag directly stands for a full-screen run, where the desktop's depth does not
    // matter.
    App.fullScreen = 1;
    EXPECT_EQ(ymSystem::CheckDisplay(""), 1);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST(CheckDisplay, TwentyFourBitsOnASixteenBitDesktopNamesTheirColourCounts) {
    Start("16", "0 answer no\n");
    // A 24-bit program on a 16-bit desktop names 65536 for the desktop and the 24-bit count in the
    // notice's own form.
    ymDraw::SetBitDepth(24, 0, 0);
    EXPECT_EQ(ymSystem::CheckDisplay("*"), 0);
    ASSERT_FALSE(test::MessageBoxes().empty());
    EXPECT_EQ(test::MessageBoxes()[0], Notice("65536", test::Utf8("1670万").c_str()));
}

TEST(Message, ShowsTheCursorAndStartsTheFrameTimeAfresh) {
    Start("16");
    // Hiding first takes the cursor's display count below zero; Message's one show brings it back,
    // so the next show returns 1.
    platform::ShowCursor(false);
    App.cursorShown = 0;
    // A large frame time and an old frame start show whether Message restarts the frame timing, so
    // the time spent in the box is not taken as one frame's time.
    ymSystem::FrameTime = 0.5f;
    ymSystem::LastFrameStart = 0;
    ymSystem::Message("%d %s", 7, "りんご");
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0], kBox + "7 " + test::Utf8("りんご"));
    EXPECT_EQ(App.cursorShown, 1);
    EXPECT_EQ(platform::ShowCursor(true), 1) << "one show balanced the hide";
    EXPECT_EQ(App.modalMessage, 0);
    EXPECT_EQ(ymSystem::FrameTime, 0.0f);
    EXPECT_EQ(ymSystem::LastFrameStart, platform::GetTickCount32());
}

TEST(Message, AnOverlongTextIsCutAtACharacter) {
    Start("16");
    std::string many;
    for (int i = 0; i < 300; ++i) many += "あ";  // code page 932: two bytes each
    // 253 bytes fit before the line end: 126 characters, or "x" and 126.
    std::string kept;
    for (int i = 0; i < 126; ++i) kept += "あ";
    ymSystem::Message("%s", many.c_str());
    // Question is cut the same way: its leading x takes one of the 253 bytes, and the 252 left
    // again hold 126 characters.
    ymSystem::Question("x%s", many.c_str());
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(test::MessageBoxes()[0], kBox + test::Utf8(kept.c_str()));
    EXPECT_EQ(test::MessageBoxes()[1], kBox + "x" + test::Utf8(kept.c_str()));
}

TEST(Question, TakesTheScriptedAnswersThenTheDefaultYes) {
    // Two scripted answers, no and then yes; once the script runs out, a box answers yes.
    Start("16", "0 answer no\n0 answer yes\n");
    EXPECT_EQ(ymSystem::Question("%s", "続けますか？"), 0);
    EXPECT_EQ(ymSystem::Question("%s", "続けますか？"), 1);
    EXPECT_EQ(ymSystem::Question("%s", "続けますか？"), 1);
    ASSERT_EQ(test::MessageBoxes().size(), 3u);
    EXPECT_EQ(test::MessageBoxes()[2], kBox + test::Utf8("続けますか？"));
    EXPECT_EQ(App.modalMessage, 0);
}
