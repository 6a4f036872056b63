// Window messages into input state, through the real queue and procedure.
#include <gtest/gtest.h>

#include "lib/system/app_state.h"
#include "platform/input_events.h"
#include "platform/window.h"
#include "shell/main_loop.h"
#include "support/headless_app.h"

using ymSystem::App;
using ymSystem::Input;

namespace {

// Presses and releases the same button at one point as two queued input events; Input changes only
// once the queue is handled, which is why each test calls HandleMessages after it.
void Click(int button, int x, int y) {
    platform::input::MouseButton(button, true, x, y);
    platform::input::MouseButton(button, false, x, y);
}

}  // namespace

// The press and its release arrive together, so after handling leftClick is 1 while leftHeld is
// already back to 0; one frame later the one-frame flag is cleared again.
TEST(WindowProc, AClickBetweenFramesIsSeenByTheNextFrameOnly) {
    test::OpenWindow();
    Click(1, 10, 20);
    test::HandleMessages();
    EXPECT_EQ(Input.leftClick, 1);
    EXPECT_EQ(Input.leftHeld, 0);
    EXPECT_EQ(Input.lastButton, 1);
    test::RunFrames(1);
    EXPECT_EQ(Input.leftClick, 0);
}

TEST(WindowProc, AQuickSecondClickIsADoubleClickOnly) {
    test::OpenWindow();
    Click(1, 50, 50);
    test::HandleMessages();
    test::RunFrames(1);
    // Cleared by hand so the check below can show that a double click leaves lastButton alone,
    // while the single click before it set it to 1.
    Input.lastButton = 0;
    // One pixel away and one frame after the first click, near enough in place and time to pair
    // with it: only leftDoubleClick is set, never leftClick as well.
    Click(1, 51, 50);
    test::HandleMessages();
    EXPECT_EQ(Input.leftDoubleClick, 1);
    EXPECT_EQ(Input.leftClick, 0);
    EXPECT_EQ(Input.lastButton, 0);
    test::RunFrames(1);
    EXPECT_EQ(Input.leftDoubleClick, 0);
    // A third quick press starts a new pair.
    Click(1, 51, 50);
    test::HandleMessages();
    // The pair is already used up, so a third press counts as a plain click again.
    EXPECT_EQ(Input.leftClick, 1);
}

TEST(WindowProc, ClicksTooFarApartOrTooSlowAreTwoClicks) {
    test::OpenWindow();
    Scene = 1;  // frames present, so the clock moves
    Click(2, 50, 50);
    test::HandleMessages();
    test::RunFrames(1);
    Click(2, 53, 50);  // 3 pixels away
    test::HandleMessages();
    // Three pixels is already too far to pair, so the second press is a new single click.
    EXPECT_EQ(Input.rightClick, 1);
    EXPECT_EQ(Input.rightDoubleClick, 0);
    // At 60 frames a second, 31 frames are about 31 × 1000 / 60 ≈ 517 ms.
    test::RunFrames(31);  // more than half a second
    Click(2, 53, 50);
    test::HandleMessages();
    EXPECT_EQ(Input.rightClick, 1);
    EXPECT_EQ(Input.rightDoubleClick, 0);
}

// buttonHeld names the last button pressed, not the first: pressing 1, then 2, then releasing 1
// leaves 2 with right held and left not; releasing 2 brings it to 0.
TEST(WindowProc, ButtonHeldCodeFollowsTheLastPressedButton) {
    test::OpenWindow();
    platform::input::MouseButton(1, true, 0, 0);
    platform::input::MouseButton(2, true, 0, 0);
    platform::input::MouseButton(1, false, 0, 0);
    test::HandleMessages();
    EXPECT_EQ(Input.buttonHeld, 2);
    EXPECT_EQ(Input.leftHeld, 0);
    EXPECT_EQ(Input.rightHeld, 1);
    platform::input::MouseButton(2, false, 0, 0);
    test::HandleMessages();
    EXPECT_EQ(Input.buttonHeld, 0);
}

