/*
 * Drives the program's code either in this process, through the headless platform, or as the built
 * executable in a child process with its own script, environment and captured stderr. OpenWindow
 * sets up start-up state, the program and the main window, and it has to come before
 * HandleMessages and RunFrames, which drain the message queue and step frames as the main loop
 * does. Child scripts, stderr files and the lock directory all go into TempDir.
 */
#include "support/headless_app.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/scenes.h"
#include "lib/system/app_state.h"
#include "platform/host/headless/headless_log.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "shell/main_loop.h"
#include "shell/win_main.h"
#include "shell/window_proc.h"

namespace test {
void UseInputScript(const std::string& lines) {
    const std::string path = TempDir() + "/input.script";
    std::ofstream(path) << lines;
    setenv("YM_INPUT_SCRIPT", path.c_str(), 1);
}

void OpenWindow() {
    OpenWindow(kQuorvelProgram);
}

void OpenWindow(const ProgramDescription& program) {
    TempDir();
    ymSystem::InitState();
    // ASSERT_* on failure returns only from this helper, so no window is created, but the calling
    // test keeps running.
    ASSERT_TRUE(UseProgram(program));
    platform::RegisterWindowClass(
        kWindowClass, WindowProc,
        platform::CS_VREDRAW | platform::CS_HREDRAW | platform::CS_DBLCLKS);
    ymSystem::App.fullScreen = 0;
    ymSystem::App.defaultWidth = program.clientWidth;
    ymSystem::App.defaultHeight = program.clientHeight;
    ymSystem::App.window = platform::CreateMainWindow(kWindowClass, program.title, 0, 312, 184,
                                                      program.clientWidth, program.clientHeight);
    ASSERT_NE(ymSystem::App.window, nullptr);
    HandleMessages();
}

bool HandleMessages() {
    platform::MSG message;
    while (platform::PeekMessage(&message)) {
        if (message.message == platform::WM_QUIT) return false;
        platform::DispatchMessage(&message);
    }
    return true;
}

int RunFrames(int frames) {
    int run = 0;
    // Messages are drained before each frame, so a quit posted in a frame stops the loop before
    // the next one. For example, RunFrames(5) with a quit posted during the third frame returns 3.
    while (run < frames && HandleMessages()) {
        RunFrame();
        ++run;
    }
    return run;
}

const std::vector<std::string>& MessageBoxes() {
    return platform::headless::MessageBoxLines();
}

std::string Utf8(const char* cp932) {
    return platform::Cp932ToUtf8(cp932);
}

RunResult RunQuorvel(const std::string& script, const std::vector<std::string>& environment) {
    return RunProgramBinary("quorvel", script, environment);
}

RunResult RunProgramBinary(const std::string& name, const std::string& script,
                           const std::vector<std::string>& environment,
                           const std::vector<std::string>& arguments) {
    const char* binDir = std::getenv("YM_BIN_DIR");
    const std::string exe = std::string(binDir != nullptr ? binDir : ".") + "/" + name;
    const std::string dir = TempDir();
    // Numbers the runs within this process so their .script and .stderr files stay apart, e.g.
    // run1 and run2.
    static int runs = 0;
    const std::string base = dir + "/run" + std::to_string(++runs);
    std::ofstream(base + ".script") << script;

    RunResult result;
    const pid_t child = fork();
    if (child == 0) {
        setenv("YM_HOST", "headless", 1);
        setenv("YM_INPUT_SCRIPT", (base + ".script").c_str(), 1);
        setenv("YM_LOCK_DIR", dir.c_str(), 1);
        // These entries are applied after the fixed settings, so an entry can override YM_HOST,
        // the script or the lock directory.
        for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
        // Redirected before exec so the program's output lands in the file read back below. Exit
        // code 126 marks a failed redirect.
        if (std::freopen((base + ".stderr").c_str(), "w", stderr) == nullptr) _exit(126);
        // A run that hangs fails its test instead of holding it up: the
        // alarm outlives exec and ends the program.
        alarm(kRunSecondsLimit);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails; 127 then becomes the exit code.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peakRssKb = usage.ru_maxrss;
    // A death by signal maps to 128 plus the signal number, so the SIGALRM timeout gives 142.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream err(base + ".stderr");
    std::stringstream text;
    text << err.rdbuf();
    result.stderrText = text.str();
    return result;
}

}  // namespace test
