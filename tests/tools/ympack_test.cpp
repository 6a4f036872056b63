// ympack as a user runs it: building a pack from the game's pictures,
// listing it, writing a member back out, and every way of getting it wrong,
// which must end with a clear message, the right exit status and no file
// written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_files.h"
#include "lib/draw/image_pack_format.h"
#include "platform/gdi/bitmap.h"
#include "support/temp_dir.h"
#include "ympack_run.h"

namespace {

namespace fs = std::filesystem;
using ympack_test::At;
using ympack_test::Entries;
using ympack_test::ExpectRefused;
using ympack_test::Lines;
using ympack_test::Refusal;
using ympack_test::Ympack;

// A directory of copies of the game's pictures, as a user would point at.
std::string GamePictures() {
    // Made under At, the same directory the tests below name by the bare relative name "pictures"
    // when they run the tool.
    const std::string dir = At("pictures");
    fs::create_directories(dir);
    for (const assets_test::Sprite& picture : assets_test::kPictures) {
        // overwrite_existing lets several tests call this in turn; without it copy_file throws
        // when the copy is already there.
        fs::copy_file(assets_test::BinDir() + picture.file, dir + "/" + picture.file,
                      fs::copy_options::overwrite_existing);
    }
    return dir;
}

TEST(Ympack, HelpAndWrongArguments) {
    const test::ProgramRun help = Ympack({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("ympack images PACK DIR"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("ympack sounds PACK DIR"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("KIND is images sounds;"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("ympack list [--kind KIND] PACK"), std::string::npos);
    EXPECT_NE(help.out.find("ympack extract [--kind KIND] PACK MEMBER OUT"), std::string::npos);
    // Each case pairs arguments with a piece of the expected message; all are misuse of the
    // command line, so each must exit with status 2, unlike the status 1 of the failures in the
    // later tests, and must point the user to --help.
    const Refusal cases[] = {
        {{}, "no command"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"images", "only.pak"}, "images: wants PACK DIR"},
        {{"sounds", "a.pak", "dir", "more"}, "sounds: wants PACK DIR"},
        {{"list"}, "list: wrong number of arguments"},
        {{"extract", "a.pak", "A.BMP"}, "extract: wrong number of arguments"},
        {{"list", "--kind", "music", "a.pak"}, "no pack kind music"},
        {{"list", "--kind"}, "--kind needs a KIND"},
    };
    for (const Refusal& c : cases) {
        const test::ProgramRun run = ExpectRefused(c.arguments, 2, c.message);
        EXPECT_NE(run.err.find("Try 'ympack --help'."), std::string::npos) << run.err;
    }
}

TEST(Ympack, BuildsListsAndExtractsTheGamesPictures) {
    GamePictures();
    const test::ProgramRun built = Ympack({"images", "game.pak", "pictures"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    // A successful build is silent on both streams.
    EXPECT_EQ(built.out + built.err, "");

    // One line per picture, in the byte order of the file names.
    const test::ProgramRun listed = Ympack({"list", "game.pak"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    std::vector<std::string> expected;
    std::vector<assets_test::Sprite> pictures(std::begin(assets_test::kPictures),
                                              std::end(assets_test::kPictures));
    // std::string's operator< compares characters as unsigned bytes, which is the order the
    // listing must follow; the sort uses the names as given, before they are uppercased.
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
        return std::string(a.file) < std::string(b.file);
    });
    for (const assets_test::Sprite& p : pictures) {
        std::string name = p.file;
        // The pack keeps names in upper case, as the refusals below also show with NOTHING.BMP and
        // A.WAV.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        char line[96];
        // Width right-aligned in five columns, " x ", height left-aligned in five, two spaces,
        // then the name: width 170 and height 200 give "  170 x 200    AINOTE.BMP".
        std::snprintf(line, sizeof line, "%5d x %-5d  %s", p.width, p.height, name.c_str());
        expected.push_back(line);
    }
    EXPECT_EQ(Lines(listed.out), expected);
    // Naming the kind must give the same listing as letting the tool find it.
    EXPECT_EQ(Ympack({"list", "--kind", "images", "game.pak"}).out, listed.out);

    // A member comes back as the library shows it in full colour: the top
    // five bits of each channel.
    const test::ProgramRun extracted = Ympack({"extract", "game.pak", "ainote.bmp", "out.bmp"});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.err;
    platform::gdi::Bitmap* out = platform::gdi::LoadBitmapFile(At("out.bmp").c_str());
    const assets_test::Bmp original("ainote.bmp");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->width, original.width);
    ASSERT_EQ(out->height, original.height);
    for (int y = 0; y < out->height; ++y) {
        for (int x = 0; x < out->width; ++x) {
            const assets_test::Rgb c = original.At(x, y);
            const std::uint16_t stored =
                ymDraw::PackPixelFromColor(static_cast<std::uint32_t>(c.r | c.g << 8 | c.b << 16));
            const std::uint32_t want =
                ((stored >> 10) & 31) << 19 | ((stored >> 5) & 31) << 11 | (stored & 31) << 3;
            // Only the colour bits are compared; the top byte of the loaded pixel is masked off.
            ASSERT_EQ(out->pixels[y * out->width + x] & 0xFFFFFF, want) << x << "," << y;
        }
    }
    platform::gdi::DeleteBitmap(out);
    // The written file must be readable by its owner.
    EXPECT_EQ(fs::status(At("out.bmp")).permissions() & fs::perms::owner_read,
              fs::perms::owner_read);
}

TEST(Ympack, AFileThatIsNoPictureStopsTheBuildAndLeavesTheOldPackAsItWas) {
    const std::string dir = At("mixed");
    fs::create_directories(dir);
    fs::copy_file(assets_test::BinDir() + "kahun.bmp", dir + "/kahun.bmp");
    // The name ends in .bmp, so only its contents can give it away.
    std::ofstream(dir + "/notes.bmp") << "not a picture\n";
    // A pack already in place, whose text must survive the failed build.
    std::ofstream(At("old.pak")) << "the pack from before";
    const test::ProgramRun run = Ympack({"images", "old.pak", "mixed"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("mixed/notes.bmp: not a BMP picture the library can read"),
              std::string::npos)
        << run.err;
    std::ifstream old(At("old.pak"));
    std::string text;
    std::getline(old, text);
    EXPECT_EQ(text, "the pack from before");
    // No file with "old.pak." in its name, such as one the build wrote beside the pack, may remain
    // in the directory.
    for (const std::string& name : Entries(test::TempDir())) {
        EXPECT_EQ(name.find("old.pak."), std::string::npos) << "left behind: " << name;
    }
}

TEST(Ympack, BuildFailuresSayWhatIsWrongAndWriteNothing) {
    fs::create_directories(At("empty"));
    std::ofstream(At("empty/readme.txt")) << "no pictures here\n";
    fs::create_directories(At("one"));
    fs::copy_file(assets_test::BinDir() + "kahun.bmp", At("one/kahun.bmp"));
    fs::create_directories(At("long"));
    // The name is 35 bytes with its extension and 31 without, so it is over 30 either way.
    fs::copy_file(assets_test::BinDir() + "kahun.bmp",
                  At("long/a_picture_with_a_very_long_name.bmp"));
    // kahun.bmp in "one" is a good picture, so the last case can only fail on where the pack goes.
    const Refusal cases[] = {
        {{"images", "a.pak", "no_such_dir"}, "no_such_dir: No such file or directory"},
        {{"images", "a.pak", "empty/readme.txt"}, "empty/readme.txt: not a directory"},
        {{"images", "a.pak", "empty"}, "empty: has no .bmp files; no pack written"},
        {{"images", "a.pak", "long"}, "over 30 bytes; no pack written"},
        {{"images", "no_such_dir/a.pak", "one"}, "no_such_dir/a.pak: cannot create a file there"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(c.arguments, 1, c.message);
        // No case may create a.pak, not even one that gets as far as reading pictures.
        EXPECT_FALSE(fs::exists(At("a.pak")));
    }
}

TEST(Ympack, DamagedPacksAndMissingMembersAreRefused) {
    GamePictures();
    ASSERT_EQ(Ympack({"images", "whole.pak", "pictures"}).exitCode, 0);
    // The same pack cut in the middle of its third member's pixels.
    const std::vector<std::uint8_t> whole = ympack_test::ReadBytes(At("whole.pak"));
    // By this arithmetic each member is 4 bytes, then its name plus one byte, then two bytes per
    // pixel; the first two are 170 by 200 pictures, so 68015 + 68016 puts the third at byte
    // 136031.
    const std::size_t third =
        (4 + 11 + 170 * 200 * 2) + (4 + 12 + 170 * 200 * 2);  // AINOTE, AINOTE2
    // 4 + 9 skips the third member's header and name, and 1000 bytes of its pixels follow, so the
    // cut file ends at byte 137044.
    const std::size_t cut = third + 4 + 9 + 1000;
    ympack_test::WriteBytes(At("cut.pak"), {whole.begin(), whole.begin() + cut});

    const test::ProgramRun guessed = Ympack({"list", "cut.pak"});
    EXPECT_EQ(guessed.exitCode, 1);
    // Without --kind the tool reports the offset where the damaged member starts, 136031, not
    // where the file ends.
    EXPECT_NE(guessed.err.find("cut.pak: not a pack ympack can read; as images: damaged at byte " +
                               std::to_string(third)),
              std::string::npos)
        << guessed.err;
    // --kind=images, with an equals sign, is accepted as well as the two-word form.
    const test::ProgramRun told = Ympack({"list", "--kind=images", "cut.pak"});
    EXPECT_EQ(told.exitCode, 1);
    EXPECT_EQ(Lines(told.out).size(), 2u);  // the two whole members, then the damage
    EXPECT_NE(told.err.find("a member's pixels run past the end of the pack"), std::string::npos);

    // Each failure exits with 1, and no case may leave x.bmp behind, even when the pack and member
    // are fine and only the output path is wrong.
    const Refusal cases[] = {
        {{"extract", "whole.pak", "nothing.bmp", "x.bmp"}, "whole.pak: has no member NOTHING.BMP"},
        {{"extract", "--kind", "images", "cut.pak", "dead.bmp", "x.bmp"}, "cut.pak: damaged"},
        {{"extract", "whole.pak", "dead.bmp", "no_such_dir/x.bmp"},
         "no_such_dir/x.bmp: cannot create a file there"},
        {{"extract", "no.pak", "dead.bmp", "x.bmp"}, "no.pak: No such file or directory"},
        {{"list", "no.pak"}, "no.pak: No such file or directory"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(c.arguments, 1, c.message);
        EXPECT_FALSE(fs::exists(At("x.bmp")));
    }
}

TEST(Ympack, TheCallersSettingsForTheGameDoNotReachTheTool) {
    // A game's script, a missing sound font and a 16-bit desktop would each
    // stop or change a run of the library; the tool runs with its own.
    setenv("YM_INPUT_SCRIPT", "/no/such/script", 1);
    setenv("YM_SOUNDFONT", "/no/such/font.sf2", 1);
    setenv("YM_DISPLAY_DEPTH", "16", 1);
    GamePictures();
    const test::ProgramRun built = Ympack({"images", "game.pak", "pictures"});
    EXPECT_EQ(built.exitCode, 0) << built.err;
    const test::ProgramRun out = Ympack({"extract", "game.pak", "kahun.bmp", "grain.bmp"});
    EXPECT_EQ(out.exitCode, 0) << out.err;
}

// A file of no bytes is an empty pack of either kind: nothing to list and
// no member to extract, whichever kind is named or none.
TEST(Ympack, APackOfNoBytesHasNoMembers) {
    // The unnamed ofstream creates the empty file and closes it at the end of the statement.
    std::ofstream(At("nothing.pak"));
    for (const std::vector<std::string>& kind :
         {std::vector<std::string>{}, {"--kind", "images"}, {"--kind", "sounds"}}) {
        std::vector<std::string> list = {"list"};
        list.insert(list.end(), kind.begin(), kind.end());
        list.push_back("nothing.pak");
        const test::ProgramRun run = Ympack(list);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");

        std::vector<std::string> extract = {"extract"};
        extract.insert(extract.end(), kind.begin(), kind.end());
        extract.insert(extract.end(), {"nothing.pak", "a.wav", "out.wav"});
        // The member name comes back uppercased whichever kind is named.
        ExpectRefused(extract, 1, "nothing.pak: has no member A.WAV");
        EXPECT_FALSE(fs::exists(At("out.wav")));
    }
}

}  // namespace
