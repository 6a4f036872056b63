// The key wait and the key poll over the window procedure's state.
#include <gtest/gtest.h>

#include "lib/draw/draw_state.h"
#include "lib/draw/screen.h"
#include "lib/input/keys.h"
#include "lib/input/pointer.h"
#include "lib/system/app_state.h"
#include "platform/host/headless/virtual_clock.h"
#include "platform/input_events.h"
#include "platform/window.h"
#include "support/headless_app.h"

namespace {

void Press(int key) {
    platform::input::KeyDown(static_cast<std::uint32_t>(key), false, false);
    test::HandleMessages();
}

void Release(int key) {
    platform::input::KeyUp(static_cast<std::uint32_t>(key), false);
    test::HandleMessages();
}

// Each press lands 20 pixels from the last, so no two make a double click.
void Button(int button, bool down) {
    static int x = 0;
    if (down) x += 20;
    platform::input::MouseButton(button, down, x, 10);
    test::HandleMessages();
}

int WaitDigits() {
    return ymSystem::WaitKey('1', '2', '3', 0);
}

}  // namespace

TEST(WaitKey, ReturnsOnTheCallAfterTheRelease) {
    test::OpenWindow();
    EXPECT_EQ(WaitDigits(), 0);  // arms
    Press('2');
    EXPECT_EQ(WaitDigits(), 0);
    EXPECT_EQ(WaitDigits(), 0);
    Release('2');
    EXPECT_EQ(WaitDigits(), '2');
    EXPECT_EQ(WaitDigits(), 0);  // used up
    EXPECT_EQ(ymSystem::Input.keyLatch, 0);
}

TEST(WaitKey, APressBeforeArmingCountsOnceReleased) {
    test::OpenWindow();
    Press('1');  // held when the screen appears
    for (int call = 0; call < 3; ++call) EXPECT_EQ(WaitDigits(), 0);
    Release('1');
    EXPECT_EQ(WaitDigits(), '1');
}

TEST(WaitKey, APressAndReleaseBetweenTwoCallsStillCounts) {
    test::OpenWindow();
    EXPECT_EQ(WaitDigits(), 0);
    Press('3');
    Release('3');
    EXPECT_EQ(WaitDigits(), '3');
}

TEST(WaitKey, OverlappingKeysGiveTheLatestOnceBothAreUp) {
    test::OpenWindow();
    EXPECT_EQ(WaitDigits(), 0);
    Press('1');
    EXPECT_EQ(WaitDigits(), 0);
    Press('2');
    EXPECT_EQ(WaitDigits(), 0);
    Release('1');
    EXPECT_EQ(WaitDigits(), 0);  // '2' is still down
    Release('2');
    EXPECT_EQ(WaitDigits(), '2');  // re-arms and finds the latched, released '2'
    EXPECT_EQ(WaitDigits(), 0);
}

TEST(WaitKey, MouseCodesAndAHeldButtonThatBlocksArming) {
    test::OpenWindow();
    Button(1, true);
    EXPECT_EQ(ymSystem::WaitKey(13, 0), 0);
    Press(13);
    Release(13);
    EXPECT_EQ(ymSystem::WaitKey(13, 0), 0);  // the held button kept it from arming
    Button(1, false);
    EXPECT_EQ(ymSystem::WaitKey(13, 0), 13);  // arms, and the latched Enter completes it

    EXPECT_EQ(ymSystem::WaitKey(1, 0), 0);
    Button(1, true);
    EXPECT_EQ(ymSystem::WaitKey(1, 0), 0);
    Button(1, false);
    EXPECT_EQ(ymSystem::WaitKey(1, 0), 1);
    // A click does nothing to a list of keys.
    Button(1, true);
    Button(1, false);
    EXPECT_EQ(WaitDigits(), 0);
    EXPECT_EQ(WaitDigits(), 0);
}

TEST(GetKey, FourStatesOverAPressHeldForThreePolls) {
    test::OpenWindow();
    int state = 0;
    std::vector<int> seen;
    Press('A');
    for (int poll = 0; poll < 3; ++poll) {
        ymSystem::GetKey('A', &state);
        seen.push_back(state);
    }
    Release('A');
    ymSystem::GetKey('A', &state);
    seen.push_back(state);
    ymSystem::GetKey('A', &state);
    seen.push_back(state);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 3, 2, 0}));
    // Nothing is reported while input is suspended.
    ymSystem::SuspendInput();
    Press('A');
    ymSystem::GetKey('A', &state);
    EXPECT_EQ(state, 0);
}

