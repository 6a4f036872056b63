// The joystick operations, with pads plugged, pulled, steered and pressed by
// the headless input script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/draw/draw_state.h"
#include "lib/draw/screen.h"
#include "lib/input/input_state.h"
#include "lib/input/joystick.h"
#include "lib/input/keys.h"
#include "lib/system/app_state.h"
#include "platform/host/headless/virtual_clock.h"
#include "support/headless_app.h"

namespace {

using namespace ymSystem;

// Starts the program with the script and sets the joystick up as the
// screen set-up does.
void Start(const std::string& script) {
    // The script is set before the window opens and before InitJoystick, so pads plugged at frame
    // 0 already exist when the set-up reads their resting positions; a pad plugged at frame 1 or
    // later misses that reading.
    test::UseInputScript(script);
    test::OpenWindow();
    // Does the joystick set-up that the screen set-up does: it reads each plugged pad's resting
    // position, which GetJoystickCenter later reports.
    InitJoystick();
}

// One vertical blank later: the script's lines for that frame arrive.
void NextFrame() {
    // Each refresh delivers the script lines stamped with the next frame number, so the first call
    // brings frame 1.
    platform::headless::AdvanceOneRefresh();
    test::HandleMessages();
}

// Holds the four outputs of a four-button read; the defaulted == lets EXPECT_EQ compare all four
// at once, and Four{} is the all-zero result every failed read must write.
struct Four {
    int v[4] = {};
    bool operator==(const Four&) const = default;
};

// Reads through one of the operations with two or four outputs.
Four Read(void (*read)(int, int*, int*, int*, int*), int joystick) {
    // Starting at -9 means an operation that skips an output instead of writing 0 makes a
    // zero-expecting check fail.
    Four f{{-9, -9, -9, -9}};  // an output left unwritten shows
    read(joystick, &f.v[0], &f.v[1], &f.v[2], &f.v[3]);
    return f;
}

// The two-output form of the same read, with the same -9 start for each output.
std::pair<int, int> Read(void (*read)(int, int*, int*), int joystick) {
    int a = -9, b = -9;
    read(joystick, &a, &b);
    return {a, b};
}

// One short wrapper per library read, so each test line names the operation it checks.
Four Buttons(int joystick) {
    return Read(GetJoyButtons, joystick);
}
Four States(int joystick) {
    return Read(GetJoyButtonStates, joystick);
}
Four Holds(int joystick) {
    return Read(GetJoyButtonHolds, joystick);
}
std::pair<int, int> Direction(int joystick) {
    return Read(GetJoyDirection, joystick);
}
std::pair<int, int> Position(int joystick) {
    return Read(GetJoyPosition, joystick);
}
std::pair<int, int> Stick(int joystick) {
    return Read(GetJoyStick, joystick);
}
std::pair<int, int> Center(int joystick) {
    return Read(GetJoystickCenter, joystick);
}

// Stored values that a failed reading must leave alone.
void FillRecord(int joystick) {
    // Each hold and state index gets its own value (holds 10 to 13, states 0 to 3), so a read that
    // writes the wrong slot shows.
    JoystickRecord& r = Joysticks[joystick];
    r.stickX = 50.0f;
    r.stickY = -30.0f;
    r.stickSpeed = 200.0f;
    r.buttonSpeed = 50.0f;
    for (int b = 0; b < 4; ++b) {
        r.hold[b] = 10.0f + b;
        r.buttonState[b] = b;
    }
}

// Speeds are not checked here; tests that care about them check stickSpeed or buttonSpeed on their
// own.
void ExpectRecordKept(int joystick) {
    const JoystickRecord& r = Joysticks[joystick];
    EXPECT_EQ(r.stickX, 50.0f);
    EXPECT_EQ(r.stickY, -30.0f);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(r.hold[b], 10.0f + b) << "hold " << b + 1;
        EXPECT_EQ(r.buttonState[b], b) << "state " << b + 1;
    }
}

}  // namespace

