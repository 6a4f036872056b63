// The program's settings: the YM_* environment variables, all in one table
// (name, default, check, one line of help), read and checked once at start-up.
// A bad value stops the program with "YM_NAME: what is wrong" and status 2,
// as a bad input script does: a run must never go on with a setting it
// silently took for another. Only platform/ reads settings; the README's
// settings table lists exactly these rows.
#pragma once

#include <cstdint>
#include <span>

namespace platform::settings {

enum class Id {
    Host,
    InputScript,
    ClockStart,
    Time,
    DisplayDepth,
    AudioDevice,
    AudioCapture,
    LockDir,
    SystemDir,
    SoundFont,
    Scale,
};

struct Row {
    Id id;
    const char* name;
    const char* defaultValue;  // "" when the setting is simply off
    // nullptr when `value` (never empty) is good, else what is wrong with it.
    const char* (*check)(const char* value);
    const char* help;  // one line, as in the README
};

std::span<const Row> Rows();

// Reads and checks every row once; later calls do nothing. Each accessor
// calls it, so the first use of any setting checks them all.
void Load();

// The value, or the default when the variable is unset or empty.
const char* Text(Id id);
// The value of a numeric row.
std::int64_t Number(Id id);

}  // namespace platform::settings