// The move message keeps the client origin signed, so -30 stays -30, while mouse coordinates are
// read as unsigned 16-bit halves.
TEST(WindowProc, MouseAndMoveMessagesReadTheirHalves) {
    test::OpenWindow();
    platform::input::Moved(-30, 5);  // dragged partly off the desktop's left edge
    platform::input::MouseMove(399, 250);
    test::HandleMessages();
    EXPECT_EQ(App.clientOriginX, -30);
    EXPECT_EQ(App.clientOriginY, 5);
    EXPECT_EQ(Input.mouseX, 399);
    EXPECT_EQ(Input.mouseY, 250);
    platform::input::MouseMove(-2, 3);  // outside a captured pointer's window: unsigned halves
    test::HandleMessages();
    // -2 read as an unsigned 16-bit half is 65536 - 2 = 65534.
    EXPECT_EQ(Input.mouseX, 65534);
}

// KeyDown sets both lastKey and keyLatch; KeyUp clears lastKey only, so keyLatch still holds the
// last key pressed after it is let go.
TEST(WindowProc, KeysSetAndClearTheLatchedStateAndAltIsSwallowed) {
    test::OpenWindow();
    platform::input::KeyDown('1', false, false);
    test::HandleMessages();
    EXPECT_EQ(Input.lastKey, '1');
    EXPECT_EQ(Input.keyLatch, '1');
    platform::input::KeyUp('1', false);
    test::HandleMessages();
    EXPECT_EQ(Input.lastKey, 0);
    EXPECT_EQ(Input.keyLatch, '1');
    // Alt+F4 and other system keys do nothing while the Alt mode is 0.
    platform::input::KeyDown(platform::VK_MENU, true, false);
    platform::input::KeyDown(platform::VK_F4, true, false);
    // HandleMessages returns true here because no WM_QUIT came out of the queue; it returns false
    // in the Esc test below.
    EXPECT_TRUE(test::HandleMessages());
    EXPECT_EQ(App.released, 0);
    EXPECT_EQ(Input.lastKey, 0);
}

TEST(WindowProc, DeactivationShowsTheCursorAndStopsFrames) {
    test::OpenWindow();
    EXPECT_EQ(App.active, 1);
    // The cursor is hidden first so that showing it again on deactivation is a change the test can
    // see.
    App.cursorShown = 0;
    platform::ShowCursor(false);
    platform::input::Activate(false);
    test::HandleMessages();
    EXPECT_EQ(App.active, 0);
    EXPECT_EQ(App.cursorShown, 1);
}

// Two Esc presses, the second with its last flag set, lead through WM_CLOSE and WM_DESTROY to
// WM_QUIT; release runs once and the main window handle is gone.
TEST(WindowProc, EscTwiceReleasesOnceAndEndsTheLoop) {
    test::OpenWindow();
    platform::input::KeyDown(platform::VK_ESCAPE, false, false);
    platform::input::KeyDown(platform::VK_ESCAPE, false, true);
    EXPECT_FALSE(test::HandleMessages());  // WM_CLOSE, WM_DESTROY, WM_QUIT
    EXPECT_EQ(App.released, 1);
    EXPECT_EQ(App.closeState, 2);
    EXPECT_EQ(platform::MainWindow(), nullptr);
}

TEST(WindowProc, TheCloseButtonReleasesOnceWithoutASecondClose) {
    test::OpenWindow();
    platform::input::CloseRequested();
    platform::MSG message;
    std::vector<std::uint32_t> seen;
    // Drains the queue the way a main loop does, recording each message and stopping at WM_QUIT
    // without dispatching it, so exactly one WM_CLOSE must follow WM_SYSCOMMAND.
    while (platform::PeekMessage(&message)) {
        seen.push_back(message.message);
        if (message.message == platform::WM_QUIT) break;
        platform::DispatchMessage(&message);
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{platform::WM_SYSCOMMAND, platform::WM_CLOSE,
                                                platform::WM_QUIT}));
    EXPECT_EQ(App.released, 1);
    EXPECT_EQ(App.closeState, 2);
}
