// Image packs: the member layout Convert writes, loading members at every
// depth, and packs that are damaged or asked for the wrong thing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "draw/draw_fixture.h"
#include "draw/pack_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/image_pack_format.h"
#include "lib/draw/image_packs.h"
#include "lib/system/error.h"

namespace {

using ymDraw::ImageObjects;

// Builds the exact text the test harness records for one message box: a fixed prefix, then the
// reporting operation and the message. It goes through test::Utf8 so that it compares equal to the
// entries of test::MessageBoxes().
std::string Box(const char* operation, const char* message) {
    return test::Utf8(
        (std::string("messagebox: エラー発生 | ") + operation + " : " + message).c_str());
}

// A directory in the program's directory, gone at the end of the test.
class Folder {
  public:
    // OwnName appends this process's id, so test processes running in parallel never share a
    // folder. name_ stays relative to the program's directory, which lets it be passed straight to
    // Convert as the directory argument.
    explicit Folder(const std::string& stem) : name_(test::OwnName(stem)) {
        std::filesystem::create_directories(test::ProgramPath(name_));
    }
    // remove_all also deletes the pictures inside the folder, and it runs even when an ASSERT ends
    // the test early.
    ~Folder() { std::filesystem::remove_all(test::ProgramPath(name_)); }
    const std::string& Name() const { return name_; }
    // Returns a path relative to the program's directory, the form that WritePicture and
    // ProgramPath take.
    std::string File(const std::string& file) const { return name_ + "/" + file; }