TEST(Joystick, WithoutAPadEveryReadingFailsAndNothingStoredChanges) {
    // An empty script plugs no pad, so both numbers have nothing to read at set-up and rest at 0,
    // 0.
    Start("");
    EXPECT_EQ(Center(0), std::make_pair(0, 0));
    EXPECT_EQ(Center(1), std::make_pair(0, 0));
    FillRecord(0);
    EXPECT_EQ(Direction(0), std::make_pair(0, 0));
    // 5 is the keypad code for the middle, the answer when no pad can be read.
    EXPECT_EQ(GetJoyKeypad(0), 5);
    EXPECT_EQ(Position(0), std::make_pair(0, 0));
    EXPECT_EQ(Stick(0), std::make_pair(0, 0));
    EXPECT_EQ(GetJoyButton(0, 1), 0);
    EXPECT_EQ(GetJoyButtonState(0, 2), 0);
    EXPECT_EQ(Buttons(0), Four{});
    EXPECT_EQ(States(0), Four{});
    EXPECT_EQ(Holds(0), Four{});
    ExpectRecordKept(0);
}

TEST(Joystick, ANumberOtherThanZeroOrOneIsNoJoystick) {
    // Both numbers hold a real pad with button 1 down, so the zeros below come from the number
    // alone and not from a missing pad.
    Start("0 joy-plug a\n0 joy-plug b\n0 joy-down a 1\n0 joy-down b 1\n");
    FillRecord(0);
    FillRecord(1);
    for (int number : {-1, 2, 7}) {
        SCOPED_TRACE(number);
        // A speed set on a bad number must reach no record: stickSpeed 200 from FillRecord is
        // still there afterwards.
        SetJoystickSpeed(number, 1.0f, 1.0f);
        EXPECT_EQ(Center(number), std::make_pair(0, 0));
        EXPECT_EQ(Direction(number), std::make_pair(0, 0));
        EXPECT_EQ(GetJoyKeypad(number), 5);
        EXPECT_EQ(Position(number), std::make_pair(0, 0));
        EXPECT_EQ(Stick(number), std::make_pair(0, 0));
        EXPECT_EQ(GetJoyButton(number, 1), 0);
        EXPECT_EQ(GetJoyButtonState(number, 1), 0);
        EXPECT_EQ(GetJoyButtonHold(number, 1), 0.0f);
        EXPECT_EQ(Buttons(number), Four{});
        EXPECT_EQ(States(number), Four{});
        EXPECT_EQ(Holds(number), Four{});
    }
    ExpectRecordKept(0);
    ExpectRecordKept(1);
    EXPECT_EQ(Joysticks[0].stickSpeed, 200.0f);
    EXPECT_EQ(GetJoyButton(0, 1), 1);  // the real pads still read
    EXPECT_EQ(GetJoyButton(1, 1), 1);
}

TEST(Joystick, DirectionsAreJudgedAgainstTheRestingPosition) {
    // Resting at 32767: left at or below 16383, right at or above 49150.
    const int xs[] = {0, 16383, 16384, 32767, 49149, 49150, 65535};
    // The thresholds are half the rest: 32767 / 2 = 16383 for left, and 32767 + 16383 = 49150 for
    // right, so 16384 and 49149 still count as centred.
    const int expected[] = {-1, -1, 0, 0, 0, 1, 1};
    std::string script = "0 joy-plug a\n";
    for (int i = 0; i < 7; ++i) {
        // Frames start at 1, so at frame 0 the pad sits at its rest when InitJoystick reads it. Y
        // runs through the list backwards: frame 1 is x 0, y 65535, which reads (-1, 1).
        script += std::to_string(i + 1) + " joy-stick a " + std::to_string(xs[i]) + " " +
                  std::to_string(xs[6 - i]) + "\n";
    }
    Start(script);
    EXPECT_EQ(Center(0), std::make_pair(32767, 32767));
    for (int i = 0; i < 7; ++i) {
        NextFrame();
        SCOPED_TRACE(xs[i]);
        EXPECT_EQ(Direction(0), std::make_pair(expected[i], expected[6 - i]));
        EXPECT_EQ(Position(0), std::make_pair(xs[i], xs[6 - i]));
    }
}

