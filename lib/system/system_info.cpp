/*
 * Answers system queries through the platform layer: the saved command line, the local date and
 * time, one version number, free disk space and available memory. Each call asks the platform
 * afresh and keeps no state of its own. Values too large for the return type are saturated rather
 * than wrapped.
 */
#include "lib/system/system_info.h"

#include <cstring>
#include <limits>

#include "lib/system/app_state.h"
#include "platform/files/system_info.h"

namespace ymSystem {
namespace {

// Sunday first, each a two-byte character and its terminator.
constexpr char kWeekData[7][3] = {"日", "月", "火", "水", "木", "金", "土"};

}  // namespace

char* GetCommandLine() {
    return App.commandLine;
}

void GetDate(int* year, int* month, int* day, char* weekday) {
    const platform::LocalTime now = platform::GetLocalTime();
    *year = now.year;
    *month = now.month;
    *day = now.day;
    // The modulo keeps the index in 0..6, and all 3 bytes of the entry are copied, terminator
    // included.
    std::memcpy(weekday, kWeekData[now.weekday % 7], sizeof kWeekData[0]);
}

void GetTime(int* hour, int* minute, int* second) {
    const platform::LocalTime now = platform::GetLocalTime();
    *hour = now.hour;
    *minute = now.minute;
    *second = now.second;
}

int GetOsVersion() {
    const platform::OsVersion version = platform::GetOsVersion();
    return OsVersionNumber(version.platformId, version.major, version.minor);
}

int OsVersionNumber(int platformId, int major, int minor) {
    switch (platformId) {
        case 0:
            return 310;
        case 1:
            // For example, 4.0 gives 950, 4.10 gives 980, and 3.95 gives 395.
            if (major == 4) return minor == 0 ? 950 : 980;
            return major * 100 + minor;
        case 2:
            if (major == 5) return 2000;
            // For example, 6.1 gives 6000 + 10 = 6010.
            return major * 1000 + minor * 10;
        default:
            return -1;
    }
}

int GetDiskFree(char) {
    std::uint64_t bytes = 0;
    // A failed query and a full disk both give 0.
    if (!platform::GetProgramDiskFree(&bytes)) return 0;
    constexpr std::uint64_t kLargest = std::numeric_limits<int>::max();
    return static_cast<int>(bytes < kLargest ? bytes : kLargest);
}

std::uint32_t GetFreeMemory() {
    const std::uint64_t bytes = platform::GetAvailableMemory();
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(bytes < kLargest ? bytes : kLargest);
}

}  // namespace ymSystem
