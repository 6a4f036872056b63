// YM_SCALE=2 in a real X window: the gallery's keys-and-mouse page in an
// 800 x 800 window, a click at the window's (600, 360) reaching the program
// as (300, 180), and the window's picture the headless 1x picture of the
// same input doubled pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gallery/gallery.h"
#include "support/headless_app.h"
#include "support/pictures.h"
#include "xwindow/x_session.h"

extern const Page kInputPage;

namespace {

constexpr int kSize = 400;
// The keys-and-mouse page's number, as the gallery's command line takes it.
std::string InputPageNumber() {
    for (int i = 0; i < kPageCount; ++i) {
        if (kPages[i] == &kInputPage) return std::to_string(i + 1);
    }
    return "0";
}

// What the headless host draws for the same input at 1x: the pointer moved
// to (300, 180) and clicked there.
test::Picture HeadlessPicture() {
    const std::string shot = test::TempDir() + "/headless.bmp";
    const test::RunResult run =
        test::RunProgramBinary("ym-gallery",
                               "5 move 300 180\n6 left-down 300 180\n7 left-up 300 180\n30 shot " +
                                   shot + "\n31 key esc\n",
                               {}, {InputPageNumber()});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return test::ReadPicture(shot);
}

// "" when every window pixel (x, y) shows the 1x pixel (x / 2, y / 2), to
// the 5-6-5 bits the 16-bit screen keeps; otherwise the first that does not.
std::string DoubledMismatch(const test::Picture& window, const test::Picture& picture) {
    if (window.width != 2 * kSize || picture.width != kSize) return "a picture could not be read";
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < 2 * kSize; ++y) {
        for (int x = 0; x < 2 * kSize; ++x) {
            if ((window.At(x, y) & 0xF8FCF8) == (picture.At(x / 2, y / 2) & 0xF8FCF8)) continue;
            if (differ++ == 0) firstX = x, firstY = y;
        }
    }
    if (differ == 0) return "";
    return std::to_string(differ) + " pixels differ; the first at (" + std::to_string(firstX) +
           ", " + std::to_string(firstY) + "): window " + test::Hex(window.At(firstX, firstY)) +
           ", 1x picture " + test::Hex(picture.At(firstX / 2, firstY / 2));
}

}  // namespace

TEST(ScaledWindow, TwiceTheSizeTheClickMappedBackAndThePicturePixelDoubled) {
    const test::Picture expected = HeadlessPicture();
    ASSERT_EQ(expected.width, kSize);

    xtest::Child server;
    // Large enough for an 800 x 800 window with its frame.
    const std::string display = xtest::StartXvfb(&server, "1280x1024x24");
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    xtest::Child gallery;
    xtest::StartProgram(&gallery, display, "ym-gallery", {"YM_SCALE=2"}, {InputPageNumber()});

    setenv("DISPLAY", display.c_str(), 1);  // for xdotool
    const std::string xdo = "xdotool ";
    const std::string window =
        xtest::Output("timeout 20 " + xdo + "search --sync --name 'ym gallery' | head -n 1");
    ASSERT_FALSE(window.empty()) << "the gallery's window did not appear";
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(xtest::WindowArea(display, window, &left, &top, &width, &height));
    EXPECT_EQ(width, 2 * kSize);
    EXPECT_EQ(height, 2 * kSize);

    xtest::Output(xdo + "windowfocus --sync " + window);
    xtest::Output(xdo + "mousemove --window " + window + " --sync 600 360");
    xtest::SleepMs(200);
    xtest::Output(xdo + "click --window " + window + " 1");

    // Frames are in flight for a moment: wait up to 20 s for the picture.
    std::string mismatch;
    test::Picture shown;
    for (int tries = 0; tries < 100; ++tries) {
        shown = xtest::Capture(display, left, top, 2 * kSize, 2 * kSize);
        mismatch = DoubledMismatch(shown, expected);
        if (mismatch.empty()) break;
        xtest::SleepMs(200);
    }
    EXPECT_TRUE(mismatch.empty()) << mismatch << "\n"
                                  << test::PicturesDiffer("scaled_window", shown, expected,
                                                          "the window and the 1x picture")
                                         .message();
}