TEST(Joystick, KeypadCodesFollowTheNumericKeypad) {
    struct Case {
        int x, y, keypad;
    };
    // Like a numeric keypad: x 0, 32767, 65535 is left, middle, right; y 0 is the top row (7 8 9),
    // and y 65535 the bottom row (1 2 3).
    const Case cases[] = {
        {0, 0, 7},         {32767, 0, 8}, {65535, 0, 9},     {0, 32767, 4},     {32767, 32767, 5},
        {65535, 32767, 6}, {0, 65535, 1}, {32767, 65535, 2}, {65535, 65535, 3},
    };
    std::string script = "0 joy-plug a\n";
    int frame = 1;
    for (const Case& c : cases) {
        script += std::to_string(frame++) + " joy-stick a " + std::to_string(c.x) + " " +
                  std::to_string(c.y) + "\n";
    }
    Start(script);
    for (const Case& c : cases) {
        NextFrame();
        EXPECT_EQ(GetJoyKeypad(0), c.keypad) << c.x << " " << c.y;
    }
}

TEST(Joystick, PositionsNearTheMiddleReadAsTheMiddle) {
    // 30000 and 35000 lie 2767 and 2233 from 32767 and snap to it; 28000 and 37535 lie 4767 and
    // 4768 away and are reported unchanged.
    Start("0 joy-plug a\n1 joy-stick a 30000 35000\n2 joy-stick a 28000 37535\n");
    NextFrame();
    EXPECT_EQ(Position(0), std::make_pair(32767, 32767));
    NextFrame();
    EXPECT_EQ(Position(0), std::make_pair(28000, 37535));
}

TEST(Joystick, TheStickValueMovesAtTheStickSpeedAndComesBack) {
    // Right from frame 1, up from frame 3, centred from frame 8.
    Start(
        "0 joy-plug a\n1 joy-stick a 65535 32767\n3 joy-stick a 65535 0\n"
        "8 joy-stick a 32767 32767\n");
    // Speed 200 at FrameTime 0.1 moves the value 20 per read, capped at 100: x reaches 100 at
    // frame 5 and y reaches -100 at frame 7, then both return 20 per frame from frame 8, reaching
    // 0 at frame 12.
    SetJoystickSpeed(0, 200.0f, 0.0f);
    const std::vector<std::pair<int, int>> expected = {
        {20, 0},   {40, 0},   {60, -20}, {80, -40}, {100, -60}, {100, -80}, {100, -100},
        {80, -80}, {60, -60}, {40, -40}, {20, -20}, {0, 0},     {0, 0},
    };
    for (const auto& values : expected) {
        NextFrame();
        // The value steps when it is read, using FrameTime at that moment, so it is set before
        // each Stick call.
        FrameTime = 0.1f;
        EXPECT_EQ(Stick(0), values) << "frame " << platform::headless::Refreshes();
    }
}

TEST(Joystick, UntilASpeedIsSetTheStickAndHoldValuesStayZero) {
    // After Start both speeds are 0, so a stick pushed fully to a corner and a held button still
    // add nothing over three reads.
    Start("0 joy-plug a\n0 joy-stick a 0 65535\n0 joy-down a 1\n");
    FrameTime = 0.1f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Stick(0), std::make_pair(0, 0));
        EXPECT_EQ(GetJoyButtonHold(0, 1), 0.0f);
    }
}