  private:
    std::string name_;
};

// The depth variable is set before the screen is opened. Convert fails with a message box on the
// default 16-bit display, as ASixteenBitDisplayIsRefused shows.
void OpenFullColour() {
    setenv("YM_DISPLAY_DEPTH", "32", 1);
    test::OpenScreen();
}

// WritePicture takes its colours as 0xRRGGBB, so 0x040207 is red 4, green 2, blue 7.
TEST(PackConvert, AThreeByTwoPictureBecomesATwentySixByteMember) {
    OpenFullColour();
    Folder sub("sub");
    // Top row: (4, 2, 7), black, white; bottom row: red, green, blue.
    test::WritePicture(sub.File("title.bmp"), 3, 2,
                       {0x040207, 0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF});
    const std::string pack = test::OwnName("cv") + ".pak";
    // Convert returns 1 on success. With third argument 0 it adds to an existing pack instead, as
    // the appending test shows.
    EXPECT_EQ(ymDraw::Convert(pack.c_str(), sub.Name().c_str(), 1), 1);
    const std::vector<std::uint8_t> bytes = test::ReadWholeFile(test::ProgramPath(pack));
    std::remove(test::ProgramPath(pack).c_str());
    // Layout traced: a 4-byte little-endian header, then "TITLE.BMP" plus its 0 byte (10 bytes),
    // then 6 pixels of 2 bytes each in row order from the top: 4 + 10 + 12 = 26. (4, 2, 7) cut to
    // five bits is all zeros but is not black, so it is stored as 1. Red is 31 << 10 = 0x7C00,
    // written low byte first as 00 7C.
    const std::vector<std::uint8_t> expected = {
        3,    0,    2,    0,                                   // Sx, Sy
        'T',  'I',  'T',  'L',  'E',  '.',  'B', 'M', 'P', 0,  // the name, upper-cased
        0x01, 0x00, 0x00, 0x00, 0xFF, 0x7F,                    // darkest blue, black, white
        0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00};                   // red, green, blue
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST(PackConvert, ColoursAreCutToFiveBitsAndOnlyBlackStaysBlack) {
    // stored is the 15-bit form: red in bits 10 to 14, green in bits 5 to 9, blue in bits 0 to 4,
    // each taken as the channel's top five bits.
    struct Case {
        std::uint32_t colorref;  // 0x00BBGGRR
        std::uint16_t stored;
    };
    // Worked cases: 0x080808 gives 1 in each channel, so 1<<10 | 1<<5 | 1 = 0x0421. 0x00F808 has
    // red 0x08 (1) and green 0xF8 (31), giving 0x0400 + 0x03E0 = 0x07E0. Every non-black colour
    // whose channels are all below 8 gives 1, never 0.
    const Case cases[] = {
        {0x000000, 0},      {0x070204, 1},      {0x000001, 1},      {0x070707, 1},
        {0x080808, 0x0421}, {0xFFFFFF, 0x7FFF}, {0x0000FF, 0x7C00}, {0x00FF00, 0x03E0},
        {0xFF0000, 0x001F}, {0x00F808, 0x07E0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ymDraw::PackPixelFromColor(c.colorref), c.stored) << std::hex << c.colorref;
    }
}

TEST(PackConvert, MembersFollowTheByteOrderOfTheFileNamesAndLoadByAnyCase) {
    OpenFullColour();
    Folder sub("sub");
    test::WritePicture(sub.File("Title.bmp"), 4, 3, std::vector<std::uint32_t>(12, 0x112233));
    test::WritePicture(sub.File("Enemy.bmp"), 2, 2, std::vector<std::uint32_t>(4, 0x445566));
    // The file is a real picture but lacks the .bmp ending, so the walk below finds only two
    // members.
    test::WritePicture(sub.File("notes.txt"), 1, 1, {0});  // not *.bmp: left alone
    const std::string pack = test::OwnName("order") + ".pak";
    ASSERT_EQ(ymDraw::Convert(pack.c_str(), sub.Name().c_str(), 1), 1);
    const std::vector<std::uint8_t> bytes = test::ReadWholeFile(test::ProgramPath(pack));
    // Reads the written pack from memory. SkipImagePixels moves `in` past the member's pixels, so
    // the next NextImageMember call starts at the following header.
    ymDraw::PackInput in = platform::SourceFromBytes(bytes.data(), bytes.size());
    ymDraw::ImagePackMember member;
    const char* problem = nullptr;
    std::vector<std::string> names;
    while (ymDraw::NextImageMember(in, &member, &problem) == ymDraw::PackStep::Member) {
        names.push_back(member.name);
        ymDraw::SkipImagePixels(in, member);
    }
    // ENEMY comes before TITLE because 'E' sorts before 'T', not because of the order the files
    // were written in.
    EXPECT_EQ(names, (std::vector<std::string>{"ENEMY.BMP", "TITLE.BMP"}));
    ymDraw::SetPack(pack.c_str());
    // The request is lower case, yet it finds TITLE.BMP. The second argument comes back as
    // reloadMode.
    const int slot = ymDraw::LoadPack("title.bmp", 2);
    // The pack file is deleted once loaded; the object keeps its own surface.
    std::remove(test::ProgramPath(pack).c_str());
    // Slot 4 is the first slot a load gets in these tests.
    ASSERT_EQ(slot, 4);
    EXPECT_STREQ(ImageObjects[slot].name, "TITLE.BMP");
    EXPECT_EQ(ImageObjects[slot].fromPack, 1);
    EXPECT_EQ(ImageObjects[slot].reloadMode, 2);
    EXPECT_EQ(ImageObjects[slot].width, 4);
    EXPECT_EQ(ImageObjects[slot].height, 3);
    // 0x112233 loses the low three bits of each channel: 0x11→0x10, 0x22→0x20, 0x33→0x30.
    EXPECT_EQ(test::Pixel(ImageObjects[slot].surface, 3, 2), 0x102030u);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST(PackConvert, AppendingKeepsTheFirstCopyOfANameTheOneThatLoads) {
    OpenFullColour();
    // Both folders hold a file of the same name with different colours.
    Folder first("first"), second("second");
    test::WritePicture(first.File("same.bmp"), 1, 1, {0xF80000});
    test::WritePicture(second.File("same.bmp"), 1, 1, {0x0000F8});
    const std::string pack = test::OwnName("append") + ".pak";
    ASSERT_EQ(ymDraw::Convert(pack.c_str(), first.Name().c_str(), 1), 1);
    ASSERT_EQ(ymDraw::Convert(pack.c_str(), second.Name().c_str(), 0), 1);
    // Each member is a 4-byte header, 9 bytes of "SAME.BMP" plus its 0 byte, and one 2-byte pixel.
    // Twice that size proves the second Convert appended a duplicate rather than replacing the
    // first copy.
    EXPECT_EQ(test::ReadWholeFile(test::ProgramPath(pack)).size(), 2u * (4 + 9 + 2));
    ymDraw::SetPack(pack.c_str());
    const int slot = ymDraw::LoadPack("SAME.BMP", 2);
    std::remove(test::ProgramPath(pack).c_str());
    ASSERT_NE(slot, 0);
    // 0xF80000 is the first folder's red, so the lookup stops at the earlier member.
    EXPECT_EQ(test::Pixel(ImageObjects[slot].surface, 0, 0), 0xF80000u);
}

TEST(PackConvert, ASixteenBitDisplayIsRefused) {
    // No depth variable is set here, so the display keeps its default depth.
    test::OpenScreen();
    Folder sub("sub");
    test::WritePicture(sub.File("a.bmp"), 1, 1, {0xFFFFFF});
    const std::string pack = test::OwnName("sixteen") + ".pak";
    EXPECT_EQ(ymDraw::Convert(pack.c_str(), sub.Name().c_str(), 1), 0);
    // The refusal happens before anything is written: no pack file is created at all.
    EXPECT_FALSE(std::filesystem::exists(test::ProgramPath(pack)));
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::Convert", "画面をフルカラーにして下さい"));
}

// Convert loads each picture through LoadObject, so its failures are reported under that
// operation's name.
TEST(PackConvert, FilesThatAreNoPicturesAreReportedLeftOutAndTakeNoSlot) {
    OpenFullColour();
    Folder sub("sub");
    test::WritePicture(sub.File("b_good.bmp"), 2, 1, {0xFFFFFF, 0x808080});
    std::ofstream(test::ProgramPath(sub.File("a_text.bmp"))) << "this is not a picture\n";
    // An empty file with an upper-case .BMP ending is still taken as a picture, and it fails to
    // load.
    std::ofstream(test::ProgramPath(sub.File("c_empty.BMP")));
    const std::string pack = test::OwnName("junk") + ".pak";
    // Bad files are reported but do not make Convert fail; it still returns 1.
    EXPECT_EQ(ymDraw::Convert(pack.c_str(), sub.Name().c_str(), 1), 1);
    const std::vector<std::uint8_t> bytes = test::ReadWholeFile(test::ProgramPath(pack));
    std::remove(test::ProgramPath(pack).c_str());
    // 4 header bytes, 11 for "B_GOOD.BMP" with its 0 byte, and 2 pixels of 2 bytes each.
    EXPECT_EQ(bytes.size(), 4u + 11 + 4);  // B_GOOD.BMP alone
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::LoadObject", "BMPファイルを読み込めません"));
    // Convert's loads, failed ones included, leave no slot taken, so the first free slot is still
    // 4.
    EXPECT_EQ(ymDraw::CreateObject(1, 1, 0), 4);  // every slot is free again
}

TEST(PackConvert, AMissingDirectoryOrAnUnwritablePackIsAFailure) {
    OpenFullColour();
    // Each failure adds one message box. The order of the two boxes below follows the order of
    // these calls.
    EXPECT_EQ(ymDraw::Convert(test::OwnName("nowhere").c_str(), "no_such_dir", 1), 0);
    Folder sub("sub");
    test::WritePicture(sub.File("a.bmp"), 1, 1, {0xFFFFFF});
    EXPECT_EQ(ymDraw::Convert("no_such_dir/x.pak", sub.Name().c_str(), 1), 0);
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::Convert", "フォルダを読み込めません"));
    EXPECT_EQ(test::MessageBoxes()[1], Box("ymDraw::Convert", "パックファイルに書き込めません"));
}

TEST(PackLoad, BeforeSetPackThereIsNoPack) {
    test::OpenScreen();
    // With no pack named, the call fails before any slot is taken.
    EXPECT_EQ(ymDraw::LoadPack("title.bmp", 2), 0);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0],
              Box("ymDraw::LoadPack", "パックファイル名が指定されていません"));
    EXPECT_EQ(ymDraw::CreateObject(1, 1, 0), 4);
}

TEST(PackLoad, AMissingMemberIsReportedAndTakesNoSlot) {
    test::OpenScreen();
    const std::string name = test::OwnName("missing") + ".pak";
    // PackFileOnDisk writes the bytes now and deletes the file when the test ends. The member is
    // filled with the default value.
    test::PackFileOnDisk file(name, test::PackBytes().Member(2, 2, "A.BMP").bytes);
    ymDraw::SetPack(name.c_str());
    EXPECT_EQ(ymDraw::LoadPack("b.bmp", 2), 0);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::LoadPack", "BMPファイルを読み込めません"));
    // The same pack still serves a name it does contain.
    EXPECT_EQ(ymDraw::LoadPack("a.bmp", 2), 4);  // the failed load took no slot
}

TEST(PackLoad, TheFirstMemberOfANameWinsAndItsBlackIsTransparent) {
    test::OpenScreen();
    const std::string name = test::OwnName("twice") + ".pak";
    // Two members share one name. The first is 2×1, holding black and then red; the second is 1×1
    // green.
    test::PackFileOnDisk file(name, test::PackBytes()
                                        .Member(2, 1, "X.BMP", {0x0000, 0x7C00})
                                        .Member(1, 1, "X.BMP", {0x03E0})
                                        .bytes);
    ymDraw::SetPack(name.c_str());
    const int slot = ymDraw::LoadPack("x.bmp", 2);
    // Width 2 proves the first member was loaded, not the 1×1 second one.
    ASSERT_EQ(slot, 4);
    EXPECT_EQ(ImageObjects[slot].width, 2);
    // At the default 16-bit depth, red 0x7C00 moves to the top of the 5-6-5 red field, giving
    // 0xF800.
    EXPECT_EQ(test::Pixel(ImageObjects[slot].surface, 1, 0), 0xF800u);
    EXPECT_EQ(ImageObjects[slot].colorKey, 0);
    // Fills the back surface with a known value so that skipped pixels can be seen.
    ymDraw::FillPixel(0, 0, 10, 10, 0x1234);
    ymDraw::Draw(0, 0, slot, 0, 0, 2, 1);
    EXPECT_EQ(test::Pixel(ymDraw::backSurface, 0, 0), 0x1234u);  // black let through
    EXPECT_EQ(test::Pixel(ymDraw::backSurface, 1, 0), 0xF800u);
    // The loaded object holds slot 4, and nothing else took a slot, so the next free one is 5, not
    // 6.
    EXPECT_EQ(ymDraw::CreateObject(1, 1, 0), 5);  // the temporary object is gone
}

// Each depth loads the stored 15-bit values into its own format, every
// component at the top of its channel.
class PackLoadAtDepth : public ::testing::TestWithParam<const char*> {};

// The depth goes in through the environment before the screen is opened. One member holds white,
// the darkest blue, red and a grey of 1 in each channel.
TEST_P(PackLoadAtDepth, StoredPixelsArePlacedAtTheTopOfEachChannel) {
    setenv("YM_DISPLAY_DEPTH", GetParam(), 1);
    test::OpenScreen();
    const std::string name = test::OwnName("depth") + ".pak";
    test::PackFileOnDisk file(
        name, test::PackBytes().Member(4, 1, "P.BMP", {0x7FFF, 0x0001, 0x7C00, 0x0421}).bytes);
    ymDraw::SetPack(name.c_str());
    const int slot = ymDraw::LoadPack("p.bmp", 2);
    ASSERT_EQ(slot, 4);
    const std::string depth = GetParam();
    struct Expected {
        const char* depth;
        std::uint32_t white, darkestBlue, red, grey;
    };
    // Worked 16-bit case: green shifts from bits 5 to 9 up to bits 6 to 10. So 0x0421 gives 0x0800
    // | 0x0040 | 0x0001 = 0x0841, and white gives 0xFFDF. At 24 and 32 bits, each 5-bit value
    // moves up three bits into its byte: 1 becomes 0x08, 31 becomes 0xF8.
    const Expected table[] = {
        {"15", 0x7FFF, 0x0001, 0x7C00, 0x0421},
        {"16", 0xFFDF, 0x0001, 0xF800, 0x0841},  // green's lowest bit stays 0
        {"24", 0xF8F8F8, 0x000008, 0xF80000, 0x080808},
        {"32", 0xF8F8F8, 0x000008, 0xF80000, 0x080808},
    };
    for (const Expected& e : table) {
        // Only the row for this run's depth is checked.
        if (depth != e.depth) continue;
        const platform::display::Surface* s = ImageObjects[slot].surface;
        EXPECT_EQ(test::Pixel(s, 0, 0), e.white);
        EXPECT_EQ(test::Pixel(s, 1, 0), e.darkestBlue);
        EXPECT_EQ(test::Pixel(s, 2, 0), e.red);
        EXPECT_EQ(test::Pixel(s, 3, 0), e.grey);
    }
    EXPECT_TRUE(test::MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Depths, PackLoadAtDepth, ::testing::Values("15", "16", "24", "32"),
                         [](const auto& depth) { return std::string("Bits") + depth.param; });

TEST(PackLoad, DamagedPacksAreRefusedWithoutTakingASlot) {
    // A 127-byte name is the longest one a pack may hold; 128 bytes is one too many.
    const std::string longName(127, 'N');
    const std::string tooLong(128, 'N');
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* request;
        const char* message;
    };
    // Traces: a 100×100 header needs 20000 pixel bytes but only 3 follow. 0xFFFF × 0xFFFF named Z
    // cannot be skipped past to reach A.BMP. Zero width or height is refused even when no pixels
    // are needed. A 31-character request fails on its length alone. A 20000-pixel-wide member
    // reads fine, but no surface can be made for it.
    const Case cases[] = {
        {"a pack of 0 bytes", {}, "a.bmp", "BMPファイルを読み込めません"},
        {"three bytes of a header", {2, 0, 2}, "a.bmp", "BMPファイルを読み込めません"},
        {"no 0 byte in the name", test::PackBytes().Raw({1, 0, 1, 0, 'A', 'B'}).bytes, "ab",
         "BMPファイルを読み込めません"},
        {"a name of 128 bytes before the one asked for",
         test::PackBytes().Member(1, 1, tooLong).Member(1, 1, "A.BMP").bytes, "a.bmp",
         "BMPファイルを読み込めません"},
        {"pixels past the end",
         test::PackBytes().Raw({100, 0, 100, 0, 'A', '.', 'B', 'M', 'P', 0, 1, 2, 3}).bytes,
         "a.bmp", "BMPファイルを読み込めません"},
        {"pixels of an earlier member past the end",
         test::PackBytes().Raw({0xFF, 0xFF, 0xFF, 0xFF, 'Z', 0, 1, 2}).bytes, "a.bmp",
         "BMPファイルを読み込めません"},
        {"a member of 0 x 0 pixels", test::PackBytes().Member(0, 0, "A.BMP").bytes, "a.bmp",
         "BMPファイルを読み込めません"},
        {"a member 0 pixels wide", test::PackBytes().Member(0, 7, "A.BMP").bytes, "a.bmp",
         "BMPファイルを読み込めません"},
        {"a request of 31 characters", test::PackBytes().Member(1, 1, "A.BMP").bytes,
         "abcdefghijklmnopqrstuvwxyz1.bmp", "ファイル名またはリソース名が長すぎます"},
        {"a member too wide for a surface", test::PackBytes().Member(20000, 1, "A.BMP").bytes,
         "a.bmp", "スプライトを作成できません"},
    };
    test::OpenScreen();
    const std::string name = test::OwnName("bad") + ".pak";
    // The count of boxes expected so far; each case must add exactly one.
    std::size_t boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous case was deleted when its PackFileOnDisk went out of scope, so
        // each case writes it anew and sets the pack again.
        test::PackFileOnDisk file(name, c.bytes);
        ymDraw::SetPack(name.c_str());
        EXPECT_EQ(ymDraw::LoadPack(c.request, 2), 0);
        ASSERT_EQ(test::MessageBoxes().size(), ++boxes);
        // Only the message part is matched, so the reporting operation may differ from case to
        // case.
        EXPECT_NE(test::MessageBoxes().back().find(test::Utf8(c.message)), std::string::npos)
            << test::MessageBoxes().back();
        // Slots 4 and 5 are both checked, so no case took either of the first two free slots.
        EXPECT_EQ(ImageObjects[4].name[0], '\0');
        EXPECT_EQ(ImageObjects[5].name[0], '\0');
    }
    // The boundaries that are fine: a 127-byte name passed over, a request of 30.
    const std::string thirty = std::string(26, 'Q') + ".BMP";
    test::PackFileOnDisk file(name,
                              test::PackBytes().Member(1, 1, longName).Member(1, 1, thirty).bytes);
    ymDraw::SetPack(name.c_str());
    EXPECT_EQ(ymDraw::LoadPack(thirty.c_str(), 2), 4);
    EXPECT_STREQ(ImageObjects[4].name, thirty.c_str());
}

