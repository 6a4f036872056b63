// The machine's facts from Linux: localtime_r, uname, statvfs, /proc/meminfo
// and sysinfo.
#include "platform/files/system_info.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/clock.h"
#include "platform/files/program_file.h"

namespace platform {

LocalTime GetLocalTime() {
    const std::time_t now = GetCalendarTime();
    std::tm t{};
    // If localtime_r fails, every field is zero, and the result reads year 1900, month 1, day 0.
    if (localtime_r(&now, &t) == nullptr) t = std::tm{};
    return LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday,
                     t.tm_hour,        t.tm_min,     t.tm_sec};
}

OsVersion GetOsVersion() {
    utsname names{};
    if (uname(&names) != 0) return OsVersion{kPlatformUnknown, 0, 0};
    char* end = nullptr;
    const long major = std::strtol(names.release, &end, 10);
    // The release must begin with digits followed by '.'; for "6.1.0-18-amd64", end stops at that
    // first dot with major 6.
    if (end == names.release || *end != '.') return OsVersion{kPlatformUnknown, 0, 0};
    const char* minorText = end + 1;
    const long minor = std::strtol(minorText, &end, 10);
    // Numbers outside 0 to 9999 are refused, which also keeps the casts to int in range.
    if (end == minorText || major < 0 || major > 9999 || minor < 0 || minor > 9999) {
        return OsVersion{kPlatformUnknown, 0, 0};
    }
    return OsVersion{kPlatformNtFamily, static_cast<int>(major), static_cast<int>(minor)};
}

bool GetProgramDiskFree(std::uint64_t* bytes) {
    // The program file itself names its file system as well as its directory does.
    char program[4096];
    if (GetProgramFileName(program, sizeof program) == 0) return false;
    struct statvfs fs {};
    if (statvfs(program, &fs) != 0) return false;
    *bytes = static_cast<std::uint64_t>(fs.f_bavail) * static_cast<std::uint64_t>(fs.f_frsize);
    return true;
}

namespace {

// MemAvailable in bytes, or false when this kernel does not give it.
bool MemAvailableFromProc(std::uint64_t* bytes) {
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (f == nullptr) return false;
    char line[256];
    bool found = false;
    // Stops at the first MemAvailable line. A line longer than the buffer is read in pieces, and
    // each piece is tried on its own.
    while (!found && std::fgets(line, sizeof line, f) != nullptr) {
        unsigned long long kib = 0;
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
            *bytes = static_cast<std::uint64_t>(kib) * 1024u;
            found = true;
        }
    }
    std::fclose(f);
    return found;
}

}  // namespace

std::uint64_t GetAvailableMemory() {
    std::uint64_t bytes = 0;
    // sysinfo is used only when /proc/meminfo cannot be opened or has no MemAvailable line.
    if (MemAvailableFromProc(&bytes)) return bytes;
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    // freeram and bufferram are both in units of mem_unit bytes, so their sum is scaled once.
    return (static_cast<std::uint64_t>(info.freeram) + info.bufferram) * info.mem_unit;
}

}  // namespace platform
