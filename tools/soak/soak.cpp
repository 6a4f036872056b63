// quorvel-soak [FRAMES [SEED]] [--drift-limit-mb MB]: plays both games on the
// headless host with made-up input for FRAMES frames (default 10000), then
// reports the resident memory: after start-up, at its peak and at the end.
// The input is streamed to the host's script reader a line at a time as the
// clock reaches it, so no script of a million lines is held anywhere.
//
// Exit status 1 when the memory after start-up grew by more than the drift
// limit (default 1 MB; 0 judges nothing, for a sanitizer build whose
// quarantine grows by design) or when either game was never played: a soak
// that did not reach the games tested nothing.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "game/scenes.h"
#include "lib/system/app_state.h"
#include "platform/host/headless/headless_audio.h"
#include "platform/host/headless/input_script.h"
#include "platform/settings.h"
#include "platform/win_types.h"
#include "shell/program.h"
#include "shell/win_main.h"

namespace {

// Start-up (loading, the first frames) is over by then: from here on the
// resident memory must stay flat.
constexpr std::uint64_t kStartUpFrames = 1000;
constexpr std::uint64_t kSampleEveryFrames = 500;

struct Soak {
    std::uint64_t frames = 10000;
    std::mt19937 random{1};
    std::uint64_t frame = 0;  // of the line given last
    bool closed = false;
    long startUpKb = -1;
    long peakAfterStartUpKb = 0;
    long lastFrameKb = 0;  // the latest sample while the game runs
    std::uint64_t nextSample = kStartUpFrames;
    int lastScene = 0;
    int mochiGames = 0;
    int pollenGames = 0;
};

Soak gSoak;

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unreadable.
long StatusKb(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return -1;
    char line[256];
    long kb = -1;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            kb = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

int Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(gSoak.random);
}

// The game's scene is looked at whenever a line is asked for, which is at
// least every few frames: often enough to count every game started.
void Watch() {
    const int scene = Scene;
    if (scene != gSoak.lastScene) {
        if (scene == kSceneMochi) ++gSoak.mochiGames;
        if (scene == kScenePollen) ++gSoak.pollenGames;
        gSoak.lastScene = scene;
    }
    // The headless host keeps the last two minutes of sound for the tests
    // to read; emptied as the run goes, it measures the game instead.
    platform::headless::ClearCapturedAudio();
    while (gSoak.frame >= gSoak.nextSample) {
        const long rss = StatusKb("VmRSS");
        if (gSoak.startUpKb < 0) gSoak.startUpKb = rss;
        if (rss > gSoak.peakAfterStartUpKb) gSoak.peakAfterStartUpKb = rss;
        gSoak.lastFrameKb = rss;
        gSoak.nextSample += kSampleEveryFrames;
    }
}

// A position on the client area, now and then a little outside it.
std::string Position() {
    const bool outside = Between(0, 19) == 0;
    const int low = outside ? -40 : 0;
    const int high = outside ? kClientSize + 40 : kClientSize - 1;
    return std::to_string(Between(low, high)) + " " + std::to_string(Between(low, high));
}

// One made-up event: mostly what a player does with the mouse, sometimes the
// keys that choose a game and a level and leave the end screens, now and
// then the focus going and coming back.
std::string MakeEvent() {
    const int roll = Between(0, 99);
    if (roll < 40) return "move " + Position();
    if (roll < 65) return "click " + Position();
    if (roll < 70) return "left-double " + Position();
    if (roll < 75) return "right-down " + Position();
    if (roll < 80) return "right-up " + Position();
    if (roll < 96) {
        static const char* const kKeys[] = {"1", "2", "3", "enter", "space", "left", "right"};
        return std::string("key ") + kKeys[Between(0, 6)];
    }
    if (roll < 98) return "deactivate";
    return "activate";
}

bool NextLine(std::string* line) {
    Watch();
    if (gSoak.closed) return false;
    gSoak.frame += static_cast<std::uint64_t>(Between(1, 6));
    if (gSoak.frame >= gSoak.frames) {
        // The close button ends the run (ESC would too, from any screen).
        *line = std::to_string(gSoak.frames) + " close";
        gSoak.closed = true;
        return true;
    }
    *line = std::to_string(gSoak.frame) + " " + MakeEvent();
    return true;
}

double Mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: quorvel-soak [FRAMES [SEED]] [--drift-limit-mb MB]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    double driftLimitMb = 1.0;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        if (std::strcmp(argv[i], "--drift-limit-mb") == 0 && i + 1 < argc) {
            driftLimitMb = std::strtod(argv[++i], &end);
        } else if (positional == 0) {
            gSoak.frames = std::strtoull(argv[i], &end, 10);
            ++positional;
        } else if (positional == 1) {
            gSoak.random.seed(static_cast<unsigned>(std::strtoul(argv[i], &end, 10)));
            ++positional;
        } else {
            Usage();
        }
        if (end == nullptr || *end != '\0') Usage();
    }
    if (gSoak.frames <= kStartUpFrames || gSoak.frames > platform::headless::kMaxScriptFrame) {
        std::fprintf(stderr, "quorvel-soak: FRAMES is %llu to %llu\n",
                     static_cast<unsigned long long>(kStartUpFrames + 1),
                     static_cast<unsigned long long>(platform::headless::kMaxScriptFrame));
        return 2;
    }

    // Always headless; a lock of its own, so a soak beside a test or a game
    // does not quietly stand down as a second copy.
    setenv("YM_HOST", "headless", 1);
    char lockDir[] = "/tmp/quorvel-soak-XXXXXX";
    const bool ownLock = std::getenv("YM_LOCK_DIR") == nullptr && mkdtemp(lockDir) != nullptr;
    if (ownLock) setenv("YM_LOCK_DIR", lockDir, 1);
    platform::settings::Load();
    platform::headless::StreamInputScript(NextLine);
    // The shell runs whichever program it was given: the game's scenes.
    if (!UseProgram(kQuorvelProgram)) return 2;
    const int status = WinMain(nullptr, nullptr, "", platform::SW_SHOWNORMAL);
    if (ownLock) {
        std::error_code ignored;
        std::filesystem::remove_all(lockDir, ignored);
    }

    const long shutdownKb = StatusKb("VmRSS");
    // The kernel's high-water mark can lag a sample taken in between.
    const long peakKb = std::max(StatusKb("VmHWM"), gSoak.peakAfterStartUpKb);
    const double drift = Mb(gSoak.lastFrameKb - gSoak.startUpKb);
    const double rise = Mb(gSoak.peakAfterStartUpKb - gSoak.startUpKb);
    std::printf("soak: %llu frames; mochi game played %d times, pollen game %d times\n",
                static_cast<unsigned long long>(gSoak.frames), gSoak.mochiGames, gSoak.pollenGames);
    std::printf(
        "soak: resident memory after start-up %.2f MB, highest after it %.2f MB (%+.2f), "
        "at the last frame %.2f MB (drift %+.2f MB), after shutdown %.2f MB; "
        "peak of the whole run %.2f MB\n",
        Mb(gSoak.startUpKb), Mb(gSoak.peakAfterStartUpKb), rise, Mb(gSoak.lastFrameKb), drift,
        Mb(shutdownKb), Mb(peakKb));

    if (status != 0) return status;
    if (gSoak.mochiGames == 0 || gSoak.pollenGames == 0) {
        std::fprintf(stderr, "quorvel-soak: the made-up input never reached both games\n");
        return 1;
    }
    if (driftLimitMb > 0 && (drift > driftLimitMb || rise > driftLimitMb)) {
        std::fprintf(stderr, "quorvel-soak: memory grew by more than %.1f MB after start-up\n",
                     driftLimitMb);
        return 1;
    }
    return 0;
}
