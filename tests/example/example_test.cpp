// The example game of examples/, built by the normal build, played headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/headless_app.h"
#include "support/pictures.h"

TEST(Example, AClickStartsTheGameTheNetFollowsTheMouseAndEscEnds) {
    const std::string shot = test::TempDir() + "/play.bmp";
    const test::RunResult run = test::RunProgramBinary(
        "firefly", "10 click 200 200\n20 move 120 260\n30 shot " + shot + "\n40 key esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("messagebox:"), std::string::npos) << run.stderrText;

    // The net is drawn with its hoop's centre (18, 18) on the pointer.
    const std::string bin = std::getenv("YM_BIN_DIR");
    const test::Picture screen = test::ReadPicture(shot);
    const test::Picture net = test::ReadPicture(bin + "/ex_net.bmp");
    const test::Picture meadow = test::ReadPicture(bin + "/ex_meadow.bmp");
    ASSERT_EQ(screen.width, 400);
    ASSERT_EQ(net.width, 40);
    int netPixels = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (net.At(x, y) == 0) continue;  // the colour key
            const std::uint32_t shown = screen.At(120 - 18 + x, 260 - 18 + y) & 0xF8FCF8;
            netPixels += shown == (net.At(x, y) & 0xF8FCF8);
        }
    }
    EXPECT_GT(netPixels, 400) << "the net is not at the pointer";
    // Away from the net and the firefly's start the meadow shows as it is.
    EXPECT_EQ(screen.At(390, 390) & 0xF8FCF8, meadow.At(390, 390) & 0xF8FCF8);
}
