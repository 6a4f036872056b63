// Losing every surface in the middle of a pollen game, in a scripted run of
// the built program: the restore step reloads the pictures, so the loss
// costs at most the frame that meets it, and the frames after it are the
// same as in a run without the loss.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_app.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

// The pollen game at level 1 with some clicks at grains' heights; the loss,
// when asked for, comes after frame 300 has been shown.
std::string Script(const std::string& dir, const std::string& run, bool lose) {
    std::string s = "10 key 2\n30 key 1\n";
    for (int frame = 100; frame < 400; frame += 23) {
        s += std::to_string(frame) + " click " + std::to_string(40 + frame % 160) + " " +
             std::to_string(60 + frame % 280) + "\n";
    }
    if (lose) s += "300 lose-surfaces\n";
    for (const int frame : {300, 301, 302, 360}) {
        s += std::to_string(frame) + " shot " + dir + "/" + run + std::to_string(frame) + ".bmp\n";
    }
    return s + "400 key esc\n";
}

TEST(SurfaceLoss, LosingEverySurfaceMidGameCostsAtMostOneFrame) {
    const std::string dir = test::TempDir();
    const test::RunResult plain =
        test::RunQuorvel(Script(dir, "plain", false), {"YM_TIME=1700000000"});
    const test::RunResult lost =
        test::RunQuorvel(Script(dir, "lost", true), {"YM_TIME=1700000000"});
    ASSERT_EQ(plain.exitCode, 0) << plain.stderrText;
    ASSERT_EQ(lost.exitCode, 0) << lost.stderrText;
    EXPECT_EQ(lost.stderrText.find("messagebox"), std::string::npos) << lost.stderrText;
    auto shot = [&](const std::string& name) {
        return test::ReadPicture(dir + "/" + name + ".bmp");
    };

    // The loss is real: the window's pixels were gone once it happened...
    EXPECT_FALSE(test::SamePicture("loss_300", shot("lost300"), shot("plain300")));
    // ...the next frame met it and restored everything (what it had drawn
    // before meeting the loss is missing from it: the one frame the loss
    // costs), and from the frame after on the game looks as if nothing had
    // happened.
    EXPECT_TRUE(test::SamePicture("loss_302", shot("lost302"), shot("plain302")));
    EXPECT_TRUE(test::SamePicture("loss_360", shot("lost360"), shot("plain360")));
}

}  // namespace
