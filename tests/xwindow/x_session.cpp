/*
 * Starts and stops the processes the real-window tests need and reads the X screen back. Children
 * are started with fork and exec, and Child's destructor stops each one with SIGTERM and reaps it.
 * StartXvfb learns the display number Xvfb picks through a pipe. That ":N" string is what
 * StartProgram, WindowArea and Capture take. Each Xlib helper opens its own connection and closes
 * it before returning, so no X state lasts between calls.
 */
#include "xwindow/x_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/temp_dir.h"

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xtest {

void SleepMs(int ms) {
    usleep(static_cast<useconds_t>(ms) * 1000);
}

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

void Child::Stop() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        // Resetting pid makes a second Stop, such as the destructor's after an explicit call, do
        // nothing; a pid of -1 is never signalled.
        pid = -1;
    }
}

std::string StartXvfb(Child* server, const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    server->pid = fork();
    if (server->pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its copy of the write end, or read would never see end of file if Xvfb
    // died without printing.
    close(fds[1]);
    // The number comes as "N\n"; read all of it before closing the pipe, or
    // the server fails writing the rest.
    std::string display = ":";
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') display += c;
    close(fds[0]);
    // A lone ":" means nothing was read, as when exec failed and the child left with 127.
    if (display.size() < 2) return "";
    return display;
}

void StartProgram(Child* program, const std::string& display, const std::string& name,
                  const std::vector<std::string>& environment,
                  const std::vector<std::string>& arguments) {
    const std::string exe = std::string(std::getenv("YM_BIN_DIR")) + "/" + name;
    const std::string lockDir = test::TempDir();
    program->pid = fork();
    if (program->pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("YM_HOST", "sdl", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("YM_LOCK_DIR", lockDir.c_str(), 1);
        // putenv keeps the pointer, not a copy, which holds here because exec follows; these
        // entries come after the fixed settings, so they can replace them.
        for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
}

bool WindowArea(const std::string& display, const std::string& window, int* left, int* top,
                int* width, int* height) {
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return false;
    const Window w = static_cast<Window>(std::stoul(window));
    XWindowAttributes attributes;
    Window child = 0;
    // Translating the window's (0, 0) into root coordinates gives its client area's place on the
    // desktop; width and height are written only when both reads worked.
    const bool read = XGetWindowAttributes(x, w, &attributes) != 0 &&
                      XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, left, top, &child);
    if (read) {
        *width = attributes.width;
        *height = attributes.height;
    }
    XCloseDisplay(x);
    return read;
}

test::Picture Capture(const std::string& display, int left, int top, int w, int h) {
    test::Picture p;
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return p;
    XImage* shot = XGetImage(x, DefaultRootWindow(x), left, top, static_cast<unsigned>(w),
                             static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (shot != nullptr) {
        p.width = w;
        p.height = h;
        for (int y = 0; y < h; ++y) {
            for (int px = 0; px < w; ++px) {
                p.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, px, y)) & 0xFFFFFF);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(x);
    return p;
}

}  // namespace xtest
