// System information: the command line, the local date and time, the
// operating system's version, free disk space and available memory.
#pragma once

#include <cstdint>

namespace ymSystem {

// The command line as the program was given it (at most 255 bytes).
char* GetCommandLine();
// The local date; `weekday` (at least 3 bytes) gets the day's one-character
// name, "日" for Sunday to "土" for Saturday.
void GetDate(int* year, int* month, int* day, char* weekday);
void GetTime(int* hour, int* minute, int* second);

// The version as one number. Linux counts as the NT family: major × 1000 +
// minor × 10 of the kernel release (6.1 → 6010), except that every 5.x
// release gives 2000 as that family's 5.x versions do; -1 when the release
// cannot be read.
int GetOsVersion();
// The number GetOsVersion makes of a platform family and version: family 0
// gives 310; family 1 gives 950 or 980 for 4.0 or 4.x, else major × 100 +
// minor; family 2 as above; any other family -1.
int OsVersionNumber(int platformId, int major, int minor);

// Bytes free for this user on the file system that holds the program's
// directory, whatever the drive letter (Linux has one tree, not drives).
// Saturates at 2147483647 instead of wrapping; 0 when it cannot be asked.
int GetDiskFree(char drive);
// Bytes of memory available to new work (the kernel's MemAvailable);
// saturates at 0xFFFFFFFF instead of wrapping.
std::uint32_t GetFreeMemory();

}  // namespace ymSystem
