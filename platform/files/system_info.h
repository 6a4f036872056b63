// What the library may ask about the machine: the local date and time, the
// operating system's version, free disk space and available memory.
#pragma once

#include <cstdint>

namespace platform {

struct LocalTime {
    int year;     // e.g. 2024
    int month;    // 1 to 12
    int day;      // 1 to 31
    int weekday;  // 0 Sunday to 6 Saturday
    int hour;     // 0 to 23
    int minute;
    int second;
};

// The host's calendar time (virtual in the headless host, YM_TIME) in the
// local time zone (TZ).
LocalTime GetLocalTime();

// The version as a version query reports it: a platform family and major
// and minor numbers.
inline constexpr int kPlatformNtFamily = 2;
inline constexpr int kPlatformUnknown = -1;
struct OsVersion {
    int platformId;
    int major;
    int minor;
};

// Linux counts as the NT family, with the kernel release's first two
// numbers (uname: "6.1.0-18-amd64" is 6.1). A release that cannot be read
// gives kPlatformUnknown.
OsVersion GetOsVersion();

// Bytes free for this user (statvfs: available blocks × fragment size) on
// the file system that holds the program. False when it cannot be asked.
bool GetProgramDiskFree(std::uint64_t* bytes);

// Memory available for starting new work without swapping: the kernel's
// own estimate (MemAvailable in /proc/meminfo), or free plus buffer memory
// (sysinfo) on kernels that do not give one. 0 when neither can be read.
std::uint64_t GetAvailableMemory();

}  // namespace platform
