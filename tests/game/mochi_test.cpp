// The mochi-pounding game's two state machines and its result screen.
#include "game/mochi.h"
#include "game_fixture.h"

namespace {

using gametest::GameTest;

class MochiTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scene = 2;
        Mochi.level = 1;
        Mochi.partnerTimer = -1;
    }
    // Runs the game's frames through the main loop's real input path.
    static void Frames(int n) { test::RunFrames(n); }
};

TEST_F(MochiTest, Level1TurnEndsBeforeARaiseAndStrikeComeDown) {
    // A seed whose first two draws raise the mallet and then strike.
    unsigned seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        const int raise = std::rand() % 4;
        const int strike = std::rand() % 3;
        if (raise == 1 && strike != 1) break;
    }
    std::srand(seed);
    Mochi.pounderTimer = 24;  // just set by an idle decision
    std::vector<int> partner, pounder;
    for (int frame = 0; frame < 80; ++frame) {
        ymSystem::Input.leftClick = frame == 0 ? 1 : 0;
        UpdatePartner();
        UpdatePounder();
        partner.push_back(Mochi.partnerState);
        pounder.push_back(Mochi.pounderState);
    }
    // The turn lasts 26 frames, counted when it ends.
    EXPECT_EQ(partner[0], 1);
    EXPECT_EQ(partner[25], 1);
    EXPECT_EQ(partner[26], 0);
    EXPECT_EQ(Mochi.turnCount, 1);
    // Idle for 25 frames, raised for 31, striking for 13, then down.
    EXPECT_EQ(pounder[23], 0);
    EXPECT_EQ(pounder[24], 1);
    EXPECT_EQ(pounder[54], 1);
    EXPECT_EQ(pounder[55], 2);
    EXPECT_EQ(pounder[67], 2);
    EXPECT_EQ(pounder[68], 3);
}

TEST_F(MochiTest, AClickOnTheFrameTheMalletIsDownEndsTheGame) {
    Mochi.pounderState = 2;
    Mochi.pounderTimer = 0;
    ClickAt(100, 200);
    Frames(1);
    EXPECT_EQ(Mochi.partnerState, 1);
    EXPECT_EQ(Mochi.pounderState, 3);
    EXPECT_EQ(Mochi.resultFlag, 1);
    EXPECT_EQ(Scene, 4);
    EXPECT_EQ(Mochi.turnCount, 0);  // the turn in progress does not count
}

TEST_F(MochiTest, HoldingTheButtonStartsOneTurnAndADoubleClickToo) {
    Mochi.pounderTimer = 100000;  // the mallet stays up out of the way
    platform::input::MouseButton(1, true, 100, 200);
    Frames(60);
    EXPECT_EQ(Mochi.turnCount, 1);
    EXPECT_EQ(Mochi.partnerState, 0);
    platform::input::MouseButton(1, false, 100, 200);
    Frames(60);  // half a second: the next press is a new click
    platform::input::MouseButton(1, true, 100, 200);
    platform::input::MouseButton(1, false, 100, 200);
    platform::input::MouseButton(1, true, 100, 200);
    platform::input::MouseButton(1, false, 100, 200);
    Frames(60);
    EXPECT_EQ(Mochi.turnCount, 2);
    EXPECT_EQ(Mochi.partnerState, 0);
}

TEST_F(MochiTest, TheResultScreenShowsTheCountOnlyAfterAMochiGame) {
    Scene = 4;
    Mochi.turnCount = 7;
    Mochi.resultFlag = 1;
    Frames(1);
    EXPECT_EQ(ScreenRgb(60, 15), gametest::kCaptionBlue);
    Mochi.resultFlag = 0;  // a pollen game over: the picture alone
    Frames(1);
    EXPECT_NE(ScreenRgb(60, 15), gametest::kCaptionBlue);
}

}  // namespace