TEST(PackReader, EveryCutOfAPackEndsTheWalkAtTheCutNeverPastIt) {
    // Two members; each shorter prefix is either whole members (the walk
    // ends) or a member cut short (the walk says damaged), never more.
    const std::vector<std::uint8_t> pack =
        test::PackBytes().Member(2, 1, "ONE.BMP").Member(1, 2, "TWO.BMP").bytes;
    // 4 header bytes, 8 for "ONE.BMP" with its 0 byte, and 2 pixels of 2 bytes: the second
    // member's header starts at byte 16.
    const std::size_t firstEnd = 4 + 8 + 4;
    for (std::size_t size = 0; size <= pack.size(); ++size) {
        // Exactly `size` bytes on the heap, so reading past them would be caught.
        std::vector<std::uint8_t> cut(pack.begin(), pack.begin() + static_cast<long>(size));
        ymDraw::PackInput in = platform::SourceFromBytes(cut.data(), cut.size());
        ymDraw::ImagePackMember member;
        const char* problem = nullptr;
        int members = 0;
        ymDraw::PackStep step;
        while ((step = ymDraw::NextImageMember(in, &member, &problem)) ==
               ymDraw::PackStep::Member) {
            ++members;
            ymDraw::SkipImagePixels(in, member);
        }
        // Only the empty pack and the two member boundaries are complete. Any other length ends
        // inside a header, a name or pixels.
        const bool whole = size == 0 || size == firstEnd || size == pack.size();
        EXPECT_EQ(step, whole ? ymDraw::PackStep::End : ymDraw::PackStep::Damaged) << size;
        EXPECT_EQ(members, size >= pack.size() ? 2 : size >= firstEnd ? 1 : 0) << size;
        // The read position never goes beyond the bytes that exist, even when the walk stops on
        // damage.
        EXPECT_LE(in.at, size);
    }
}

