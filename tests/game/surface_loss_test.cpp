// Losing every surface in the middle of a pollen game, in a scripted run of
// the built program: the restore step reloads the pictures, so the loss
// costs at most the frame that meets it, and the frames after it are the
// same as in a run without the loss.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gdi/bitmap.h"
#include "support/headless_app.h"

namespace {

struct Shot {
    platform::gdi::Bitmap* bitmap;
    explicit Shot(const std::string& path) : bitmap(platform::gdi::LoadBitmapFile(path.c_str())) {}
    ~Shot() { platform::gdi::DeleteBitmap(bitmap); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
};

// "" when both shots hold the same picture, else where they first differ.
std::string Difference(const Shot& a, const Shot& b) {
    if (a.bitmap == nullptr || b.bitmap == nullptr) return "a shot is missing";
    if (a.bitmap->width != b.bitmap->width || a.bitmap->height != b.bitmap->height)
        return "sizes differ";
    for (int y = 0; y < a.bitmap->height; ++y) {
        for (int x = 0; x < a.bitmap->width; ++x) {
            const std::uint32_t p = a.bitmap->pixels[y * a.bitmap->width + x];
            const std::uint32_t q = b.bitmap->pixels[y * b.bitmap->width + x];
            if (p != q) {
                return "at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + std::to_string(p) + " against " + std::to_string(q);
            }
        }
    }
    return "";
}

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

    // The loss is real: the window's pixels were gone once it happened...
    EXPECT_NE(Difference(Shot(dir + "/plain300.bmp"), Shot(dir + "/lost300.bmp")), "");
    // ...the next frame met it and restored everything, and from the one
    // after it on the game looks as if nothing had happened.
    EXPECT_EQ(Difference(Shot(dir + "/plain302.bmp"), Shot(dir + "/lost302.bmp")), "");
    EXPECT_EQ(Difference(Shot(dir + "/plain360.bmp"), Shot(dir + "/lost360.bmp")), "");
    // (Frame 301 is the one the loss may cost: what it drew before meeting
    // the loss is gone.)
    const std::string first = Difference(Shot(dir + "/plain301.bmp"), Shot(dir + "/lost301.bmp"));
    std::printf("frame 301 after the loss: %s\n", first.empty() ? "the same" : first.c_str());
}

}  // namespace
