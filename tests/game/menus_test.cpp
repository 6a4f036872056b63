// The title and the level selects: keys, clicks and what shows on the screen.
#include "game_fixture.h"
#include "lib/system/paths.h"
#include "platform/gdi/bitmap.h"

namespace {

using gametest::GameTest;

// Each test drives the title and the level selects through the headless input path and compares
// the back surface, pixel by pixel, with the game's own bitmaps.
class MenuTest : public GameTest {
  protected:
    // Queues a press and its release together, so the next frame sees one complete keystroke.
    static void Key(int key) {
        platform::input::KeyDown(static_cast<std::uint32_t>(key), false, false);
        platform::input::KeyUp(static_cast<std::uint32_t>(key), false);
    }
    // A picture of the game as a 5-6-5 screen shows it.
    static std::uint32_t PictureRgb(const char* file, int x, int y) {
        // Loads the bitmap from the directory GetPath(0) names, reads one pixel and masks it with
        // 0xF8FCF8. This drops the bits a 5-6-5 screen cannot hold, so the result compares equal
        // to ScreenRgb: 0x123456 becomes 0x103450.
        platform::gdi::Bitmap* picture =
            platform::gdi::LoadBitmapFile((std::string(ymSystem::GetPath(0)) + file).c_str());
        EXPECT_NE(picture, nullptr) << file;
        // A failed load is already recorded by the EXPECT above; returning 0 keeps the caller from
        // touching a null bitmap.
        if (picture == nullptr) return 0;
        const std::uint32_t rgb = picture->pixels[y * picture->width + x] & 0xF8FCF8;
        // The bitmap is freed on each call, so nothing stays loaded between the pixels being
        // checked.
        platform::gdi::DeleteBitmap(picture);
        return rgb;
    }
};

TEST_F(MenuTest, TheTitleShowsTheCaptionThroughItsTransparentCorner) {
    test::RunFrames(2);
    // Pixel (0, 0) is the caption's colour, not the title picture's, because the picture's corner
    // there is keyed out.
    EXPECT_EQ(ScreenRgb(0, 0), gametest::kCaptionBlue);
    for (const auto& [x, y] : {std::pair{200, 200}, {100, 60}, {350, 380}}) {
        EXPECT_EQ(ScreenRgb(x, y), PictureRgb("title.bmp", x, y)) << x << "," << y;
    }
}

TEST_F(MenuTest, KeyThreeOnTheTitleIsUsedUpAndClicksDoNothing) {
    test::RunFrames(2);
    Key('3');
    test::RunFrames(3);
    EXPECT_EQ(Scene, 1);
    // A zero latch shows the title took the '3' and dropped it, so no later scene can act on it.
    EXPECT_EQ(ymSystem::Input.keyLatch, 0);  // consumed
    ClickAt(100, 200);
    test::RunFrames(3);
    EXPECT_EQ(Scene, 1);
    Key('2');
    test::RunFrames(2);
    EXPECT_EQ(Scene, 6);
}

TEST_F(MenuTest, LevelSelectsSetTheLevelAndStartTheGame) {
    struct Case {
        int titleKey, levelKey, scene, mochiLevel, pollenCount;
    };
    // For example, '1' then '3' leads to scene 2 with Mochi.level 3 and no pollen. '2' then '2'
    // leads to scene 3 with 50 grains, and '2' then '3' with 600.
    const Case cases[] = {{'1', '3', 2, 3, 0}, {'2', '2', 3, 0, 50}, {'2', '3', 3, 0, 600}};
    for (const Case& c : cases) {
        // Scene, level and count are reset at the start of each case, so no value carries over
        // from the case before.
        Scene = 1;
        Mochi.level = 0;
        Pollen.count = 0;
        test::RunFrames(1);
        Key(c.titleKey);
        test::RunFrames(2);
        Key(c.levelKey);
        test::RunFrames(2);
        EXPECT_EQ(Scene, c.scene);
        EXPECT_EQ(Mochi.level, c.mochiLevel);
        EXPECT_EQ(Pollen.count, c.pollenCount);
    }
}

TEST_F(MenuTest, ThePollenLevelSelectIsThePictureOverWhiteWithoutACaption) {
    Scene = 6;
    test::RunFrames(2);
    // Unlike the title, (0, 0) here matches the picture, since no caption is drawn over it.
    for (const auto& [x, y] : {std::pair{0, 0}, {200, 200}, {30, 380}}) {
        EXPECT_EQ(ScreenRgb(x, y), PictureRgb("kahun_level.bmp", x, y)) << x << "," << y;
    }
}

}  // namespace
