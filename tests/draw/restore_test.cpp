// The restore step after a loss: objects from files and packs come back in
// their own slots with their own keys; blank objects, failed slots and
// surfaces that were not lost are left as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "draw/draw_fixture.h"
#include "draw/pack_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/image_packs.h"
#include "lib/draw/present.h"
#include "platform/display/display.h"

namespace {

namespace dd = platform::display;
using ymDraw::ImageObjects;

std::string Box(const char* operation, const char* message) {
    return test::Utf8(
        (std::string("messagebox: エラー発生 | ") + operation + " : " + message).c_str());
}

class RestoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenScreen();
        picture_ = test::OwnName("rs") + ".bmp";
        test::WritePicture(picture_, 2, 2, {0xFF00FF, 0xFFFFFF, 0x0000FF, 0x00FF00});
        pack_ = test::OwnName("rs") + ".pak";
        packFile_ = std::make_unique<test::PackFileOnDisk>(
            pack_, test::PackBytes().Member(2, 1, "M.BMP", {0x7C1F, 0x03E0}).bytes);
        ymDraw::SetPack(pack_.c_str());
    }
    void TearDown() override { std::remove(test::ProgramPath(picture_).c_str()); }

    std::string picture_, pack_;
    std::unique_ptr<test::PackFileOnDisk> packFile_;
};

