// Whole games played by the built program from an input script, checked on
// the screens it saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/headless_app.h"
#include "support/pictures.h"

namespace {

namespace fs = std::filesystem;

std::string BinDir() {
    return std::getenv("YM_BIN_DIR");
}

// Whether the saved screen shows the picture (as a 5-6-5 screen keeps it) at
// most of a grid of points; grains or captions may cover a few.
::testing::AssertionResult ShowsPicture(const test::Picture& shot, const char* file) {
    const test::Picture picture = test::ReadPicture(BinDir() + "/" + file);
    if (shot.width == 0 || picture.width == 0) {
        return ::testing::AssertionFailure()
               << (shot.width == 0 ? "no screen shot to compare with " : "cannot read ") << file;
    }
    int same = 0, all = 0, firstX = -1, firstY = -1;
    for (int y = 30; y < 370; y += 34) {
        for (int x = 20; x < 400; x += 38) {
            const std::uint32_t want = picture.At(x, y) & 0xF8FCF8;
            if (want == 0) continue;  // transparent there
            const bool match = (shot.At(x, y) & 0xF8FCF8) == want;
            if (!match && firstX < 0) firstX = x, firstY = y;
            same += match;
            ++all;
        }
    }
    if (all > 0 && same * 10 >= all * 9) return ::testing::AssertionSuccess();
    std::string what = std::to_string(all - same) + " of " + std::to_string(all) +
                       " points differ, more than a tenth";
    if (firstX >= 0) {
        what += "; the first at (" + std::to_string(firstX) + ", " + std::to_string(firstY) +
                "): shot " + test::Hex(shot.At(firstX, firstY)) + ", picture " +
                test::Hex(picture.At(firstX, firstY));
    }
    return test::PicturesDiffer(std::string("shows_") + file, shot, picture, what);
}

constexpr std::uint32_t kCaptionBlue = 0x000080;

TEST(ScriptedPlay, APollenGameToGameOverAndBackToTheTitle) {
    const std::string dir = test::TempDir();
    const test::RunResult run = test::RunQuorvel(
        "10 key 2\n"
        "20 shot " +
            dir +
            "/level.bmp\n"
            "30 key 1\n"
            "40 shot " +
            dir +
            "/pollen.bmp\n"
            "3000 shot " +
            dir +
            "/over.bmp\n"
            "3010 key enter\n"
            "3020 shot " +
            dir +
            "/title.bmp\n"
            "3030 key esc\n",
        {"YM_TIME=1700000000"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("messagebox"), std::string::npos) << run.stderrText;
    EXPECT_TRUE(ShowsPicture(test::ReadPicture(dir + "/level.bmp"), "kahun_level.bmp"));
    const test::Picture pollen = test::ReadPicture(dir + "/pollen.bmp");
    EXPECT_TRUE(ShowsPicture(pollen, "kabe_kahun.bmp"));
    EXPECT_EQ(pollen.At(10, 0), kCaptionBlue);
    // Some grain reaches the nose long before the meter fills (5880 frames).
    const test::Picture over = test::ReadPicture(dir + "/over.bmp");
    EXPECT_TRUE(ShowsPicture(over, "dead.bmp"));
    EXPECT_NE(over.At(60, 15), kCaptionBlue);  // no count after a pollen game
    const test::Picture title = test::ReadPicture(dir + "/title.bmp");
    EXPECT_TRUE(ShowsPicture(title, "title.bmp"));
    EXPECT_EQ(title.At(0, 0), kCaptionBlue);
}

TEST(ScriptedPlay, AMochiGameWithSomeTurnsToTheResultScreen) {
    const std::string dir = test::TempDir();
    std::string script = "10 key 1\n20 key 1\n30 shot " + dir + "/mochi.bmp\n";
    // Click every 40 frames: turns complete, until a stroke lands on the hand.
    for (int frame = 40; frame < 6000; frame += 40) {
        script += std::to_string(frame) + " click 200 250\n";
    }
    script += "6000 shot " + dir + "/result.bmp\n6010 key esc\n";
    const test::RunResult run = test::RunQuorvel(script, {"YM_TIME=1700000000"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const test::Picture mochi = test::ReadPicture(dir + "/mochi.bmp");
    EXPECT_EQ(mochi.At(60, 0), kCaptionBlue);
    EXPECT_EQ(mochi.At(60, 15), kCaptionBlue);
    const test::Picture result = test::ReadPicture(dir + "/result.bmp");
    EXPECT_TRUE(ShowsPicture(result, "dead.bmp"));
    EXPECT_EQ(result.At(60, 15), kCaptionBlue);  // the count of turns
}

// A copy of the game in its own directory, with some of its files changed.
std::string GameCopy(const std::string& name) {
    const fs::path copy = fs::path(test::TempDir()) / name;
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(BinDir())) {
        const std::string ext = entry.path().extension();
        if (ext == ".bmp" || ext == ".wav" || entry.path().filename() == "quorvel") {
            fs::copy_file(entry.path(), copy / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    return copy;
}

TEST(ScriptedPlay, MissingAndBrokenPicturesAreReportedOncePerLoadAndTheGameGoesOn) {
    const std::string copy = GameCopy("damaged");
    fs::remove(fs::path(copy) / "kahun.bmp");
    std::FILE* broken = std::fopen((copy + "/title.bmp").c_str(), "r+b");
    ASSERT_NE(broken, nullptr);
    std::fputs("XX", broken);  // no longer a BMP
    std::fclose(broken);
    setenv("YM_BIN_DIR", copy.c_str(), 1);
    const test::RunResult run = test::RunQuorvel("10 key 2\n20 key 1\n200 key esc\n");
    ASSERT_EQ(run.exitCode, 0);
    const std::string box = "messagebox: " + test::Utf8("エラー発生 | ymDraw::LoadObject : ");
    std::size_t boxes = 0;
    for (std::size_t at = run.stderrText.find(box); at != std::string::npos;
         at = run.stderrText.find(box, at + 1)) {
        ++boxes;
    }
    EXPECT_EQ(boxes, 601u + 1u);
}

}  // namespace

namespace {

// Plays the 600-grain level for 400 frames with one click, and returns the
// last frame as saved.
test::Picture PlayPollen(const std::string& name, const std::string& time) {
    const std::string shot = test::TempDir() + "/" + name + ".bmp";
    const test::RunResult run = test::RunQuorvel(
        "10 key 2\n20 key 3\n300 click 150 200\n400 shot " + shot + "\n410 key esc\n",
        {"YM_TIME=" + time});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return test::ReadPicture(shot);
}

}  // namespace

TEST(ScriptedPlay, TheSameScriptAndTimeGiveTheSameFrames) {
    const test::Picture first = PlayPollen("first", "1700000000");
    ASSERT_GT(first.width, 0);
    EXPECT_TRUE(test::SamePicture("same_script_again", PlayPollen("again", "1700000000"), first));
    // Another seed, other grains.
    EXPECT_NE(PlayPollen("other", "1700000001").pixels, first.pixels);
}
