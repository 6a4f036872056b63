// The generated files through the library's own loaders and keyed blit, as
// the game uses them: every picture and the sound load without an error box,
// and only pure black is transparent, on 15- and 16-bit displays alike.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_files.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/sound/sound_device.h"
#include "lib/system/paths.h"
#include "lib/text/text.h"
#include "support/headless_app.h"

namespace {

using assets_test::Bmp;
using assets_test::kPictures;
using assets_test::Sprite;

// Copies a generated file into the test program's own directory (the one
// the library loads from) under a name unique to this process.
class ProgramCopies {
  public:
    std::string Copy(const std::string& file) {
        const char* bin = std::getenv("YM_BIN_DIR");
        const std::string name = "a" + std::to_string(getpid()) + "_" + file;
        const std::string target = std::string(ymSystem::GetPath(0)) + name;
        std::filesystem::copy_file(std::string(bin ? bin : ".") + "/" + file, target,
                                   std::filesystem::copy_options::overwrite_existing);
        copies_.push_back(target);
        return name;
    }
    ~ProgramCopies() {
        for (const std::string& path : copies_) std::filesystem::remove(path);
    }

  private:
    std::vector<std::string> copies_;
};

uint32_t BackPixel(int x, int y) {
    const platform::display::Surface* s = ymDraw::backSurface;
    return platform::display::LoadPixel(platform::display::PixelAddress(s, x, y),
                                        s->format.bytesPerPixel);
}

// Each picture drawn with its colour key over a black and over a white
// screen: the screen shows through exactly where the file is pure black, and
// everywhere else both frames show the same picture pixel.
void CheckKeyedDraws(const char* depth) {
    setenv("YM_DISPLAY_DEPTH", depth, 1);
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    ProgramCopies copies;
    for (const Sprite& sprite : kPictures) {
        const Bmp file(sprite.file);
        ASSERT_EQ(file.error, "");
        const int slot = ymDraw::LoadObject(copies.Copy(sprite.file).c_str(), 2);
        ASSERT_NE(slot, 0) << sprite.file;
        EXPECT_EQ(ymDraw::ImageObjects[slot].width, sprite.width) << sprite.file;
        EXPECT_EQ(ymDraw::ImageObjects[slot].height, sprite.height) << sprite.file;

        const int w = std::min(sprite.width, 400);
        ymDraw::ClearScreen();
        ymDraw::Draw(0, 0, slot, 0, 0, sprite.width, sprite.height);
        std::vector<uint32_t> overBlack(static_cast<size_t>(w) * sprite.height);
        for (int y = 0; y < sprite.height; ++y) {
            for (int x = 0; x < w; ++x) overBlack[y * w + x] = BackPixel(x, y);
        }
        ymDraw::ClearScreenWhite();
        const uint32_t white = BackPixel(0, 399);
        ymDraw::Draw(0, 0, slot, 0, 0, sprite.width, sprite.height);
        int shown = 0;
        for (int y = 0; y < sprite.height; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint32_t black = overBlack[y * w + x];
                const uint32_t overWhite = BackPixel(x, y);
                if (file.At(x, y).Black()) {
                    ASSERT_TRUE(black == 0 && overWhite == white)
                        << sprite.file << " at " << x << "," << y;
                } else {
                    ASSERT_EQ(black, overWhite) << sprite.file << " at " << x << "," << y;
                    ++shown;
                }
            }
        }
        EXPECT_GT(shown, w * sprite.height / 10) << sprite.file << " hardly shows";
    }
    EXPECT_TRUE(test::MessageBoxes().empty()) << test::MessageBoxes()[0];
}

TEST(AssetsInLibrary, EveryPictureLoadsAndOnlyBlackIsTransparentAt16Bits) {
    CheckKeyedDraws("16");
}

TEST(AssetsInLibrary, EveryPictureLoadsAndOnlyBlackIsTransparentAt15Bits) {
    CheckKeyedDraws("15");
}

TEST(AssetsInLibrary, TheEscCaptionStaysWholeUnderTheTitleAndTheMochiLevelSelect) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    ProgramCopies copies;
    for (const char* file : {"title.bmp", "game_level.bmp"}) {
        const int slot = ymDraw::LoadObject(copies.Copy(file).c_str(), 2);
        ASSERT_NE(slot, 0) << file;
        // The caption alone, to find the cells it covers.
        ymDraw::ClearScreen();
        ymDraw::PrintText(0, 0, "ESCキーで終了");
        int right = 0, bottom = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (BackPixel(x, y) != 0) {
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
            }
        }
        ASSERT_GT(right, 40);
        std::vector<uint32_t> caption;
        for (int y = 0; y < bottom; ++y) {
            for (int x = 0; x < right; ++x) caption.push_back(BackPixel(x, y));
        }
        // Then the picture over it, as the scene draws them: the caption is untouched.
        ymDraw::Draw(0, 0, slot, 0, 0, 400, 400);
        for (int y = 0; y < bottom; ++y) {
            for (int x = 0; x < right; ++x) {
                ASSERT_EQ(BackPixel(x, y), caption[y * right + x])
                    << file << " at " << x << "," << y;
            }
        }
        EXPECT_NE(BackPixel(200, 200), 0u) << file;
    }
}

TEST(AssetsInLibrary, TheBreakSoundLoadsAsASoundObject) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    ProgramCopies copies;
    EXPECT_GE(ymSound::LoadObject(copies.Copy("kahun_break.wav").c_str(), 1), 0);
    EXPECT_TRUE(test::MessageBoxes().empty()) << test::MessageBoxes()[0];
}

}  // namespace
