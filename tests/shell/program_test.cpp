// The built program, run headless as a player or a script would run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/present.h"
#include "lib/draw/screen.h"
#include "lib/system/app_state.h"
#include "lib/system/instance.h"
#include "lib/system/release.h"
#include "platform/host/headless/headless_log.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell/win_main.h"
#include "support/headless_app.h"

TEST(Program, EscAtFrame30EndsWithStatusZero) {
    const test::RunResult run = test::RunQuorvel("30 key esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("input script ended"), std::string::npos) << run.stderrText;
}

TEST(Program, TheCloseButtonEndsWithStatusZero) {
    const test::RunResult run = test::RunQuorvel("10 close\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
}

TEST(Program, AScriptWithoutAnEndClosesAfterAVirtualMinute) {
    const test::RunResult run = test::RunQuorvel("5 move 10 10\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("input script ended"), std::string::npos);
}

TEST(Program, ABrokenScriptIsRefusedWithItsLine) {
    const test::RunResult run = test::RunQuorvel("5 move 10 10\n6 jump\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find("line 2: unknown command: jump"), std::string::npos)
        << run.stderrText;
}

TEST(Program, ASecondCopyRaisesTheFirstAndExitsZero) {
    // This test process is the first copy: it holds the lock with its window open.
    test::OpenWindow();
    ASSERT_EQ(ymSystem::CheckMutex(kWindowTitle), 1);
    // A copy that got past the lock would refuse this script with status 2.
    const std::string brokenScript = "1 jump\n";
    const test::RunResult second = test::RunQuorvel(brokenScript);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.stderrText, "");  // no window, nothing shown
    test::HandleMessages();
    EXPECT_EQ(platform::headless::RaiseCount(), 1);

    // Once released, the lock is free for a new copy while this one still runs.
    ymSystem::Release();
    const test::RunResult third = test::RunQuorvel(brokenScript);
    EXPECT_EQ(third.exitCode, 2);
}

TEST(Program, WithoutADisplayThePlayerHostSaysSoAndFails) {
    const test::RunResult run =
        test::RunQuorvel("1 key esc\n", {"YM_HOST=sdl", "DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.stderrText.find("YM_HOST=headless"), std::string::npos) << run.stderrText;
}

namespace {

int tinyFrames = 0;
void TinyInit() {}
void TinyScene() {
    ++tinyFrames;
    ymDraw::Present();
}
constexpr SceneFunction kTinyScenes[] = {nullptr, nullptr, TinyScene};

}  // namespace

TEST(Program, AnotherProgramsScenesSizeAndTitleAreWhatTheShellRuns) {
    const ProgramDescription tiny = {"tiny", 160, 120, TinyInit, kTinyScenes, 3};
    test::OpenWindow(tiny);
    EXPECT_STREQ(CurrentProgram().title, "tiny");
    EXPECT_EQ(ymSystem::App.defaultWidth, 160);
    EXPECT_EQ(SceneTable[1], nullptr);
    EXPECT_EQ(SceneTable[2], TinyScene);
    EXPECT_EQ(SceneTable[3], nullptr);  // past the program's own scenes
    ymDraw::Screen(-1, -1, 1);
    Scene = 2;
    test::RunFrames(3);
    EXPECT_EQ(tinyFrames, 3);
    EXPECT_EQ(ymDraw::screenWidth, 160);  // -1 takes the program's client size
    Scene = 1;                            // a number without a function runs nothing
    test::RunFrames(2);
    EXPECT_EQ(tinyFrames, 3);
}

TEST(Program, DescriptionsTheShellCannotRunAreRefusedAndChangeNothing) {
    const SceneFunction many[kSceneSlots + 1] = {};
    const struct {
        const char* what;
        ProgramDescription program;
    } cases[] = {
        {"no title", {nullptr, 400, 400, TinyInit, kTinyScenes, 3}},
        {"no loader", {"t", 400, 400, nullptr, kTinyScenes, 3}},
        {"no width", {"t", 0, 400, TinyInit, kTinyScenes, 3}},
        {"a height past any desktop", {"t", 400, 5000, TinyInit, kTinyScenes, 3}},
        {"scenes counted but missing", {"t", 400, 400, TinyInit, nullptr, 3}},
        {"a negative scene count", {"t", 400, 400, TinyInit, kTinyScenes, -1}},
        {"more scenes than slots", {"t", 400, 400, TinyInit, many, kSceneSlots + 1}},
    };
    ASSERT_TRUE(UseProgram(kQuorvelProgram));
    for (const auto& c : cases) {
        EXPECT_FALSE(UseProgram(c.program)) << c.what;
        EXPECT_EQ(CurrentProgram().title, kQuorvelProgram.title) << c.what;
        EXPECT_EQ(SceneTable[kSceneTitle], TitleScene) << c.what;
    }
    const SceneFunction full[kSceneSlots] = {};
    EXPECT_TRUE(UseProgram({"t", 1, 4096, TinyInit, full, kSceneSlots}));
}

// Without XDG_RUNTIME_DIR the Wayland library has its own complaint to make;
// the player gets one line, ours, whatever is set or not.
TEST(Program, WithoutADisplayTheOnlyLineIsOurs) {
    const std::vector<std::vector<std::string>> environments = {
        {"YM_HOST=sdl", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
        {"YM_HOST=sdl", "DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=", "SDL_VIDEODRIVER"},
    };
    for (const std::vector<std::string>& environment : environments) {
        const test::RunResult run = test::RunQuorvel("1 key esc\n", environment);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.stderrText,
                  "quorvel: no display could be reached (is DISPLAY set?); run with "
                  "YM_HOST=headless to play without one\n");
    }
}

// A frame the run can never reach would keep it going for ever, busy or
// idle; a frame past 64 bits used to be taken as the largest one.
TEST(Program, AFramePastTheLastStopsTheRunNamingItsLine) {
    const char* const scripts[] = {
        "18446744073709551615 key esc\n",
        "0 deactivate\n18446744073709551615 key esc\n",
        "99999999999999999999999 key esc\n",
        "0 deactivate\n1000001 key esc\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        const test::RunResult run = test::RunQuorvel(script);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.stderrText.find("YM_INPUT_SCRIPT line "), std::string::npos)
            << run.stderrText;
        EXPECT_NE(run.stderrText.find("is past the last frame a script can use, 1000000"),
                  std::string::npos)
            << run.stderrText;
    }
}

// An idle program waits for the next event wherever it lies: the clock skips
// there, and the run ends with it.
TEST(Program, AnIdleRunReachesAFarEventAndEnds) {
    const test::RunResult run = test::RunQuorvel("0 deactivate\n100000 activate\n100000 key esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("input script ended"), std::string::npos) << run.stderrText;
}
