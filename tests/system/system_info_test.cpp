// System information: date and time from the (virtual) calendar, the version
// number's formula, free disk space and available memory.
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "lib/system/app_state.h"
#include "lib/system/system_info.h"
#include "platform/host/headless/virtual_clock.h"
#include "support/headless_app.h"

namespace {

// Wednesday 3 January 2024, 12:34:56 UTC.
constexpr const char* kWednesdayNoon = "1704285296";

// TZ=UTC makes local time equal UTC, so the fixed calendar time gives the same date on any
// machine; YM_TIME sets where the virtual calendar starts, and it is set before the window opens.
void StartAt(const char* calendarTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("YM_TIME", calendarTime, 1);
    test::OpenWindow();
}

}  // namespace

TEST(SystemInfo, TheDateOnAWednesdayNamesItWithItsCharacter) {
    StartAt(kWednesdayNoon);
    int year = 0, month = 0, day = 0;
    // Three bytes hold a two-byte weekday character and its terminator; the ? filler shows whether
    // GetDate writes all three.
    char weekday[3] = {'?', '?', '?'};
    ymSystem::GetDate(&year, &month, &day, weekday);
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(day, 3);
    EXPECT_STREQ(weekday, "水");
    int hour = 0, minute = 0, second = 0;
    ymSystem::GetTime(&hour, &minute, &second);
    EXPECT_EQ(hour, 12);
    EXPECT_EQ(minute, 34);
    EXPECT_EQ(second, 56);
}

TEST(SystemInfo, EveryWeekdayHasItsCell) {
    StartAt(kWednesdayNoon);
    // The week starts on Wednesday and each pass moves the virtual clock on a day, so the names
    // run from Wednesday to Tuesday.
    const char* names[] = {"水", "木", "金", "土", "日", "月", "火"};
    for (int i = 0; i < 7; ++i) {
        int year = 0, month = 0, day = 0;
        char weekday[3] = {};
        ymSystem::GetDate(&year, &month, &day, weekday);
        EXPECT_EQ(day, 3 + i);
        EXPECT_STREQ(weekday, names[i]) << "day " << day;
        platform::headless::AdvanceMs(24u * 60u * 60u * 1000u);  // the virtual clock: a day on
    }
}

TEST(SystemInfo, TheCommandLineIsTheCopyTheProgramKept) {
    test::OpenWindow();
    std::strcpy(ymSystem::App.commandLine, "-level 2");
    // GetCommandLine returns the kept buffer itself, so the pointers compare equal.
    EXPECT_EQ(ymSystem::GetCommandLine(), ymSystem::App.commandLine);
    EXPECT_STREQ(ymSystem::GetCommandLine(), "-level 2");
}

TEST(SystemInfo, VersionNumbersFollowTheFamilyFormula) {
    struct Case {
        int platformId, major, minor, number;
    };
    // In these cases platform 0 gives major times 100 plus minor (3.10 is 310). Platform 1 gives
    // 950 for 4.0, 980 for 4.10 and 4.90, and 502 for 5.2. Platform 2 gives 2000 for the 5.x cases
    // and major times 1000 plus minor times 10 for the rest (6.12 is 6120). Platforms 3 and -1
    // give -1.
    const Case cases[] = {
        {0, 3, 10, 310},  {1, 4, 0, 950},  {1, 4, 10, 980}, {1, 4, 90, 980},  {1, 5, 2, 502},
        {2, 4, 0, 4000},  {2, 5, 0, 2000}, {2, 5, 1, 2000}, {2, 5, 15, 2000}, {2, 6, 1, 6010},
        {2, 6, 12, 6120}, {3, 1, 0, -1},   {-1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ymSystem::OsVersionNumber(c.platformId, c.major, c.minor), c.number)
            << c.platformId << " " << c.major << "." << c.minor;
    }
}

TEST(SystemInfo, TheVersionIsTheKernelReleaseAsAnNtFamilyNumber) {
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    int major = 0, minor = 0;
    // The kernel release must begin with two numbers, such as 6.8 from 6.8.0, which the platform 2
    // formula turns into 6080.
    ASSERT_EQ(std::sscanf(names.release, "%d.%d", &major, &minor), 2) << names.release;
    EXPECT_EQ(ymSystem::GetOsVersion(), ymSystem::OsVersionNumber(2, major, minor))
        << names.release;
}

// Free space changes while other programs write: exact only once saturated.
TEST(SystemInfo, FreeDiskSpaceIsTheProgramsFileSystemsSaturatedAtTheLargestInt) {
    char program[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", program, sizeof program - 1), 0);
    struct statvfs fs {};
    ASSERT_EQ(statvfs(program, &fs), 0);
    // The test's own figure: blocks free to unprivileged users times the fragment size, on the
    // file system that holds the test program.
    const unsigned long long bytes =
        static_cast<unsigned long long>(fs.f_bavail) * static_cast<unsigned long long>(fs.f_frsize);
    // Each of these drive letters, whatever its case, is checked against the program's file
    // system.
    for (char drive : {'C', 'D', 'z'}) {
        const int free = ymSystem::GetDiskFree(drive);
        // Once the true figure reaches INT_MAX the result must be exactly INT_MAX; below that,
        // other writers may move the figure between the two reads, so a 256 MiB margin is allowed.
        if (bytes >= static_cast<unsigned long long>(INT_MAX)) {
            EXPECT_EQ(free, INT_MAX) << drive;
        } else {
            EXPECT_NEAR(static_cast<double>(free), static_cast<double>(bytes), 256.0 * 1024 * 1024);
        }
    }
}

TEST(SystemInfo, FreeMemoryIsTheKernelsAvailableFigureSaturated) {
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    ASSERT_NE(f, nullptr);
    char line[256];
    unsigned long long kib = 0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        // The loop stops at the MemAvailable line; without one, kib stays 0 and the assertion
        // below fails.
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) break;
    }
    std::fclose(f);
    ASSERT_GT(kib, 0u);
    const unsigned long long bytes = kib * 1024u;
    const std::uint32_t memory = ymSystem::GetFreeMemory();
    // The result is 32 bits, so from 0xFFFFFFFF bytes up it must be exactly that largest value;
    // below it, a quarter of the figure is allowed for change between the two reads.
    if (bytes >= 0xFFFFFFFFull) {
        EXPECT_EQ(memory, 0xFFFFFFFFu);
    } else {
        EXPECT_NEAR(static_cast<double>(memory), static_cast<double>(bytes), bytes * 0.25);
    }
}
