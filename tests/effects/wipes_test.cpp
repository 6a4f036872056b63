// Clip-window wipes stepped frame by frame through the headless clock: the
// edges of one type of each family (one edge, one pair, both pairs, band),
// the opened and closed flags, the random type, the main loop's reset on a
// scene change, and the calls that could never finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "effects/effects_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/present.h"
#include "lib/effects/wipes.h"
#include "lib/system/app_state.h"
#include "lib/system/pacing.h"
#include "shell/main_loop.h"
#include "support/headless_app.h"

namespace {

using ymDraw::Wipe;

struct Window {
    int left, top, right, bottom;
    bool operator==(const Window&) const = default;
};

Window Clip() {
    return {ymDraw::clipLeft, ymDraw::clipTop, ymDraw::clipRight, ymDraw::clipBottom};
}

std::ostream& operator<<(std::ostream& out, const Window& w) {
    return out << "(" << w.left << ", " << w.top << ", " << w.right << ", " << w.bottom << ")";
}

// What a frame of the test scene saw: its frame time, and the window after
// its wipe step.
struct Frame {
    float frameTime;
    Window window;
};
std::vector<Frame> gFrames;

void WipingScene() {
    ymDraw::StepWipe();
    gFrames.push_back({ymSystem::FrameTime, Clip()});
    ymDraw::Present();
}

// Opens a w × h screen with the wiping scene as scene 1.
void OpenWipingScreen(int w, int h) {
    test::OpenScreenAtDepth(16, w, h);
    SceneTable[1] = WipingScene;
    Scene = 1;
    gFrames.clear();
}

// Runs frames until the wipe has stopped (or `limit` frames).
void RunWipe(int limit = 1000) {
    for (int i = 0; i < limit && Wipe.state > 0; ++i) test::RunFrames(1);
}

// The step of a frame: trunc(frame time × speed) + 1.
int Step(const Frame& f, float speed) {
    return static_cast<int>(f.frameTime * speed) + 1;
}

TEST(Wipes, Type1OpeningAtSpeed0MovesTheTopUpOnePixelAFrame) {
    OpenWipingScreen(40, 30);
    ASSERT_EQ(ymDraw::StartWipe(0, 1, 0.0f, 0), 1);
    EXPECT_EQ(Clip(), (Window{0, 30, 40, 30}));
    EXPECT_EQ(Wipe.state, 1);
    RunWipe();
    ASSERT_EQ(gFrames.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(gFrames[i].window, (Window{0, 29 - i, 40, 30})) << i;
    EXPECT_EQ(Wipe.state, 0);
    EXPECT_EQ(Wipe.opened, 1);
    EXPECT_EQ(Wipe.closed, 0);
    EXPECT_EQ(ymDraw::StepWipe(), 0);  // nothing runs any more
}

TEST(Wipes, Type5ClosingMovesBothEdgesInUntilTheyMeetAtTheMiddle) {
    OpenWipingScreen(40, 101);
    const float speed = 300.0f;
    ASSERT_EQ(ymDraw::StartWipe(1, 5, speed, 0), 1);
    EXPECT_EQ(Clip(), (Window{0, 0, 40, 101}));  // closing starts from the whole window
    RunWipe();
    int top = 0, bottom = 101;
    for (std::size_t i = 0; i < gFrames.size(); ++i) {
        const int s = Step(gFrames[i], speed);
        top += s;
        bottom -= s;
        if (top >= bottom) top = bottom = 50;
        EXPECT_EQ(gFrames[i].window, (Window{0, top, 40, bottom})) << i;
    }
    EXPECT_EQ(top, 50);
    EXPECT_EQ(Wipe.state, -1);
    EXPECT_EQ(Wipe.closed, 1);
    EXPECT_EQ(Wipe.opened, 0);
}

TEST(Wipes, Type7OpeningSetsEachPairWhenEitherEdgeArrives) {
    OpenWipingScreen(60, 30);
    const float speed = 500.0f;
    ASSERT_EQ(ymDraw::StartWipe(0, 7, speed, 0), 1);
    EXPECT_EQ(Clip(), (Window{30, 15, 30, 15}));
    RunWipe();
    Window w{30, 15, 30, 15};
    for (std::size_t i = 0; i < gFrames.size(); ++i) {
        const int s = Step(gFrames[i], speed);
        if (w.left != 0) {
            w.left -= s;
            w.right += s;
            if (w.left <= 0 || w.right >= 60) w.left = 0, w.right = 60;
        }
        if (w.top != 0) {
            w.top -= s;
            w.bottom += s;
            if (w.top <= 0 || w.bottom >= 30) w.top = 0, w.bottom = 30;
        }
        EXPECT_EQ(gFrames[i].window, w) << i;
    }
    EXPECT_EQ(w, (Window{0, 0, 60, 30}));
    EXPECT_GT(gFrames.size(), 2u);
    EXPECT_EQ(Wipe.opened, 1);
}

TEST(Wipes, Type8OpensTheBandUpAndDownFirstThenSideways) {
    OpenWipingScreen(80, 40);
    ASSERT_EQ(ymDraw::StartWipe(0, 8, 0.0f, 20), 1);
    EXPECT_EQ(Clip(), (Window{30, 20, 50, 20}));
    RunWipe();
    // Speed 0: one pixel a frame. 20 frames up and down, then 30 sideways.
    ASSERT_EQ(gFrames.size(), 50u);
    EXPECT_EQ(gFrames[0].window, (Window{30, 19, 50, 21}));
    EXPECT_EQ(gFrames[19].window, (Window{30, 0, 50, 40}));
    EXPECT_EQ(gFrames[20].window, (Window{29, 0, 51, 40}));
    EXPECT_EQ(gFrames[49].window, (Window{0, 0, 80, 40}));
    EXPECT_EQ(Wipe.opened, 1);
}

TEST(Wipes, Type9ClosesUpAndDownToTheBandFirstThenSideways) {
    OpenWipingScreen(40, 60);
    ASSERT_EQ(ymDraw::StartWipe(1, 9, 0.0f, 10), 1);
    RunWipe();
    // Top and bottom in to 30 ∓ 5 (25 frames), then left and right meet (20).
    ASSERT_EQ(gFrames.size(), 45u);
    EXPECT_EQ(gFrames[0].window, (Window{0, 1, 40, 59}));
    EXPECT_EQ(gFrames[24].window, (Window{0, 25, 40, 35}));
    EXPECT_EQ(gFrames[25].window, (Window{1, 25, 39, 35}));
    EXPECT_EQ(gFrames[44].window, (Window{20, 25, 20, 35}));
    EXPECT_EQ(Wipe.state, -1);
    EXPECT_EQ(Wipe.closed, 1);
}

TEST(Wipes, ABandWiderThanTheWindowIsHeldToIt) {
    OpenWipingScreen(40, 30);
    ASSERT_EQ(ymDraw::StartWipe(0, 8, 0.0f, 500), 1);
    EXPECT_EQ(Clip(), (Window{0, 15, 40, 15}));
    RunWipe();
    for (const Frame& f : gFrames) {
        EXPECT_GE(f.window.left, 0);
        EXPECT_LE(f.window.right, 40);
    }
    EXPECT_EQ(Wipe.opened, 1);
    gFrames.clear();
    ASSERT_EQ(ymDraw::StartWipe(1, 9, 0.0f, 1000), 1);
    RunWipe();
    for (const Frame& f : gFrames) {
        EXPECT_GE(f.window.top, 0);
        EXPECT_LE(f.window.bottom, 30);
    }
    EXPECT_EQ(Wipe.closed, 1);
}

TEST(Wipes, Type0DrawsOneRandomTypeFrom1To9) {
    OpenWipingScreen(40, 30);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        const int expected = std::rand() % 9 + 1;
        const int following = std::rand();
        std::srand(seed);
        ASSERT_EQ(ymDraw::StartWipe(1, 0, 100.0f, 4), 1);
        EXPECT_EQ(Wipe.type, expected);
        EXPECT_EQ(std::rand(), following);  // exactly one rand() was drawn
        ymDraw::AbandonWipe();
    }
}

TEST(Wipes, StartWhileRunningIsRefusedAndUnknownTypesNeverStart) {
    OpenWipingScreen(40, 30);
    ASSERT_EQ(ymDraw::StartWipe(0, 2, 10.0f, 0), 1);
    const Window during = Clip();
    const ymDraw::WipeState before = Wipe;
    EXPECT_EQ(ymDraw::StartWipe(1, 3, 99.0f, 0), 0);
    EXPECT_EQ(Clip(), during);
    EXPECT_EQ(Wipe.type, before.type);
    EXPECT_EQ(Wipe.mode, before.mode);
    ymDraw::AbandonWipe();
    EXPECT_EQ(Clip(), (Window{0, 0, 40, 30}));
    // A type outside 0 to 9 would never finish and block every later wipe.
    EXPECT_EQ(ymDraw::StartWipe(0, 10, 10.0f, 0), 0);
    EXPECT_EQ(ymDraw::StartWipe(0, -1, 10.0f, 0), 0);
    EXPECT_EQ(Wipe.state, 0);
    EXPECT_EQ(Clip(), (Window{0, 0, 40, 30}));
}

TEST(Wipes, FromClosedTheWindowComesBackFirstAndANegativeSpeedStillFinishes) {
    OpenWipingScreen(40, 30);
    ymDraw::CloseClipWindow();
    EXPECT_EQ(Clip(), (Window{0, 0, 0, 0}));
    EXPECT_EQ(Wipe.state, -1);
    // A second close keeps the window saved by the first.
    ymDraw::CloseClipWindow();
    ASSERT_EQ(ymDraw::StartWipe(0, 5, -500.0f, 0), 1);
    EXPECT_EQ(Clip(), (Window{0, 15, 40, 15}));
    RunWipe(100);
    ASSERT_EQ(gFrames.size(), 15u);  // at least one pixel a frame
    EXPECT_EQ(gFrames[0].window, (Window{0, 14, 40, 16}));
    EXPECT_EQ(Clip(), (Window{0, 0, 40, 30}));
    EXPECT_EQ(Wipe.opened, 1);
}

void SceneThatMovesOn() {
    ymDraw::StepWipe();
    gFrames.push_back({ymSystem::FrameTime, Clip()});
    if (gFrames.size() == 3) {
        Scene = 2;
        ymSystem::App.previousScene = 0;
    }
    ymDraw::Present();
}

TEST(Wipes, ASceneChangeAbandonsARunningWipeAndBringsItsWindowBack) {
    OpenWipingScreen(40, 30);
    SceneTable[1] = SceneThatMovesOn;
    SceneTable[2] = SceneThatMovesOn;
    ymDraw::SetClipWindow(5, 5, 35, 25);
    ASSERT_EQ(ymDraw::StartWipe(0, 3, 0.0f, 0), 1);
    test::RunFrames(3);
    EXPECT_EQ(gFrames[2].window, (Window{32, 5, 35, 25}));
    EXPECT_EQ(Wipe.state, 0);
    EXPECT_EQ(Clip(), (Window{5, 5, 35, 25}));
    // A closed window is not a running wipe: it stays closed across scenes.
    ymDraw::CloseClipWindow();
    test::RunFrames(1);
    EXPECT_EQ(Clip(), (Window{5, 5, 5, 5}));
    EXPECT_EQ(Wipe.state, -1);
}

}  // namespace
