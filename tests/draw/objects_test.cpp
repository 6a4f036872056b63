// Image objects: slot numbering, name limits, failed loads, colour keys and
// MatchColor, through real BMP files in the program's directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/system/app_state.h"

namespace {

using ymDraw::ImageObjects;

// Same helper as in the pack tests: the exact text of one recorded message box.
std::string Box(const char* operation, const char* message) {
    return test::Utf8(
        (std::string("messagebox: エラー発生 | ") + operation + " : " + message).c_str());
}

// WritePicture takes 0xRRGGBB colours, and Rgb565 gives their form on the default 16-bit screen.
TEST(Objects, LoadsTakeSlotsInOrderAndFailedLoadsKeepTheirSlot) {
    test::OpenScreen();
    test::WritePicture("obj_order.bmp", 3, 2,
                       {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x808080});
    EXPECT_EQ(ymDraw::LoadObject("obj_order.bmp", 2), 4);
    EXPECT_EQ(ImageObjects[4].width, 3);
    EXPECT_EQ(ImageObjects[4].height, 2);
    EXPECT_STREQ(ImageObjects[4].name, "obj_order.bmp");
    EXPECT_EQ(test::Pixel(ImageObjects[4].surface, 0, 0), test::Rgb565(0xFF0000));
    EXPECT_EQ(test::Pixel(ImageObjects[4].surface, 2, 1), test::Rgb565(0x808080));
    // Loading the same file again gets a new slot. With mode 1, the surface is not placed in video
    // memory.
    EXPECT_EQ(ymDraw::LoadObject("obj_order.bmp", 1), 5);  // no look-up by name
    EXPECT_FALSE(ImageObjects[5].surface->videoMemory);

    // A failed load returns 0 but still uses up slot 6: its name is recorded, its surface is null,
    // and the error flag is set.
    EXPECT_EQ(ymDraw::LoadObject("obj_missing.bmp", 2), 0);
    EXPECT_STREQ(ImageObjects[6].name, "obj_missing.bmp");
    EXPECT_EQ(ImageObjects[6].surface, nullptr);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::LoadObject", "BMPファイルを読み込めません"));
    EXPECT_EQ(ymSystem::ErrorFlag, 1);
    // Releasing the failed slot leaves it taken; the next load goes on.
    ymDraw::ReleaseObject(6);
    EXPECT_STREQ(ImageObjects[6].name, "obj_missing.bmp");
    EXPECT_EQ(ymDraw::LoadObject("obj_order.bmp", 2), 7);
    // A released loaded slot is free again.
    ymDraw::ReleaseObject(4);
    EXPECT_EQ(ImageObjects[4].name[0], '\0');
    // The freed slot 4 is reused before any higher slot. Objects made by CreateObject are named
    // "*".
    EXPECT_EQ(ymDraw::CreateObject(8, 8, 2), 4);
    EXPECT_STREQ(ImageObjects[4].name, "*");
}

// 26 'n' plus ".bmp" is exactly 30 bytes; adding one more character is refused.
TEST(Objects, NamesOfThirtyBytesLoadAndLongerOnesAreRefusedBeforeASlot) {
    test::OpenScreen();
    const std::string thirty = std::string(26, 'n') + ".bmp";
    ASSERT_EQ(thirty.size(), 30u);
    test::WritePicture(thirty, 1, 1, {0x123456});
    EXPECT_EQ(ymDraw::LoadObject(thirty.c_str(), 2), 4);
    const std::string longer = "x" + thirty;
    EXPECT_EQ(ymDraw::LoadObject(longer.c_str(), 2), 0);
    // The refused load did not take slot 5.
    EXPECT_EQ(ImageObjects[5].name[0], '\0');
    EXPECT_EQ(ymDraw::SwapObject(longer.c_str(), 4, 2), 0);
    EXPECT_NE(ImageObjects[4].surface, nullptr);  // refused before anything was released
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    // One box per refusal, in call order, each under the operation that refused.
    EXPECT_EQ(test::MessageBoxes()[0],
              Box("ymDraw::LoadObject", "ファイル名またはリソース名が長すぎます"));
    EXPECT_EQ(test::MessageBoxes()[1],
              Box("ymDraw::SwapObject", "ファイル名またはリソース名が長すぎます"));
}

// Slots 4 to 1023 are usable, 1020 objects in all. The loop fills 5 to 1023 after the load takes
// 4.
TEST(Objects, TheTableHoldsTenTwentyObjects) {
    test::OpenScreen();
    test::WritePicture("obj_full.bmp", 2, 2, {1, 2, 3, 4});
    EXPECT_EQ(ymDraw::LoadObject("obj_full.bmp", 2), 4);
    for (int i = 5; i < 1024; ++i) ASSERT_EQ(ymDraw::CreateObject(1, 1, 0), i);
    EXPECT_TRUE(test::MessageBoxes().empty());
    // With the table full, both kinds of creation return 0 and each reports once.
    EXPECT_EQ(ymDraw::LoadObject("obj_full.bmp", 2), 0);
    EXPECT_EQ(ymDraw::CreateObject(1, 1, 0), 0);
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::LoadObject", "オブジェクト数が多過ぎます"));
    EXPECT_EQ(test::MessageBoxes()[1], Box("ymDraw::CreateObject", "オブジェクト数が多過ぎます"));
}

TEST(Objects, CreateObjectReportsASurfaceThatCannotBeMade) {
    test::OpenScreen();
    // A width of 0 cannot make a surface. The call returns 0, but the slot is used up all the
    // same.
    EXPECT_EQ(ymDraw::CreateObject(0, 10, 2), 0);
    EXPECT_STREQ(ImageObjects[4].name, "*");  // the slot stays taken
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0], Box("ymDraw::CreateObject", "スプライトを作成できません"));
    EXPECT_EQ(ymDraw::CreateObject(10, 10, 2), 5);
}

