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

#include "platform/gdi/bitmap.h"
#include "support/headless_app.h"

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// <chrono> cannot be built with the code page 932 literal encoding; plain
// sleeps in milliseconds do.
void SleepMs(int ms) {
    usleep(static_cast<useconds_t>(ms) * 1000);
}

// Runs a command and returns what it printed (trimmed), or "" on failure.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

struct Child {
    pid_t pid = -1;
    void Stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    ~Child() { Stop(); }
};

// Starts Xvfb on a display number it picks itself; returns ":N" or "".
std::string StartXvfb(Child* server) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    server->pid = fork();
    if (server->pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char number[16] = {};
    const ssize_t got = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (got <= 0) return "";
    std::string display = std::string(":") + number;
    while (!display.empty() && display.back() == '\n') display.pop_back();
    return display;
}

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
    SleepMs(500);
    Output(xdo + "key --window " + window + " 2");
    SleepMs(500);
    Output(xdo + "key --window " + window + " 1");
    SleepMs(1000);

    // The window's client area, read from the screen.
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_NE(x, nullptr);
    const Window id = static_cast<Window>(std::stoul(window));
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(x, id, DefaultRootWindow(x), 0, 0, &left, &top, &child);
    EXPECT_EQ(left, (1024 - 400) / 2);
    EXPECT_EQ(top, (768 - 400) / 2);
    XImage* shot = XGetImage(x, DefaultRootWindow(x), left, top, 400, 400, AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);

    platform::gdi::Bitmap* background =
        platform::gdi::LoadBitmapFile((bin + "/kabe_kahun.bmp").c_str());
    ASSERT_NE(background, nullptr);
    // Points of the wall and the face away from the captions and the meter;
    // a flying grain may cover one or two of them. The 16-bit desktop keeps
    // 5-6-5 bits of each channel.
    int matching = 0, checked = 0;
    for (int py = 40; py < 360; py += 40) {
        for (int px = 220; px < 400; px += 30) {
            const std::uint32_t want = background->pixels[py * 400 + px] & 0xF8FCF8;
            const std::uint32_t got =
                static_cast<std::uint32_t>(XGetPixel(shot, px, py)) & 0xF8FCF8;
            matching += got == want;
            ++checked;
        }
    }
    platform::gdi::DeleteBitmap(background);
    XDestroyImage(shot);
    XCloseDisplay(x);
    EXPECT_GE(matching, checked - 3)
        << matching << " of " << checked << " pixels match the background";

    Output(xdo + "key --window " + window + " Escape");
    int status = -1;
    for (int wait = 0; wait < 100 && waitpid(game.pid, &status, WNOHANG) == 0; ++wait) {
        SleepMs(50);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not end on ESC";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    game.pid = -1;
}
