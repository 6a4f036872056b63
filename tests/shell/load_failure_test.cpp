// The built program with pictures and a sound that are missing, cut short or
// not what their names say: it plays on with the library's boxes, and says
// on standard error which file failed and why; a picture that claims more
// pixels than it holds costs no memory for them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/headless_app.h"

namespace fs = std::filesystem;

namespace {

// A copy of the game, program and files, in the test's directory, where its
// files can be taken away or spoilt. RunQuorvel starts this copy from now on.
std::string CopyOfTheGame() {
    const fs::path from = std::getenv("YM_BIN_DIR");
    const fs::path to = fs::path(test::TempDir()) / "game";
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (name == "quorvel" || extension == ".bmp" || extension == ".wav") {
            fs::copy_file(entry.path(), to / name);
        }
    }
    setenv("YM_BIN_DIR", to.c_str(), 1);
    return fs::canonical(to).string() + "/";
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A BMP of 58 bytes that claims 16384 x 4096 pixels of 32 bits: 256 MiB.
std::string ClaimsAQuarterGigabyte() {
    std::string f = "BM";
    auto le = [&f](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) f += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    le(58, 4), le(0, 4), le(54, 4);                  // file header
    le(40, 4), le(16384, 4), le(4096, 4), le(1, 2);  // info header: size, width, height, planes
    le(32, 2), le(0, 4), le(4, 4), le(0, 4), le(0, 4), le(0, 4), le(0, 4);
    le(0, 4);  // the only pixel there is
    return f;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(LoadFailures, EachFailedLoadNamesItsFileAndItsReason) {
    const std::string game = CopyOfTheGame();
    fs::remove(game + "kahun.bmp");
    Write(game + "title.bmp", ClaimsAQuarterGigabyte());
    Write(game + "meter.bmp", "GIF89a, not a bitmap at all");
    fs::resize_file(game + "right1.bmp", fs::file_size(game + "right1.bmp") / 2);
    fs::resize_file(game + "kahun_break.wav", 30);

    const test::RunResult run = test::RunQuorvel("30 key esc\n");
    EXPECT_EQ(run.exitCode, 0);
    const std::string& err = run.stderrText;
    const std::string image = "ymDraw::LoadObject: cannot load " + game;
    // The documented boxes: one per failed picture load, 601 for the grains.
    EXPECT_EQ(Count(err, image + "kahun.bmp: the file is missing\n"), 601) << err;
    EXPECT_EQ(Count(err, image + "title.bmp: the file is truncated\n"), 1);
    EXPECT_EQ(Count(err, image + "meter.bmp: unsupported format\n"), 1);
    EXPECT_EQ(Count(err, image + "right1.bmp: the file is truncated\n"), 1);
    EXPECT_EQ(Count(err, "messagebox: " + test::Utf8("エラー発生") + " | " +
                             test::Utf8("ymDraw::LoadObject : BMPファイルを読み込めません") + "\n"),
              604);
    EXPECT_EQ(Count(err, "ymSound::LoadObject: cannot load " + game +
                             "kahun_break.wav: the file is truncated\n"),
              1);
    EXPECT_EQ(
        Count(err, "messagebox: " + test::Utf8("エラー発生") + " | " +
                       test::Utf8("ymSound::LoadObject : WAVEリソースが見つかりません") + "\n"),
        1);
}

TEST(LoadFailures, APictureThatClaimsMorePixelsThanItHoldsCostsNoMemory) {
    const std::string game = CopyOfTheGame();
    const test::RunResult whole = test::RunQuorvel("30 key esc\n");
    ASSERT_EQ(whole.exitCode, 0);
    Write(game + "title.bmp", ClaimsAQuarterGigabyte());
    const test::RunResult spoilt = test::RunQuorvel("30 key esc\n");
    ASSERT_EQ(spoilt.exitCode, 0);
    // The picture would take 256 MiB; the game as a whole takes far less.
    EXPECT_LT(spoilt.peakRssKb, whole.peakRssKb + 64 * 1024)
        << "with the spoilt title " << spoilt.peakRssKb << " kB, whole " << whole.peakRssKb
        << " kB";
}

}  // namespace
