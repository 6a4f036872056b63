// The directory search the packs' converters walk, and code page 932
// upper-casing of the names they store.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/files/directory_search.h"
#include "platform/text_encoding.h"
#include "support/headless_app.h"

namespace {

// A failed FindFiles fails the test but still returns whatever names it left, so each comparison
// below also shows the list.
std::vector<std::string> Find(const std::string& dir, const char* pattern) {
    std::vector<std::string> names;
    EXPECT_TRUE(platform::FindFiles(dir, pattern, &names)) << dir;
    return names;
}

TEST(DirectorySearch, MatchesIgnoringAsciiCaseInTheByteOrderOfTheNames) {
    const std::string dir = test::TempDir() + "/pics";
    mkdir(dir.c_str(), 0700);
    // The names cover letter case, a suffix after .bmp, a UTF-8 name whose bytes sort after ASCII,
    // a name with nothing before the dot, and files that match no pattern.
    for (const char* name : {"title.bmp", "Enemy.BMP", "a.bmp.txt", "zz.bmp", "\xE3\x81\x82.bmp",
                             "B.bmp", "notes.txt", ".bmp"})
        std::ofstream(dir + "/" + name) << "x";
    // A directory whose name matches is never listed, not even for "*", while the link to zz.bmp
    // is listed as a file.
    mkdir((dir + "/folder.bmp").c_str(), 0700);                       // not a file
    symlink((dir + "/zz.bmp").c_str(), (dir + "/link.bmp").c_str());  // a file behind a link

    const std::vector<std::string> expected = {".bmp",      "B.bmp",  "Enemy.BMP",       "link.bmp",
                                               "title.bmp", "zz.bmp", "\xE3\x81\x82.bmp"};
    EXPECT_EQ(Find(dir, "*.BMP"), expected);
    // A trailing separator on the directory gives the same list.
    EXPECT_EQ(Find(dir + "/", "*.bmp"), expected);
    // ? stands for exactly one character, so only B.bmp fits; .bmp has none before its dot.
    EXPECT_EQ(Find(dir, "?.bmp"), (std::vector<std::string>{"B.bmp"}));
    EXPECT_EQ(Find(dir, "*E*.b?p"), (std::vector<std::string>{"Enemy.BMP", "title.bmp"}));
    EXPECT_EQ(Find(dir, "*"),
              (std::vector<std::string>{".bmp", "B.bmp", "Enemy.BMP", "a.bmp.txt", "link.bmp",
                                        "notes.txt", "title.bmp", "zz.bmp", "\xE3\x81\x82.bmp"}));
    EXPECT_TRUE(Find(dir, "*.wav").empty());
}

TEST(DirectorySearch, AMissingDirectoryListsNothing) {
    std::vector<std::string> names = {"stale"};
    EXPECT_FALSE(platform::FindFiles(test::TempDir() + "/absent", "*", &names));
    EXPECT_TRUE(names.empty());
}

TEST(UpperCaseCp932, LettersOnlyAndNeverTheSecondByteOfACharacter) {
    struct Case {
        const char* in;
        const char* out;
    };
    // In the third case the second byte of each character lies in the ASCII letter range but
    // follows a lead byte, so it stays as it is; a lead byte with nothing after it is also kept
    // unchanged.
    const Case cases[] = {
        {"title.bmp", "TITLE.BMP"},
        {"sub\\Enemy_01.bmp", "SUB\\ENEMY_01.BMP"},
        {"\x83\x61\x83\x7A.wav", "\x83\x61\x83\x7A.WAV"},  // trail bytes 'a' and 'z'
        {"a\x82", "A\x82"},                                // a lead byte at the end
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        platform::UpperCaseCp932(text.data());
        EXPECT_EQ(text, c.out) << c.in;
    }
}

}  // namespace
