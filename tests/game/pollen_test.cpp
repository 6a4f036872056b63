// The pollen game's rules through its scene functions, with a seeded rand().
#include <cmath>

#include "game/pollen.h"
#include "game_fixture.h"
#include "platform/host/headless/headless_audio.h"
#include "platform/vblank.h"

namespace {

using gametest::GameTest;

// The scene functions are called directly rather than through whole frames, so each rule runs
// alone, starting from scene 3 with a count of 20.
class PollenTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scene = 3;
        Pollen.count = 20;
    }
    static Sprite& Grain(int slot) { return Sprites.pollen[slot]; }
    // Writes a grain straight into its slot, with no spawning involved, so each case controls
    // exactly where the grain is and whether it is visible.
    static void Place(int slot, int kind, int x, int y, bool visible) {
        Grain(slot).kind = kind;
        Grain(slot).x = x;
        Grain(slot).y = y;
        Grain(slot).visible = visible ? 1 : 0;
    }
    static int Visible() {
        int n = 0;
        for (const Sprite& grain : Sprites.pollen) n += grain.visible;
        return n;
    }
};

TEST_F(PollenTest, TheNoseRegionHasExactEdges) {
    struct Case {
        int x, y;
        bool inNose;
    };
    // The rectangle is x 319 to 346 and y 168 to 181, both ends inclusive. Each false case lies
    // one step past an edge, and (0, 0) lies far outside.
    const Case cases[] = {
        {319, 168, true},  {346, 181, true},  {330, 175, true},  {318, 175, false},
        {347, 175, false}, {330, 167, false}, {330, 182, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        Pollen.gameOver = 0;
        Place(5, 1, c.x, c.y, false);  // invisible grains are caught there too
        CheckNose();
        EXPECT_EQ(Pollen.gameOver, c.inNose ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(PollenTest, AGrainSteppingIntoTheNoseEndsTheGameInThatFrame) {
    Place(0, 3, 318, 170, true);
    // The loop stops as soon as the grain moves. Until then, the scene must still be 3.
    for (int frame = 0; frame < 200 && Grain(0).x == 318; ++frame) {
        ymSystem::App.previousScene = 3;
        PollenScene();
        if (Grain(0).x == 318) {
            EXPECT_EQ(Scene, 3);
        }
    }
    // A kind-3 grain steps from x 318 to 321 in one move, and (321, 170) lies inside the nose. So
    // the game ends in that same frame: the flag is set, the scene becomes 4 and previousScene is
    // cleared.
    ASSERT_EQ(Grain(0).x, 321);
    EXPECT_EQ(Pollen.gameOver, 1);
    EXPECT_EQ(Scene, 4);
    EXPECT_EQ(ymSystem::App.previousScene, 0);
}

TEST_F(PollenTest, TheHitBoxReachesOnePixelLeftAndTwoRight) {
    struct Case {
        int dx, dy;
        bool hits;
    };
    // Around a grain at (100, 100), any offset from -1 to 9 on both axes hits; -2 or 10 on either
    // axis misses.
    const Case cases[] = {
        {-1, -1, true}, {9, 9, true},   {4, 4, true},   {10, 0, false},
        {0, 10, false}, {-2, 0, false}, {0, -2, false},
    };
    for (const Case& c : cases) {
        // The grain is placed again for each case, because a hit in the case before left it
        // invisible.
        Place(3, 2, 100, 100, true);
        ymSystem::Input.mouseX = 100 + c.dx;
        ymSystem::Input.mouseY = 100 + c.dy;
        HitPollen();
        EXPECT_EQ(Grain(3).visible == 0, c.hits) << c.dx << "," << c.dy;
    }
}

TEST_F(PollenTest, EveryGrainHitPlaysTheBreakSoundAndAHitOnNothingIsSilent) {
    // Sums the squared samples mixed over the given number of vertical blanks, starting from an
    // empty capture.
    auto energy = [](int refreshes) {
        platform::headless::ClearCapturedAudio();
        for (int i = 0; i < refreshes; ++i) platform::WaitForVerticalBlank();
        double sum = 0;
        for (std::int16_t s : platform::headless::CapturedAudio()) sum += double(s) * s;
        return sum;
    };
    // Two overlapping grains: one click knocks both down.
    Place(0, 3, 50, 50, true);
    Place(1, 3, 52, 52, true);
    // The point (53, 53) is at offset 3 from the first grain and offset 1 from the second, so it
    // lies inside both hit boxes.
    ymSystem::Input.mouseX = 53;
    ymSystem::Input.mouseY = 53;
    HitPollen();
    EXPECT_EQ(Grain(0).visible, 0);
    EXPECT_EQ(Grain(1).visible, 0);
    const double pop = energy(3);
    EXPECT_GT(pop, 0.0);
    const double tail = energy(3);  // the pop has decayed
    // A second hit restarts the sound from its loud start.
    Place(2, 3, 50, 50, true);
    HitPollen();
    const double restarted = energy(3);
    EXPECT_GT(restarted, 4 * tail);
    // A restart brings the level back near the first pop, within 5%, and well above the decayed
    // tail.
    EXPECT_NEAR(restarted, pop, pop * 0.05);
    // Knocked-down grains stay where they were, invisible; clicking there is silent.
    energy(30);
    HitPollen();
    // The pointer is still over the invisible grains, so no hit is made and the capture holds
    // exactly zero.
    EXPECT_EQ(energy(3), 0.0);
}

TEST_F(PollenTest, TheMeterIsFullOnFrame5880) {
    // 5879 calls grow the meter to 195. The scene's own call on frame 5880 makes it 196 and clears
    // the level, which is scene 7.
    for (int frame = 0; frame < 5879; ++frame) DrawMeterAndPointer();
    EXPECT_EQ(Sprites.meter.width, 195);
    Pollen.frameCounter = 5879;
    PollenScene();
    EXPECT_EQ(Sprites.meter.width, 196);
    EXPECT_EQ(Scene, 7);
}

TEST_F(PollenTest, AClearWinsOverAGameOverInTheSameFrame) {
    Pollen.frameCounter = 5879;
    Sprites.meter.width = 195;
    // The point (330, 175) is inside the nose, so this grain ends the game on the very frame the
    // meter fills.
    Place(7, 1, 330, 175, true);
    PollenScene();
    EXPECT_EQ(Pollen.gameOver, 1);
    EXPECT_EQ(Scene, 7);
}

TEST_F(PollenTest, TwentyOneSlotsAtMostTakePartWithN20) {
    int most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        MovePollenDrift();
        MovePollenWave();
        MovePollenStraight();
        most = std::max(most, Visible());
        // With a count of 20, only slots 0 to 20 ever become visible; every higher slot stays
        // hidden on every frame.
        for (int slot = 21; slot < kPollenSlots; ++slot) ASSERT_EQ(Grain(slot).visible, 0);
    }
    EXPECT_EQ(most, 21);  // the slots fill up and further spawns do nothing
}

TEST_F(PollenTest, AWavingGrainSwingsThirtyRowsAroundItsBase) {
    Place(0, 2, 0, 10, true);
    Grain(0).baseY = 10;
    Grain(0).phase = 0.0;
    int top = 10, bottom = 10;
    for (int frame = 0; frame < 1000 && Grain(0).visible; ++frame) {
        MovePollenWave();
        top = std::min(top, Grain(0).y);
        bottom = std::max(bottom, Grain(0).y);
    }
    // With a base of 10, y swings 29 rows each side, from -19 to 39. The loop ends early if the
    // grain ever becomes invisible.
    EXPECT_EQ(top, -19);  // truncated toward zero, and drawn clipped, not removed
    EXPECT_EQ(bottom, 39);
}

TEST_F(PollenTest, ResetGamesClearsThePollenGameButLeavesTheMochiTimers) {
    Place(4, 1, 200, 150, true);
    Sprites.meter.width = 50;
    Pollen.frameCounter = 1500;
    Mochi.pounderTimer = 17;
    Mochi.partnerTimer = 9;
    Mochi.turnCount = 4;
    Mochi.resultFlag = 1;
    // Afterwards the pollen grains, meter, frame counter and count are zero, along with the mochi
    // turn count and result flag. The two mochi timers keep their values, and the scene returns to
    // 1.
    ResetGames();
    EXPECT_EQ(Grain(4).visible, 0);
    EXPECT_EQ(Grain(4).x, 0);
    EXPECT_EQ(Sprites.meter.width, 0);
    EXPECT_EQ(Pollen.frameCounter, 0);
    EXPECT_EQ(Pollen.count, 0);
    EXPECT_EQ(Mochi.turnCount, 0);
    EXPECT_EQ(Mochi.resultFlag, 0);
    EXPECT_EQ(Mochi.pounderTimer, 17);
    EXPECT_EQ(Mochi.partnerTimer, 9);
    EXPECT_EQ(Scene, 1);
}

// A scripted click at a new position moves the pointer there first, as a
// real pointer would: the grain under the click is hit, not whatever lies
// under the pointer's previous position.
class PollenScriptedClick : public PollenTest {
  protected:
    void SetUp() override {
        // The script must be in place before the base SetUp opens the window and initialises the
        // game.
        test::UseInputScript("1 move 10 10\n3 click 104 104\n");
        PollenTest::SetUp();
    }
};

TEST_F(PollenScriptedClick, TheGrainUnderTheClickedPositionIsHit) {
    Place(3, 2, 100, 100, true);
    // Runs refreshes and handles messages until the click scripted for frame 3 arrives, for at
    // most five frames.
    for (int frame = 0; frame < 5 && ymSystem::Input.leftClick == 0; ++frame) {
        platform::WaitForVerticalBlank();
        test::HandleMessages();
    }
    ASSERT_EQ(ymSystem::Input.leftClick, 1);
    // The click at (104, 104) is offset (4, 4) from the grain, inside its hit box. The pointer's
    // earlier position, (10, 10), would miss it.
    HitPollen();
    EXPECT_EQ(Grain(3).visible, 0);
}

}  // namespace