TEST(Joystick, AHoldGrowsToOneHundredAndDropsAtTheRelease) {
    // Button 1 held for 2.5 s of 0.1 s frames, then released.
    Start("0 joy-plug a\n1 joy-down a 1\n26 joy-up a 1\n");
    // Button speed 50 at 0.1 s frames adds 5 per frame: 100 at frame 20, held there through frame
    // 25, and 0 on the frame the release arrives.
    SetJoystickSpeed(0, 0.0f, 50.0f);
    for (int frame = 1; frame <= 26; ++frame) {
        NextFrame();
        FrameTime = 0.1f;
        const float expected = frame <= 20 ? 5.0f * frame : frame <= 25 ? 100.0f : 0.0f;
        EXPECT_EQ(GetJoyButtonHold(0, 1), expected) << "frame " << frame;
    }
}

TEST(Joystick, HoldsOfFourButtonsAreReadTogether) {
    Start("0 joy-plug a\n1 joy-down a 1\n1 joy-down a 3\n3 joy-up a 1\n");
    SetJoystickSpeed(0, 0.0f, 50.0f);
    // Buttons 1 and 3 each grow by 5; button 1's release at frame 3 drops it straight to 0 while
    // button 3 carries on to 15.
    const Four expected[] = {{{5, 0, 5, 0}}, {{10, 0, 10, 0}}, {{0, 0, 15, 0}}};
    for (const Four& e : expected) {
        NextFrame();
        FrameTime = 0.1f;
        EXPECT_EQ(Holds(0), e);
    }
}

TEST(Joystick, ButtonsGoThroughTheFourStates) {
    // Button 2 down for three polls; button 4 pressed again right after its release.
    Start(
        "0 joy-plug a\n1 joy-down a 2\n1 joy-down a 4\n2 joy-up a 4\n3 joy-down a 4\n"
        "4 joy-up a 2\n");
    // States: 1 on the first poll a button is down, 3 while held, 2 on the first poll after
    // release, 0 once up. Button 4 goes 1, 2, then reads 3 rather than 1 when pressed again right
    // after its 2.
    const Four expected[] = {
        {{0, 1, 0, 1}}, {{0, 3, 0, 2}}, {{0, 3, 0, 3}}, {{0, 2, 0, 3}}, {{0, 0, 0, 3}},
    };
    for (const Four& e : expected) {
        NextFrame();
        EXPECT_EQ(States(0), e) << "frame " << platform::headless::Refreshes();
        // The plain reading is 1 exactly while the button is down, that is in states 1 and 3.
        EXPECT_EQ(Buttons(0).v[1], e.v[1] == 1 || e.v[1] == 3 ? 1 : 0);
    }
    EXPECT_EQ(GetJoyButtonState(0, 4), 3);
}

TEST(Joystick, StatesReadZeroWhileInputIsHeldBack) {
    Start("0 joy-plug a\n0 joy-down a 1\n");
    // Suspending input zeroes the stored state as well as the reading, so after ResumeInput the
    // still-held button starts again from 1. A nonzero transitionLevel or backgroundOn also makes
    // states read 0.
    EXPECT_EQ(GetJoyButtonState(0, 1), 1);
    SuspendInput();
    EXPECT_EQ(GetJoyButtonState(0, 1), 0);
    EXPECT_EQ(Joysticks[0].buttonState[0], 0);
    ResumeInput();
    EXPECT_EQ(GetJoyButtonState(0, 1), 1);  // from 0 again: a fresh press
    ymDraw::transitionLevel = 3;
    EXPECT_EQ(States(0), Four{});
    ymDraw::transitionLevel = 0;
    ymDraw::backgroundOn = 1;
    EXPECT_EQ(GetJoyButtonState(0, 1), 0);
    ymDraw::backgroundOn = 0;
    EXPECT_EQ(GetJoyButtonState(0, 1), 1);
    EXPECT_EQ(GetJoyButton(0, 1), 1);  // the plain reading is never held back
}

