// YM_SCALE's values and the factor each gives on a desktop.
#include <gtest/gtest.h>

#include "platform/display/window_scale.h"

namespace dd = platform::display;

TEST(WindowScale, TheSettingIsOneTwoThreeOrAuto) {
    EXPECT_EQ(dd::ParseWindowScale("1"), 1);
    EXPECT_EQ(dd::ParseWindowScale("2"), 2);
    EXPECT_EQ(dd::ParseWindowScale("3"), 3);
    EXPECT_EQ(dd::ParseWindowScale("auto"), dd::kAutoWindowScale);
    for (const char* bad : {"0", "4", "1.5", "02", "Auto", "2x", "", "-1"}) {
        EXPECT_EQ(dd::ParseWindowScale(bad), dd::kBadWindowScale) << bad;
    }
}

TEST(WindowScale, AutoTakesTheLargestFactorThatLeavesRoomOnTheDesktop) {
    const struct {
        int desktopW, desktopH, factor;
    } cases[] = {
        {1024, 768, 1},                        // 800 high would not leave room
        {1366, 768, 1},      {1920, 1080, 2},  // 800 of 918 usable rows
        {2560, 1440, 3},     {3840, 2160, 4},  // the height decides: 1836 usable rows
        {0, 0, 1},                             // no desktop known: as it is
        {100000, 100000, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dd::ChooseWindowScale(dd::kAutoWindowScale, 400, 400, c.desktopW, c.desktopH),
                  c.factor)
            << c.desktopW << " x " << c.desktopH;
    }
    // An asked factor is taken as it is, fitting or not.
    EXPECT_EQ(dd::ChooseWindowScale(3, 400, 400, 1024, 768), 3);
}

TEST(WindowScale, PositionsLeftOfTheWindowRoundDown) {
    EXPECT_EQ(dd::FloorDivide(601, 2), 300);
    EXPECT_EQ(dd::FloorDivide(-1, 2), -1);
    EXPECT_EQ(dd::FloorDivide(-2, 2), -1);
    EXPECT_EQ(dd::FloorDivide(-3, 3), -1);
    EXPECT_EQ(dd::FloorDivide(-4, 3), -2);
    EXPECT_EQ(dd::FloorDivide(0, 3), 0);
}
