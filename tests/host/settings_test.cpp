// The settings table: a bad value stops the program with its name and
// status 2, and the README lists exactly the table's rows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/settings.h"
#include "support/headless_app.h"

namespace {

TEST(Settings, ABadValueStopsTheProgramNamingTheSetting) {
    struct Case {
        const char* assignment;
        const char* message;
    };
    const Case cases[] = {
        {"YM_DISPLAY_DEPTH=17", "YM_DISPLAY_DEPTH: '17' is 8, 15, 16, 24 or 32"},
        {"YM_CLOCK_START=abc", "YM_CLOCK_START: 'abc' is a millisecond count"},
        {"YM_CLOCK_START=4294967296", "YM_CLOCK_START: '4294967296' is a millisecond count"},
        {"YM_TIME=-5", "YM_TIME: '-5' is a whole number of seconds since 1970"},
        {"YM_HOST=wayland", "YM_HOST: 'wayland' is sdl or headless"},
        {"YM_AUDIO_DEVICE=pulse", "YM_AUDIO_DEVICE: 'pulse' is default or none"},
        {"YM_LOCK_DIR=/no/such/dir", "YM_LOCK_DIR: '/no/such/dir' is not an existing directory"},
        {"YM_SOUNDFONT=/no/such/font.sf2",
         "YM_SOUNDFONT: '/no/such/font.sf2' is not a readable file"},
        {"YM_AUDIO_CAPTURE=/no/such/dir/out.wav",
         "YM_AUDIO_CAPTURE: '/no/such/dir/out.wav' is in a directory that can't be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        // A script the program would refuse: only a program that stopped at
        // its settings first shows no line number.
        const test::RunResult run = test::RunQuorvel("1 jump\n", {c.assignment});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.stderrText.rfind(c.message, 0), 0u) << run.stderrText;
        EXPECT_EQ(run.stderrText.find("line 1"), std::string::npos) << run.stderrText;
    }
}

TEST(Settings, GoodValuesAndEmptyOnesAreTaken) {
    const test::RunResult run = test::RunQuorvel(
        "3 key esc\n", {"YM_DISPLAY_DEPTH=32", "YM_CLOCK_START=4294967295", "YM_AUDIO_DEVICE="});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
}

// The README's settings table, row for row: "| `NAME` | `DEFAULT` | HELP |".
TEST(Settings, TheReadmeListsExactlyTheTablesRows) {
    std::ifstream readme(std::string(std::getenv("YM_SOURCE_DIR")) + "/README.md");
    ASSERT_TRUE(readme);
    std::string documented, line;
    while (std::getline(readme, line)) {
        if (line.rfind("| `YM_", 0) == 0) documented += line + "\n";
    }
    std::string expected;
    for (const platform::settings::Row& row : platform::settings::Rows())
        expected += std::string("| `") + row.name + "` | " +
                    (*row.defaultValue != '\0' ? "`" + std::string(row.defaultValue) + "`" : "") +
                    " | " + row.help + " |\n";
    EXPECT_EQ(documented, expected) << "the README's settings table should read:\n" << expected;
}

}  // namespace
