// The frame's bookkeeping: scenes, blink, one-frame flags, cursor.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lib/draw/present.h"
#include "lib/system/app_state.h"
#include "lib/system/pacing.h"
#include "platform/input_events.h"
#include "platform/window.h"
#include "shell/main_loop.h"
#include "support/headless_app.h"

using ymSystem::App;
using ymSystem::Input;

namespace {

int sceneChangedSeen[16];
int sceneFrames = 0;

// A scene that records what it sees and re-enters itself on its second frame.
void ReenteringScene() {
    if (sceneFrames < 16) sceneChangedSeen[sceneFrames] = App.sceneChanged;
    if (++sceneFrames == 2) {
        Scene = 1;
        App.previousScene = 0;
    }
    ymDraw::Present();
}

}  // namespace

TEST(MainLoop, SceneChangedOnTheFirstFrameAndOnReenteringTheSameScene) {
    test::OpenWindow();
    SceneTable[1] = ReenteringScene;
    Scene = 1;
    test::RunFrames(4);
    EXPECT_EQ(sceneChangedSeen[0], 1);
    EXPECT_EQ(sceneChangedSeen[1], 0);
    EXPECT_EQ(sceneChangedSeen[2], 1);  // the frame after the scene re-entered itself
    EXPECT_EQ(sceneChangedSeen[3], 0);
}

TEST(MainLoop, BlinkIsOnForASecondThenOffForAFifth) {
    test::OpenWindow();
    Scene = 1;
    std::vector<int> blink;
    for (int frame = 0; frame < 90; ++frame) {
        test::RunFrames(1);
        blink.push_back(App.blink);
    }
    // 60 Hz: frame k ends at (k + 1) × 1000 / 60 ms, so the 1000 ms deadline
    // falls in frame 59 and the 200 ms after it in frame 71.
    EXPECT_EQ(blink[58], 1);
    EXPECT_EQ(blink[59], 0);
    EXPECT_EQ(blink[70], 0);
    EXPECT_EQ(blink[71], 1);
    EXPECT_EQ(blink[89], 1);
}

TEST(MainLoop, TheCursorHidesInsideTheClientAreaAndShowsOnItsEdges) {
    test::UseInputScript(
        "1 move 0 0\n"
        "2 move 399 399\n"
        "3 move 400 10\n"
        "4 move 10 400\n"
        "5 move -1 10\n");
    test::OpenWindow();
    Scene = 1;
    std::vector<int> shown;
    for (int frame = 0; frame < 6; ++frame) {
        test::RunFrames(1);
        shown.push_back(App.cursorShown);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 0, 1, 1, 1}));
}

TEST(MainLoop, FramesStopWhileInactiveAndTheFrameTimeRestartsOnActivation) {
    test::UseInputScript(
        "2 deactivate\n"
        "100 activate\n"
        "130 key esc\n");
    test::OpenWindow();
    Scene = 1;
    int frames = 0;
    for (;;) {
        platform::MSG message;
        if (platform::PeekMessage(&message)) {
            if (message.message == platform::WM_QUIT) break;
            platform::DispatchMessage(&message);
            continue;
        }
        if (App.active == 1) {
            RunFrame();
            ++frames;
            if (frames == 3) {
                EXPECT_EQ(ymSystem::FrameTime, 0.0f);  // measured from the activation
            }
        } else {
            platform::WaitMessage();
        }
    }
    EXPECT_EQ(frames, 2 + 30);
    EXPECT_EQ(App.released, 1);
}
