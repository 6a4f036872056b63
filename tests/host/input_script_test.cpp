// Reading the headless host's input script: frame numbers within range,
// presses released after they are made, bad lines refused with their number,
// and a streamed script read only as far as the clock has come.
#include <gtest/gtest.h>

#include <string>

#include "lib/draw/present.h"
#include "lib/system/app_state.h"
#include "platform/host/headless/headless_pointer.h"
#include "platform/host/headless/input_script.h"
#include "shell/main_loop.h"
#include "support/headless_app.h"

namespace headless = platform::headless;

namespace {

struct BadScript {
    const char* name;
    const char* text;
    int line;
    const char* why;
};

TEST(InputScript, BadLinesAreRefusedWithTheirNumberAndLeaveNoEvents) {
    const BadScript cases[] = {
        {"largest 64-bit frame", "0 deactivate\n18446744073709551615 key esc\n", 2,
         "frame 18446744073709551615 is past the last frame a script can use, 1000000"},
        {"frame past 64 bits", "99999999999999999999999 key esc\n", 1, "is past the last frame"},
        {"one past the last frame", "1000001 click\n", 1, "is past the last frame"},
        {"negative frame", "-1 key esc\n", 1, "a line starts with its frame number"},
        {"signed frame", "+5 key esc\n", 1, "a line starts with its frame number"},
        {"hexadecimal frame", "0x10 key esc\n", 1, "a line starts with its frame number"},
        {"word after a key press", "5 key a b\n", 1, "unexpected: b"},
        {"word after a click", "3 move 1 1\n5 click 1 2 3\n", 2, "unexpected: 3"},
        {"click at a word", "5 click left\n", 1, "expected x"},
        {"button at x alone", "5 left-down 4\n", 1, "expected y"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.name);
        headless::ScriptError error;
        EXPECT_FALSE(headless::ParseInputScript(c.text, &error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.why.find(c.why), std::string::npos) << error.why;
        EXPECT_TRUE(headless::ScriptFinished());
        EXPECT_EQ(headless::LastScriptFrame(), 0u);
    }
}

TEST(InputScript, APressAtTheLastFrameIsReleasedOneFrameAfterIt) {
    for (const char* press : {"key esc", "click", "click 5 5", "joy-button a 1"}) {
        SCOPED_TRACE(press);
        headless::ScriptError error;
        ASSERT_TRUE(headless::ParseInputScript("1000000 " + std::string(press) + "\n", &error))
            << error.why;
        EXPECT_EQ(headless::LastScriptFrame(), headless::kMaxScriptFrame + 1);
    }
}

TEST(InputScript, LinesInAnyOrderAreFedByFrame) {
    headless::ScriptError error;
    ASSERT_TRUE(headless::ParseInputScript("9 move 30 40\n2 move 10 20 # first\n\n", &error));
    EXPECT_EQ(headless::LastScriptFrame(), 9u);
}

// A scene that only shows the frame, so each frame is one vertical blank.
void PresentOnly() {
    ymDraw::Present();
}

int gLinesAsked = 0;

// An endless script: a move every tenth frame, to a place that tells its line.
bool EndlessMoves(std::string* line) {
    ++gLinesAsked;
    *line = std::to_string(gLinesAsked * 10) + " move " + std::to_string(gLinesAsked) + " 7";
    return true;
}

TEST(InputScript, AStreamedScriptIsReadOnlyAsFarAsTheClockHasCome) {
    headless::StreamInputScript(EndlessMoves);
    test::OpenWindow();
    SceneTable[1] = PresentOnly;
    Scene = 1;
    test::RunFrames(100);
    test::HandleMessages();  // feeds what frame 100 brought
    // Frames 10, 20, ..., 100 have come: their ten lines, and the one line
    // that showed nothing more was due.
    EXPECT_GE(gLinesAsked, 10);
    EXPECT_LE(gLinesAsked, 12);
    EXPECT_EQ(headless::PointerClientPos().x, 10);
    EXPECT_FALSE(headless::ScriptFinished());
}

}  // namespace