TEST(PackSwap, ReloadsIntoTheSameSlotAndLeavesItAloneWhenTheMemberIsMissing) {
    test::OpenScreen();
    const std::string name = test::OwnName("swap") + ".pak";
    test::PackFileOnDisk file(
        name,
        test::PackBytes().Member(1, 1, "A.BMP", {0x7C00}).Member(2, 2, "B.BMP", {}, 0x001F).bytes);
    ymDraw::SetPack(name.c_str());
    ASSERT_EQ(ymDraw::LoadPack("a.bmp", 2), 4);
    // Swapping works on a slot made by CreateObject, not only on a slot that came from the pack.
    ASSERT_EQ(ymDraw::CreateObject(3, 3, 2), 5);
    // SwapPack returns the slot it reloaded, and the record takes the member's name, size and pack
    // flag.
    EXPECT_EQ(ymDraw::SwapPack("b.bmp", 5, 2), 5);
    EXPECT_STREQ(ImageObjects[5].name, "B.BMP");
    EXPECT_EQ(ImageObjects[5].fromPack, 1);
    EXPECT_EQ(ImageObjects[5].width, 2);
    EXPECT_EQ(test::Pixel(ImageObjects[5].surface, 1, 1), 0x001Fu);
    // A failed swap returns 0 and leaves the slot's name and pixels as they were.
    EXPECT_EQ(ymDraw::SwapPack("c.bmp", 4, 2), 0);
    EXPECT_STREQ(ImageObjects[4].name, "A.BMP");
    EXPECT_EQ(test::Pixel(ImageObjects[4].surface, 0, 0), 0xF800u);
    // The failed swap took no new slot; 4 and 5 are held, so 6 comes next.
    EXPECT_EQ(ymDraw::CreateObject(1, 1, 0), 6);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::SwapPack", "BMPファイルを読み込めません"));
}

}  // namespace
