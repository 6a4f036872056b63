// The game in a real X window: Xvfb, the SDL host, real key presses through
// xdotool, and a screenshot of the window read back with Xlib.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/headless_app.h"
#include "support/pictures.h"
#include "xwindow/x_session.h"

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using xtest::Child;
using xtest::Output;
using xtest::SleepMs;
using xtest::StartXvfb;

// The window's client area as the X server shows it, compared with the
// game's pictures at a grid of points. The 16-bit desktop keeps 5-6-5 bits
// of each channel.
class WindowPixels {
  public:
    WindowPixels(const std::string& display, const std::string& window, std::string bin)
        : x_(XOpenDisplay(display.c_str())), bin_(std::move(bin)) {
        if (x_ == nullptr) return;
        Window child = 0;
        XTranslateCoordinates(x_, static_cast<Window>(std::stoul(window)), DefaultRootWindow(x_), 0,
                              0, &left_, &top_, &child);
    }
    ~WindowPixels() {
        if (x_ != nullptr) XCloseDisplay(x_);
    }
    bool Open() const { return x_ != nullptr; }
    int Left() const { return left_; }
    int Top() const { return top_; }

    // Waits up to 20 s (a loaded machine may be slow) until all but a few
    // points of the right part of the picture (away from captions, meter and
    // most flying grains) are on the screen.
    ::testing::AssertionResult WaitFor(const char* file) const {
        const test::Picture picture = test::ReadPicture(bin_ + "/" + file);
        test::Picture window;
        std::string mismatch;
        for (int tries = 0; tries < 200; ++tries) {
            window = Capture();
            mismatch = Mismatch(window, picture);
            if (mismatch.empty()) return ::testing::AssertionSuccess();
            SleepMs(100);
        }
        return test::PicturesDiffer(std::string("window_") + file, window, picture, mismatch);
    }

  private:
    // The client area as the X server shows it; 0 x 0 when it cannot be read.
    test::Picture Capture() const {
        test::Picture p;
        XImage* shot =
            XGetImage(x_, DefaultRootWindow(x_), left_, top_, 400, 400, AllPlanes, ZPixmap);
        if (shot == nullptr) return p;
        p.width = p.height = 400;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                p.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, x, y)) & 0xFFFFFF);
            }
        }
        XDestroyImage(shot);
        return p;
    }

    // "" when the window shows the picture at all but three points of the
    // grid; otherwise what differs.
    static std::string Mismatch(const test::Picture& window, const test::Picture& picture) {
        if (window.width < 400 || picture.width < 400 || picture.height < 400) {
            return "the window or the picture could not be read";
        }
        int matching = 0, checked = 0, firstX = -1, firstY = -1;
        for (int py = 40; py < 360; py += 40) {
            for (int px = 220; px < 400; px += 30) {
                const bool same = (window.At(px, py) & 0xF8FCF8) == (picture.At(px, py) & 0xF8FCF8);
                if (!same && firstX < 0) firstX = px, firstY = py;
                matching += same;
                ++checked;
            }
        }
        if (matching >= checked - 3) return "";
        return std::to_string(checked - matching) + " of " + std::to_string(checked) +
               " points differ, more than 3; the first at (" + std::to_string(firstX) + ", " +
               std::to_string(firstY) + "): window " + test::Hex(window.At(firstX, firstY)) +
               ", picture " + test::Hex(picture.At(firstX, firstY));
    }

    Display* x_;
    std::string bin_;
    int left_ = 0;
    int top_ = 0;
};

}  // namespace

TEST(RealWindow, KeysLeadFromTheTitleIntoThePollenGame) {
    Child server;
    const std::string display = StartXvfb(&server);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    Child game;
    const std::string bin = std::getenv("YM_BIN_DIR");
    game.pid = fork();
    if (game.pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("YM_HOST", "sdl", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("YM_LOCK_DIR", test::TempDir().c_str(), 1);
        const std::string exe = bin + "/quorvel";
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    setenv("DISPLAY", display.c_str(), 1);  // for xdotool
    const std::string xdo = "xdotool ";
    const std::string window =
        Output("timeout 20 " + xdo + "search --sync --name Quorvel | head -n 1");
    ASSERT_FALSE(window.empty()) << "the game's window did not appear";
    EXPECT_EQ(Output(xdo + "getwindowname " + window), test::Utf8("Quorvelミニゲーム集vol.1"));
    Output(xdo + "windowfocus --sync " + window);

    const WindowPixels screen(display, window, bin);
    ASSERT_TRUE(screen.Open());
    EXPECT_EQ(screen.Left(), (1024 - 400) / 2);  // centred on the desktop
    EXPECT_EQ(screen.Top(), (768 - 400) / 2);
    // Each key goes to a screen that is already showing, so none is lost.
    ASSERT_TRUE(screen.WaitFor("title.bmp")) << "the title did not show";
    Output(xdo + "key --window " + window + " 2");
    ASSERT_TRUE(screen.WaitFor("kahun_level.bmp")) << "key 2 did not lead to the level select";
    Output(xdo + "key --window " + window + " 1");
    EXPECT_TRUE(screen.WaitFor("kabe_kahun.bmp")) << "key 1 did not start the pollen game";

    Output(xdo + "key --window " + window + " Escape");
    int status = -1;
    for (int wait = 0; wait < 300 && waitpid(game.pid, &status, WNOHANG) == 0; ++wait) {
        SleepMs(50);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not end on ESC";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    game.pid = -1;
}