TEST(Objects, BrokenPicturesAreReportedAndLeaveTheSlotWithoutASurface) {
    test::OpenScreen();
    {
        // The file begins with "BM" but holds no valid picture data.
        std::ofstream(std::string(ymSystem::GetPath(0)) + "obj_broken.bmp", std::ios::binary)
            << "BM this is not a picture";
    }
    EXPECT_EQ(ymDraw::LoadObject("obj_broken.bmp", 2), 0);
    EXPECT_EQ(ImageObjects[4].surface, nullptr);
    // Swapping a loaded slot to a broken file leaves it without a surface,
    // never with the released one.
    test::WritePicture("obj_good.bmp", 2, 2, {1, 2, 3, 4});
    ASSERT_EQ(ymDraw::LoadObject("obj_good.bmp", 2), 5);
    // The broken file's name replaces the old name even though the load fails.
    EXPECT_EQ(ymDraw::SwapObject("obj_broken.bmp", 5, 2), 0);
    EXPECT_EQ(ImageObjects[5].surface, nullptr);
    EXPECT_STREQ(ImageObjects[5].name, "obj_broken.bmp");
    // SwapObject reports success as 1, not as the slot number.
    EXPECT_EQ(ymDraw::SwapObject("obj_good.bmp", 5, 2), 1);
    EXPECT_NE(ImageObjects[5].surface, nullptr);
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    // Only the second box is checked here; the first came from the LoadObject of the broken file.
    EXPECT_EQ(test::MessageBoxes()[1], Box("ymDraw::SwapObject", "BMPファイルを読み込めません"));
}

TEST(Objects, KeysComeFromTheLoadColourOrTheTopLeftPixel) {
    test::OpenScreen();
    test::WritePicture("obj_key.bmp", 2, 1, {0xFF00FF, 0x00FF00});
    ASSERT_EQ(ymDraw::LoadObject("obj_key.bmp", 2), 4);
    // By default the record holds 0 and the surface key is black.
    EXPECT_EQ(ImageObjects[4].colorKey, 0);
    EXPECT_EQ(ImageObjects[4].surface->colorKey, 0u);  // black by default

    // From here on, loads record -1 and take their key from pixel (0, 0), magenta in this picture.
    ymDraw::SetKeyFromCorner();
    ASSERT_EQ(ymDraw::LoadObject("obj_key.bmp", 2), 5);
    EXPECT_EQ(ImageObjects[5].colorKey, -1);
    EXPECT_EQ(ImageObjects[5].surface->colorKey, test::Rgb565(0xFF00FF));

    // SetKeyColor also ends corner mode, so keyFromCorner reads 0 afterwards.
    ymDraw::SetKeyColor(0x0000FF00);  // green, as 0x00BBGGRR
    EXPECT_EQ(ymDraw::keyFromCorner, 0);
    ASSERT_EQ(ymDraw::LoadObject("obj_key.bmp", 2), 6);
    EXPECT_EQ(ImageObjects[6].colorKey, 0x0000FF00);
    EXPECT_EQ(ImageObjects[6].surface->colorKey, test::Rgb565(0x00FF00));

    // Changing one object's key returns 0 and updates both its record and its surface. White at 16
    // bits is 0xFFFF.
    EXPECT_EQ(ymDraw::SetObjectKeyColor(4, 0x00FFFFFF), 0);
    EXPECT_EQ(ImageObjects[4].colorKey, 0x00FFFFFF);
    EXPECT_EQ(ImageObjects[4].surface->colorKey, 0xFFFFu);
    EXPECT_EQ(ymDraw::SetObjectKeyFromCorner(6), 0);
    EXPECT_EQ(ImageObjects[6].colorKey, -1);
    EXPECT_EQ(ImageObjects[6].surface->colorKey, test::Rgb565(0xFF00FF));
    // The first argument receives: slot 5's surface takes slot 4's white key.
    EXPECT_EQ(ymDraw::CopyColorKey(5, 4), 0);
    EXPECT_EQ(ImageObjects[5].surface->colorKey, 0xFFFFu);
    EXPECT_EQ(ImageObjects[5].colorKey, -1);  // the record is not changed
}