TEST(InputRouting, SuspendedInputOnlyCapturesKeysAndEscDoesNotEnd) {
    test::OpenWindow();
    ymSystem::SuspendInput();
    Press(27);
    Button(1, true);
    EXPECT_EQ(ymSystem::Input.capturedKey, 27);
    EXPECT_EQ(ymSystem::Input.lastKey, 0);
    EXPECT_EQ(ymSystem::Input.leftClick, 0);
    EXPECT_EQ(ymSystem::App.released, 0);
    Release(27);
    EXPECT_EQ(ymSystem::Input.capturedKey, 0);
    ymSystem::ResumeInput();
    Press(27);
    EXPECT_EQ(ymSystem::App.released, 1);
}

TEST(InputRouting, CountedKeyCountsReleasesAndAltModesRouteSystemKeys) {
    test::OpenWindow();
    ymSystem::SetCountKey(' ');
    for (int i = 0; i < 3; ++i) {
        Press(' ');
        Release(' ');
    }
    EXPECT_EQ(ymSystem::GetKeyCount(), 3);

    platform::input::KeyDown('X', true, false);  // Alt+X
    test::HandleMessages();
    EXPECT_EQ(ymSystem::Input.lastKey, 0);  // mode 0 swallows every system key
    ymSystem::SetAltMode(2);
    platform::input::KeyDown(platform::VK_MENU, true, false);
    test::HandleMessages();
    EXPECT_EQ(ymSystem::Input.lastKey, 0);  // mode 2 swallows Alt itself
    platform::input::KeyDown('Y', true, false);
    test::HandleMessages();
    EXPECT_EQ(ymSystem::Input.lastKey, 'Y');  // and passes the others on
}

TEST(Pointer, ConfinementFollowsTheClipOperations) {
    test::OpenWindow();
    ymDraw::screenWidth = 400;
    ymDraw::screenHeight = 400;
    EXPECT_EQ(ymSystem::IsCursorClipped(), 0);
    ymSystem::ClipCursorRect(10, 10, 20, 20);
    EXPECT_EQ(ymSystem::IsCursorClipped(), 1);
    platform::RECT rect{};
    EXPECT_TRUE(platform::GetClipCursor(&rect));
    EXPECT_EQ(rect.right, 20);
    ymSystem::UnclipCursor();
    EXPECT_EQ(ymSystem::IsCursorClipped(), 0);
    ymSystem::ClipCursorWindow();
    EXPECT_EQ(ymSystem::IsCursorClipped(), 1);
    EXPECT_TRUE(platform::GetClipCursor(&rect));
    EXPECT_EQ(rect.left, ymSystem::App.clientOriginX);
    // The pointer moves relative to the client area.
    ymSystem::SetMousePos(5, 7);
    const platform::POINT p = platform::GetCursorPos();
    EXPECT_EQ(p.x, ymSystem::App.clientOriginX + 5);
    EXPECT_EQ(p.y, ymSystem::App.clientOriginY + 7);
}

TEST(Pointer, AConfinedPointerStaysInsideItsRectangle) {
    test::UseInputScript(
        "0 move -10 50\n"
        "1 move 500 300\n"
        "2 move -40 -5\n");
    test::OpenWindow();
    ymDraw::screenWidth = 400;
    ymDraw::screenHeight = 400;
    ymSystem::ClipCursorWindow();
    // Confining a pointer that lies outside brings it in at once.
    test::HandleMessages();
    platform::POINT p = platform::GetCursorPos();
    EXPECT_EQ(p.x, ymSystem::App.clientOriginX);
    EXPECT_EQ(p.y, ymSystem::App.clientOriginY + 50);
    EXPECT_EQ(ymSystem::Input.mouseX, 0);
    EXPECT_EQ(ymSystem::Input.mouseY, 50);
    // A move past the right edge ends on the last column inside, and the
    // window hears of the position the pointer really has.
    platform::headless::AdvanceOneRefresh();
    test::HandleMessages();
    p = platform::GetCursorPos();
    EXPECT_EQ(p.x, ymSystem::App.clientOriginX + 399);
    EXPECT_EQ(ymSystem::Input.mouseX, 399);
    EXPECT_EQ(ymSystem::Input.mouseY, 300);
    platform::headless::AdvanceOneRefresh();
    test::HandleMessages();
    EXPECT_EQ(ymSystem::Input.mouseX, 0);
    EXPECT_EQ(ymSystem::Input.mouseY, 0);
}