TEST_F(RestoreTest, FileAndPackObjectsComeBackInTheirSlotsWithTheirKeys) {
    const int fromFile = ymDraw::LoadObject(picture_.c_str(), 2);  // black key
    ymDraw::SetKeyFromCorner();
    const int fromPack = ymDraw::LoadPack("m.bmp", 2);  // its magenta corner as key
    ymDraw::SetKeyColor(0x0000FF00);
    const int green = ymDraw::LoadObject(picture_.c_str(), 2);  // green key
    const int blank = ymDraw::CreateObject(3, 3, 2);
    ymDraw::FillPixel(0, 0, 3, 3, 0);
    ymDraw::DrawToObjectOpaque(blank, 0, 0, fromFile, 0, 0, 2, 2);
    ASSERT_EQ(fromFile, 4);
    ASSERT_EQ(fromPack, 5);
    ASSERT_EQ(green, 6);
    ASSERT_EQ(blank, 7);
    ymDraw::SetKeyFromCorner();  // the restore leaves this behind, see below

    dd::LoseVideoSurfaces();
    ymDraw::Draw(0, 0, fromFile, 0, 0, 2, 2);  // meets the loss: restores everything

    const dd::Surface* file = ImageObjects[fromFile].surface;
    EXPECT_EQ(test::Pixel(file, 0, 0), test::Rgb565(0xFF00FF));
    EXPECT_EQ(test::Pixel(file, 1, 1), test::Rgb565(0x00FF00));
    EXPECT_EQ(file->colorKey, 0u);
    EXPECT_EQ(ImageObjects[fromFile].colorKey, 0);
    EXPECT_EQ(ImageObjects[fromFile].fromPack, 0);

    const dd::Surface* pack = ImageObjects[fromPack].surface;
    EXPECT_STREQ(ImageObjects[fromPack].name, "M.BMP");
    EXPECT_EQ(ImageObjects[fromPack].fromPack, 1);
    EXPECT_EQ(test::Pixel(pack, 0, 0), 0xF81Fu);
    EXPECT_EQ(test::Pixel(pack, 1, 0), 0x07C0u);
    EXPECT_EQ(ImageObjects[fromPack].colorKey, -1);
    EXPECT_EQ(pack->colorKey, 0xF81Fu);

    EXPECT_EQ(ImageObjects[green].colorKey, 0x0000FF00);
    EXPECT_EQ(ImageObjects[green].surface->colorKey, test::Rgb565(0x00FF00));

    // The blank object is usable again, its picture gone.
    EXPECT_FALSE(dd::IsLost(ImageObjects[blank].surface));
    EXPECT_STREQ(ImageObjects[blank].name, "*");
    EXPECT_NE(test::Pixel(ImageObjects[blank].surface, 0, 0), test::Rgb565(0xFF00FF));

    // The load key is the last reloaded object's.
    EXPECT_EQ(ymDraw::keyColor, 0x0000FF00);
    EXPECT_EQ(ymDraw::keyFromCorner, 0);
    EXPECT_EQ(ymDraw::CreateObject(1, 1, 0), 8);  // no slot was taken on the way
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST_F(RestoreTest, WithNothingLostNothingChanges) {
    const int slot = ymDraw::LoadObject(picture_.c_str(), 2);
    const dd::Surface* before = ImageObjects[slot].surface;
    ymDraw::Restore();
    EXPECT_EQ(ImageObjects[slot].surface, before);
    EXPECT_EQ(test::Pixel(before, 0, 0), test::Rgb565(0xFF00FF));
    EXPECT_EQ(ymDraw::keyColor, 0);
}

TEST_F(RestoreTest, ObjectsInSystemMemoryAreNeverLost) {
    const int slot = ymDraw::LoadObject(picture_.c_str(), 1);
    const dd::Surface* before = ImageObjects[slot].surface;
    dd::LoseVideoSurfaces();
    ymDraw::Restore();
    EXPECT_EQ(ImageObjects[slot].surface, before);
    EXPECT_EQ(test::Pixel(before, 1, 0), test::Rgb565(0xFFFFFF));
}

TEST_F(RestoreTest, AFailedSlotIsSkippedAndAFailedReloadLeavesItsSlotWithoutASurface) {
    const int failed = ymDraw::LoadObject("rs_missing.bmp", 2);
    ASSERT_EQ(failed, 0);  // slot 4 stays taken without a surface
    const int fromFile = ymDraw::LoadObject(picture_.c_str(), 2);
    const int fromPack = ymDraw::LoadPack("m.bmp", 2);
    ASSERT_EQ(fromFile, 5);
    ASSERT_EQ(fromPack, 6);
    std::remove(test::ProgramPath(picture_).c_str());
    packFile_.reset();  // the pack is gone too

    dd::LoseVideoSurfaces();
    ymDraw::Restore();

    EXPECT_EQ(ImageObjects[4].surface, nullptr);
    EXPECT_EQ(ImageObjects[fromFile].surface, nullptr);
    EXPECT_STREQ(ImageObjects[fromFile].name, picture_.c_str());
    EXPECT_EQ(ImageObjects[fromPack].surface, nullptr);
    EXPECT_STREQ(ImageObjects[fromPack].name, "M.BMP");
    // One box for the first load; then one per reload, none for the skipped slot.
    ASSERT_EQ(test::MessageBoxes().size(), 3u);
    EXPECT_EQ(test::MessageBoxes()[1], Box("ymDraw::SwapObject", "BMPファイルを読み込めません"));
    EXPECT_EQ(test::MessageBoxes()[2],
              Box("ymDraw::SwapPack", "パックファイル名が指定されていません"));
    // Drawing the empty slots is harmless.
    ymDraw::Draw(0, 0, fromFile, 0, 0, 2, 2);
    ymDraw::Draw(0, 0, fromPack, 0, 0, 2, 1);
}

TEST(RestoreScript, TheHeadlessScriptLosesEverySurfaceAtItsFrame) {
    test::UseInputScript("2 lose-surfaces\n");
    test::OpenScreen();
    const int slot = ymDraw::CreateObject(2, 2, 2);
    const int system = ymDraw::CreateObject(2, 2, 1);
    ymDraw::Present();  // frame 1
    test::HandleMessages();
    EXPECT_FALSE(dd::IsLost(ymDraw::backSurface));
    ymDraw::Present();  // frame 2
    test::HandleMessages();
    EXPECT_TRUE(dd::IsLost(ymDraw::backSurface));
    EXPECT_TRUE(dd::IsLost(dd::ThePrimary()));
    EXPECT_TRUE(dd::IsLost(ImageObjects[slot].surface));
    EXPECT_FALSE(dd::IsLost(ImageObjects[system].surface));  // system memory is never lost
    ymDraw::Present();                                       // meets the loss
    EXPECT_FALSE(dd::IsLost(ymDraw::backSurface));
    EXPECT_FALSE(dd::IsLost(ImageObjects[slot].surface));
}

}  // namespace