TEST(Joystick, ButtonNumbersOutsideTheirRangeReadZeroAndTouchNothing) {
    std::string script = "0 joy-plug a\n";
    // All 32 buttons are held: GetJoyButton reads 1 to 32, while state and hold reads only cover
    // buttons 1 to 4, so 5 and 32 read 0 there.
    for (int b = 1; b <= 32; ++b) script += "0 joy-down a " + std::to_string(b) + "\n";
    Start(script);
    FillRecord(0);
    EXPECT_EQ(GetJoyButton(0, 32), 1);
    for (int button : {-1, 0, 33, 1000}) EXPECT_EQ(GetJoyButton(0, button), 0) << button;
    for (int button : {-1, 0, 5, 32}) {
        EXPECT_EQ(GetJoyButtonState(0, button), 0) << button;
        EXPECT_EQ(GetJoyButtonHold(0, button), 0.0f) << button;
    }
    ExpectRecordKept(0);
}

TEST(Joystick, AStickUnreadableAtSetUpRestsAtZero) {
    // Plugged in after the set-up: nothing counts as centred.
    Start("1 joy-plug a\n2 joy-stick a 0 1\n");
    // Plugged after the set-up, the pad's centre stays 0, 0. Its rest of 32767 then lies right of
    // and below that centre, so it reads (1, 1) and keypad 3, and a later x of 0 reads left.
    EXPECT_EQ(Center(0), std::make_pair(0, 0));
    NextFrame();
    EXPECT_EQ(Direction(0), std::make_pair(1, 1));  // at rest, 32767
    EXPECT_EQ(GetJoyKeypad(0), 3);
    NextFrame();
    EXPECT_EQ(Direction(0), std::make_pair(-1, 1));
}

TEST(Joystick, APadPulledInTheMiddleOfAHoldReadsAsNoJoystick) {
    Start(
        "0 joy-plug a\n0 joy-down a 1\n0 joy-down a 2\n4 joy-pull a\n6 joy-plug a\n"
        "6 joy-down a 2\n");
    // Holds grow 5 per frame for three frames, then the pull at frame 4 makes the pad unreadable
    // until it is plugged in again at frame 6.
    SetJoystickSpeed(0, 0.0f, 50.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        NextFrame();
        FrameTime = 0.1f;
        EXPECT_EQ(Holds(0), (Four{{5 * frame, 5 * frame, 0, 0}}));
        // Polling the states every frame takes the stored states of buttons 1 and 2 to 3, which
        // the checks after the pull show survive it.
        States(0);
    }
    NextFrame();  // pulled
    FrameTime = 0.1f;
    EXPECT_EQ(Holds(0), Four{});
    EXPECT_EQ(Joysticks[0].hold[1], 15.0f);  // the four-value read leaves the holds
    EXPECT_EQ(GetJoyButtonHold(0, 1), 0.0f);
    EXPECT_EQ(Joysticks[0].hold[0], 0.0f);  // a button that cannot be read is up
    EXPECT_EQ(States(0), Four{});
    EXPECT_EQ(Joysticks[0].buttonState[0], 3);  // stored states stay
    EXPECT_EQ(Joysticks[0].buttonState[1], 3);
    EXPECT_EQ(GetJoyKeypad(0), 5);
    EXPECT_EQ(Position(0), std::make_pair(0, 0));
    NextFrame();
    NextFrame();  // plugged in again with button 2 down
    // Button 1's stored 3 meets an up button and reads 2; button 2's stored 3 meets a held button
    // and stays 3.
    EXPECT_EQ(States(0), (Four{{2, 3, 0, 0}}));
}

