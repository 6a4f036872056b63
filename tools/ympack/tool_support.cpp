// Messages, whole-or-nothing output files and the headless library for ympack.
#include "tools/ympack/tool_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "lib/draw/screen.h"
#include "lib/sound/sound_device.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"
#include "platform/files/program_file.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace ympack {

namespace fs = std::filesystem;

int Fail(const std::string& what) {
    std::fprintf(stderr, "ympack: %s\n", what.c_str());
    return kFailed;
}

OutputFile::OutputFile(const std::string& finalPath) : final_(finalPath) {
    std::string pattern = finalPath + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        Fail(finalPath + ": cannot create a file there");
        return;
    }
    // mkstemp makes the file private; the output gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    temporary_ = pattern;
}

OutputFile::~OutputFile() {
    if (!temporary_.empty()) std::remove(temporary_.c_str());
}

bool OutputFile::Commit() {
    if (std::rename(temporary_.c_str(), final_.c_str()) != 0) {
        Fail(final_ + ": cannot be replaced");
        return false;
    }
    temporary_.clear();
    return true;
}

std::string UpperCaseName(const std::string& name) {
    std::string upper = name;
    platform::UpperCaseCp932(upper.data());
    return upper;
}

std::string Canonical(const std::string& path) {
    std::error_code error;
    const fs::path found = fs::canonical(path, error);
    if (error) {
        Fail(path + ": " + error.message());
        return {};
    }
    return found.string();
}

namespace {

constexpr char kClassName[] = "YMPACK";
// Screen set-up makes the back surface and four scratch objects of the
// screen's size; the tool draws on none of them.
constexpr int kScreenSide = 16;

// The library's settings, fixed for the tool: whatever the caller's
// environment says (a game's input script, a sound font), the tool runs
// headless, in full colour and silent, with every other setting at its default.
void FixSettings() {
    for (const platform::settings::Row& row : platform::settings::Rows()) unsetenv(row.name);
    setenv("YM_HOST", "headless", 1);
    setenv("YM_DISPLAY_DEPTH", "32", 1);
    setenv("YM_AUDIO_DEVICE", "none", 1);
}

}  // namespace

bool StartLibrary(const std::string& directory) {
    FixSettings();
    // The library opens files in the program's directory: the file standing
    // for the program sits in `directory`.
    platform::SetProgramFileName((directory + "/ympack").c_str());
    ymSystem::InitState();
    platform::RegisterWindowClass(kClassName, platform::DefWindowProc, 0);
    ymSystem::App.fullScreen = 0;
    ymSystem::App.window =
        platform::CreateMainWindow(kClassName, "ympack", 0, 0, 0, kScreenSide, kScreenSide);
    if (ymSystem::App.window == nullptr) {
        Fail("the headless display did not start");
        return false;
    }
    if (ymDraw::Screen(kScreenSide, kScreenSide, 0) != 1) {
        StopLibrary();
        Fail("the library's screen set-up failed");
        return false;
    }
    return true;
}

void StopLibrary() {
    ymDraw::ReleaseFonts();
    ymSound::Release();
    ymDraw::Release();
    if (ymSystem::App.window != nullptr) platform::DestroyWindow(ymSystem::App.window);
    ymSystem::App.window = nullptr;
}

}  // namespace ympack