TEST(Objects, MatchColorLeavesTheTopLeftPixelAsItWas) {
    test::OpenScreen();
    const int slot = ymDraw::CreateObject(4, 4, 0);
    platform::display::Surface* s = ImageObjects[slot].surface;
    test::SetPixelValue(s, 0, 0, 0x1234);
    test::SetPixelValue(s, 1, 0, 0xABCD);
    // 0x000000FF is red in 0x00BBGGRR form, and red on a 16-bit surface is 0xF800. With -1, the
    // value of pixel (0, 0) is returned instead.
    EXPECT_EQ(ymDraw::MatchColor(s, 0x000000FF), 0xF800u);
    EXPECT_EQ(ymDraw::MatchColor(s, -1), 0x1234u);
    // Neither call changes any pixel of the surface.
    EXPECT_EQ(test::Pixel(s, 0, 0), 0x1234u);
    EXPECT_EQ(test::Pixel(s, 1, 0), 0xABCDu);
    // A lost surface cannot be locked: the key is all bits set.
    platform::display::LoseVideoSurfaces();
    const int video = ymDraw::CreateObject(4, 4, 2);
    platform::display::LoseVideoSurfaces();
    EXPECT_EQ(ymDraw::MatchColor(ImageObjects[video].surface, 0), 0xFFFFFFFFu);
}

// A 24-bit pixel takes three bytes, so a 32-bit read at pixel 0 also picks up the first byte of
// pixel 1. -1 must still give 0x010203, with no 0xCC on top.
TEST(Objects, TwentyFourBitKeysAreMaskedToThePixel) {
    setenv("YM_DISPLAY_DEPTH", "24", 1);
    test::OpenScreen();
    const int slot = ymDraw::CreateObject(4, 1, 0);
    platform::display::Surface* s = ImageObjects[slot].surface;
    test::SetPixelValue(s, 0, 0, 0x010203);
    test::SetPixelValue(s, 1, 0, 0xEEDDCC);  // the next pixel fills the word's top byte
    EXPECT_EQ(ymDraw::MatchColor(s, -1), 0x010203u);
    // The colour 0x00332211 has red 0x11, green 0x22 and blue 0x33. It becomes 0x112233 on this
    // surface, with no bits cut.
    EXPECT_EQ(ymDraw::MatchColor(s, 0x00332211), 0x112233u);
    EXPECT_EQ(test::Pixel(s, 0, 0), 0x010203u);
}

TEST(Objects, ThirtyTwoBitKeysUseTheWholeWord) {
    setenv("YM_DISPLAY_DEPTH", "32", 1);
    test::OpenScreen();
    const int slot = ymDraw::CreateObject(4, 1, 0);
    platform::display::Surface* s = ImageObjects[slot].surface;
    test::SetPixelValue(s, 0, 0, 0xFF010203);
    // At 32 bits the top byte of the pixel is kept. A colour converted from a colorref gets 0
    // there.
    EXPECT_EQ(ymDraw::MatchColor(s, -1), 0xFF010203u);
    EXPECT_EQ(ymDraw::MatchColor(s, 0x00332211), 0x112233u);
}

TEST(Objects, IndicesOutsideTheTableDoNothing) {
    test::OpenScreen();
    ymDraw::ClearScreenWhite();
    // -1, 1024 and 99999 all fall outside slots 0 to 1023. Each call must return at once without
    // touching the screen.
    for (int slot : {-1, 1024, 99999}) {
        ymDraw::Draw(0, 0, slot, 0, 0, 10, 10);
        ymDraw::DrawOpaque(0, 0, slot, 0, 0, 10, 10);
        ymDraw::DrawStretch(0, 0, slot, 0, 0, 10, 10, 20, 20);
        // DrawToObject, ClearObject, SetObjectKeyColor and CopyColorKey report a bad slot with a
        // non-zero result; DrawMirror and SwapObject return 0.
        EXPECT_NE(ymDraw::DrawToObject(slot, 0, 0, 0, 0, 0, 10, 10), 0);
        EXPECT_EQ(ymDraw::DrawMirror(0, 0, 1, slot, 0, 0, 10, 10), 0);
        EXPECT_NE(ymDraw::ClearObject(slot), 0);
        EXPECT_NE(ymDraw::SetObjectKeyColor(slot, 0), 0);
        EXPECT_NE(ymDraw::CopyColorKey(slot, 0), 0);
        ymDraw::ReleaseObject(slot);
        EXPECT_EQ(ymDraw::SwapObject("x.bmp", slot, 2), 0);
    }
    // The screen is still the white from ClearScreenWhite, so no draw call reached it.
    EXPECT_EQ(test::Pixel(ymDraw::backSurface, 0, 0), 0xFFFFu);
}

}  // namespace
