// The description of the program the shell runs, and main()'s one call.
#include "shell/program.h"

#include <cstdio>
#include <string>

#include "platform/settings.h"
#include "platform/win_types.h"
#include "shell/main_loop.h"
#include "shell/win_main.h"

namespace {

// Larger than any desktop; keeps the size arithmetic far from overflow.
constexpr int kMaxClientSide = 4096;

// With no loader, this empty description makes WinMain return 2 until UseProgram succeeds.
ProgramDescription gProgram = {"", 0, 0, nullptr, nullptr, 0};
std::string gProgramName = "program";

}  // namespace

bool UseProgram(const ProgramDescription& program) {
    // A rejected description leaves gProgram and SceneTable untouched, since both are written only
    // after every check.
    if (program.title == nullptr || program.init == nullptr) return false;
    if (program.clientWidth < 1 || program.clientWidth > kMaxClientSide ||
        program.clientHeight < 1 || program.clientHeight > kMaxClientSide) {
        return false;
    }
    if (program.sceneCount < 0 || program.sceneCount > kSceneSlots ||
        (program.sceneCount > 0 && program.scenes == nullptr)) {
        return false;
    }
    gProgram = program;
    // All 64 slots are rewritten, so no scene of an earlier description survives: three scenes
    // fill slots 0 to 2 and null the rest.
    for (int scene = 0; scene < kSceneSlots; ++scene) {
        SceneTable[scene] = scene < program.sceneCount ? program.scenes[scene] : nullptr;
    }
    return true;
}

const ProgramDescription& CurrentProgram() {
    return gProgram;
}

const char* ProgramName() {
    return gProgramName.c_str();
}

int RunProgram(const ProgramDescription& program, int argc, char** argv) {
    if (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') {
        gProgramName = argv[0];
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the name stays whole;
        // "bin/game" becomes "game".
        gProgramName.erase(0, gProgramName.rfind('/') + 1);
    }
    platform::settings::Load();  // a bad YM_* value stops here, before anything starts
    if (!UseProgram(program)) {
        std::fprintf(stderr,
                     "%s: the program description is incomplete (title, loader, a client size "
                     "of 1 to %d, at most %d scenes)\n",
                     ProgramName(), kMaxClientSide, kSceneSlots);
        return 2;
    }
    // Arguments are joined with single spaces and no quoting, so one argument containing a space
    // looks like two.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return WinMain(nullptr, nullptr, commandLine.c_str(), platform::SW_SHOWNORMAL);
}