TEST(Joystick, PadsAreNumberedInTheOrderTheyArePluggedIn) {
    // Each pad holds its own button down, so a reading shows which pad it is.
    Start(
        "0 joy-plug b\n0 joy-down b 2\n1 joy-plug a\n1 joy-down a 1\n"
        "2 joy-plug c\n2 joy-down c 3\n3 joy-pull b\n5 joy-pull a\n5 joy-plug b\n"
        "5 joy-down b 4\n");
    // b, plugged first, takes number 0 and a takes 1 at frame 1. c waits at frame 2, takes b's 0
    // when b is pulled at frame 3, and b takes a's freed 1 at frame 5.
    EXPECT_EQ(Buttons(0), (Four{{0, 1, 0, 0}}));  // b
    EXPECT_EQ(Buttons(1), Four{});
    NextFrame();
    EXPECT_EQ(Buttons(1), (Four{{1, 0, 0, 0}}));  // a
    NextFrame();                                  // c waits: both numbers are taken
    EXPECT_EQ(Buttons(0), (Four{{0, 1, 0, 0}}));
    EXPECT_EQ(Buttons(1), (Four{{1, 0, 0, 0}}));
    NextFrame();  // b pulled: c takes its number
    EXPECT_EQ(Buttons(0), (Four{{0, 0, 1, 0}}));
    EXPECT_EQ(Buttons(1), (Four{{1, 0, 0, 0}}));
    NextFrame();
    NextFrame();  // a pulled, b plugged in again
    EXPECT_EQ(Buttons(0), (Four{{0, 0, 1, 0}}));
    EXPECT_EQ(Buttons(1), (Four{{0, 0, 0, 1}}));
}

TEST(Joystick, ResetClearsStickAndHoldValuesOnly) {
    Start("0 joy-plug a\n");
    FillRecord(1);
    // Record 1 has no pad behind it and is still cleared, while its speeds and button states stay
    // as FillRecord left them.
    ResetJoystick();
    const JoystickRecord& r = Joysticks[1];
    EXPECT_EQ(r.stickX, 0.0f);
    EXPECT_EQ(r.stickY, 0.0f);
    EXPECT_EQ(r.stickSpeed, 200.0f);
    EXPECT_EQ(r.buttonSpeed, 50.0f);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(r.hold[b], 0.0f);
        EXPECT_EQ(r.buttonState[b], b);
    }
}

TEST(Joystick, TheScreenSetUpReadsTheRestingPositionsAndClearsTheRecords) {
    test::UseInputScript("0 joy-plug a\n0 joy-stick a 20000 50000\n");
    test::OpenWindow();
    FillRecord(0);
    // Unlike ResetJoystick, the screen set-up also zeroes speeds and states and reads pad a's rest
    // of 20000, 50000 as its centre; number 1, with no pad, gets 0, 0.
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    EXPECT_EQ(Center(0), std::make_pair(20000, 50000));
    EXPECT_EQ(Center(1), std::make_pair(0, 0));
    EXPECT_EQ(Joysticks[0].stickSpeed, 0.0f);
    EXPECT_EQ(Joysticks[0].hold[0], 0.0f);
    EXPECT_EQ(Joysticks[0].buttonState[3], 0);
    EXPECT_EQ(Direction(0), std::make_pair(0, 0));  // its own rest is centred
}

TEST(JoystickScript, ABadPadLineStopsTheRunNamingIt) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"5 joy-plug z", "a pad is a letter from a to h"},
        {"5 joy-plug", "missing pad"},
        {"5 joy-stick a 70000 0", "x is 0 to 65535"},
        {"5 joy-stick a 0 -1", "y is 0 to 65535"},
        {"5 joy-stick a 5", "expected y"},
        {"5 joy-down a 33", "button is 1 to 32"},
        {"5 joy-up a 0", "button is 1 to 32"},
        {"5 joy-button a 1 2", "unexpected: 2"},
        {"5 joy-pull a b", "unexpected: b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const test::RunResult run = test::RunQuorvel(std::string("3 key esc\n") + c.line + "\n");
        EXPECT_EQ(run.exitCode, 2);
        const std::string expected = std::string("YM_INPUT_SCRIPT line 2: ") + c.message + "\n";
        EXPECT_EQ(run.stderrText.rfind(expected, 0), 0u) << run.stderrText;
    }
}

TEST(JoystickScript, AScriptWithPadsRunsTheGame) {
    // Uses each pad command in a run that ends on Esc at frame 4 with status 0.
    const test::RunResult run = test::RunQuorvel(
        "0 joy-plug a\n1 joy-stick a 0 65535\n2 joy-button a 3\n3 joy-pull a\n4 key esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
}
