// The settings table and its checks.
#include "platform/settings.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display/window_scale.h"
#include "platform/host/host.h"

namespace platform::settings {
namespace {

// A whole decimal number within [low, high], or false.
bool ParseNumber(const char* text, std::int64_t low, std::int64_t high, std::int64_t* out) {
    // strtoll reports overflow only through errno, so errno is cleared first; an ERANGE left over
    // from an earlier call would otherwise reject a good value.
    errno = 0;
    char* end = nullptr;
    // Base 10 means "010" reads as ten, not as octal. strtoll also skips leading white space and
    // accepts a sign, so " 5" and "+5" both pass.
    const long long value = std::strtoll(text, &end, 10);
    // The tests reject three cases. Text with no digits leaves end at text. Trailing text such as
    // "12ms" leaves *end non-zero. "4294967296" fails the range test when high is 4294967295.
    if (end == text || *end != '\0' || errno == ERANGE || value < low || value > high) return false;
    *out = value;
    return true;
}

const char* CheckHost(const char* value) {
    for (const host::Backend* backend : host::kBackends) {
        // The match is exact and case-sensitive against each backend's name, so "SDL" is refused.
        if (std::strcmp(backend->name, value) == 0) return nullptr;
    }
    return "is sdl or headless";
}

// Load never passes an empty value, so any non-empty text is accepted as it stands.
const char* CheckAnything(const char*) {
    return nullptr;
}

const char* CheckClockStart(const char* value) {
    std::int64_t n = 0;
    // 0xFFFFFFFF is the largest 32-bit unsigned count, so the counter may start anywhere up to its
    // wrap.
    return ParseNumber(value, 0, 0xFFFFFFFFll, &n) ? nullptr
                                                   : "is a millisecond count from 0 to 4294967295";
}

const char* CheckTime(const char* value) {
    std::int64_t n = 0;
    // Up to the last second of the year 9999, which every calendar routine takes.
    return ParseNumber(value, 0, 253402300799ll, &n) ? nullptr
                                                     : "is a whole number of seconds since 1970";
}

const char* CheckDepth(const char* value) {
    // Only the exact text matches: "016" or "16 " is refused, even though Number would read both
    // as 16.
    for (const char* depth : {"8", "15", "16", "24", "32"}) {
        if (std::strcmp(value, depth) == 0) return nullptr;
    }
    return "is 8, 15, 16, 24 or 32";
}

const char* CheckAudioDevice(const char* value) {
    return std::strcmp(value, "default") == 0 || std::strcmp(value, "none") == 0
               ? nullptr
               : "is default or none";
}

const char* CheckDirectory(const char* value) {
    struct stat info;
    // stat follows symbolic links, so a link to a directory passes. Whether the directory can be
    // written is not checked here.
    return stat(value, &info) == 0 && S_ISDIR(info.st_mode) ? nullptr
                                                            : "is not an existing directory";
}

const char* CheckReadableFile(const char* value) {
    struct stat info;
    // access checks readability using the real user and group ids. A symbolic link to a readable
    // regular file passes.
    return stat(value, &info) == 0 && S_ISREG(info.st_mode) && access(value, R_OK) == 0
               ? nullptr
               : "is not a readable file";
}

const char* CheckScale(const char* value) {
    return display::ParseWindowScale(value) != display::kBadWindowScale ? nullptr
                                                                        : "is 1, 2, 3 or auto";
}

// A file we may create: its directory exists and takes new files.
const char* CheckNewFile(const char* value) {
    std::string dir = value;
    const std::size_t slash = dir.rfind('/');
    // The directory is everything before the last slash: "out/a.wav" gives "out", "a.wav" gives
    // "." and "/a.wav" gives "/".
    dir = slash == std::string::npos ? "." : slash == 0 ? "/" : dir.substr(0, slash);
    struct stat info;
    // An existing file is not refused, and its own permissions are not checked; only the directory
    // has to be writable.
    if (stat(value, &info) == 0 && S_ISDIR(info.st_mode)) return "is a directory, not a file";
    return access(dir.c_str(), W_OK) == 0 ? nullptr : "is in a directory that can't be written";
}

// Defaults never pass through the checks. A row's default is used as it stands whenever its
// variable is unset or empty.
constexpr Row kRows[] = {
    {Id::Host, "YM_HOST", "sdl", CheckHost,
     "`sdl` (a real window) or `headless` (no display: virtual clock, scripted input)"},
    {Id::InputScript, "YM_INPUT_SCRIPT", "", CheckAnything,
     "headless: the input script file (below)"},
    {Id::ClockStart, "YM_CLOCK_START", "0", CheckClockStart,
     "headless: start value of the millisecond counter, e.g. `4294967000` to cross its wrap"},
    {Id::Time, "YM_TIME", "0", CheckTime,
     "headless: calendar time in seconds since 1970, so `srand(time)` is reproducible"},
    {Id::DisplayDepth, "YM_DISPLAY_DEPTH", "16", CheckDepth,
     "bits per pixel of the desktop: 8 (256 colours, which the display check warns about), 15, "
     "16, 24 or 32"},
    {Id::AudioDevice, "YM_AUDIO_DEVICE", "default", CheckAudioDevice,
     "`default`, or `none` to run as a machine without a sound card (the sound module stays off)"},
    {Id::AudioCapture, "YM_AUDIO_CAPTURE", "", CheckNewFile,
     "headless: write everything mixed to this 16-bit stereo WAVE file when the program ends"},
    {Id::LockDir, "YM_LOCK_DIR", "", CheckDirectory,
     "where the single-instance lock lives (unset: `$XDG_RUNTIME_DIR`, else `/tmp`)"},
    {Id::SystemDir, "YM_SYSTEM_DIR", "", CheckDirectory,
     "where the save-root pointer file is looked for (unset: `$XDG_CONFIG_HOME`, else "
     "`~/.config`)"},
    {Id::SoundFont, "YM_SOUNDFONT", "", CheckReadableFile,
     "the General MIDI sound font for music (unset: the first of Debian's packaged fonts found)"},
    {Id::Scale, "YM_SCALE", "1", CheckScale,
     "sdl: the window shows the screen 1, 2 or 3 times as large (whole pixels), or `auto`: the "
     "largest that fits the desktop comfortably; the program still sees its own size"},
};

struct Loaded {
    bool done = false;
    // values[i] belongs to row i. After Load it points either at that row's default or at the
    // environment's own string.
    const char* values[std::size(kRows)] = {};
};

Loaded gLoaded;

// The accessors index the table by Id.
constexpr bool RowsInIdOrder() {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (static_cast<std::size_t>(kRows[i].id) != i) return false;
    }
    return true;
}
static_assert(RowsInIdOrder(), "kRows lists the settings in the order of Id");

}  // namespace

std::span<const Row> Rows() {
    return kRows;
}

void Load() {
    if (gLoaded.done) return;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        const char* value = std::getenv(row.name);
        // An empty variable counts as unset, which is why no check ever sees an empty string.
        if (value == nullptr || *value == '\0') {
            gLoaded.values[i] = row.defaultValue;
            continue;
        }
        if (const char* wrong = row.check(value)) {
            // For example, YM_SCALE=4 prints "YM_SCALE: '4' is 1, 2, 3 or auto" and the program
            // ends with status 2.
            std::fprintf(stderr, "%s: '%s' %s\n", row.name, value, wrong);
            std::exit(2);
        }
        gLoaded.values[i] = value;
    }
    // done is set only after every row has passed, and a failing row ends the process, so a
    // half-filled table is never read.
    gLoaded.done = true;
}

const char* Text(Id id) {
    Load();
    // Indexing by Id is valid because the static_assert above ties the order of the rows to the
    // order of Id.
    return gLoaded.values[static_cast<int>(id)];
}

std::int64_t Number(Id id) {
    // No error is checked here: a text with no leading digits, such as an empty default, reads as
    // 0.
    return std::strtoll(Text(id), nullptr, 10);
}

}  // namespace platform::settings
