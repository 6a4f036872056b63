// Every picture the game ships, through ympack into one pack and back out
// with ymDraw::LoadPack, at every display depth: each pixel is the BMP's
// colour reduced to 15 bits as the pack stores it, and agrees with what
// ymDraw::LoadObject makes of the same file once that is reduced too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "assets/asset_files.h"
#include "lib/draw/image_pack_format.h"
#include "lib/draw/image_packs.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/system/paths.h"
#include "support/headless_app.h"
#include "support/run_program.h"

namespace {

namespace dd = platform::display;
namespace fs = std::filesystem;

std::uint32_t PixelAt(const dd::Surface* s, int x, int y) {
    std::uint32_t v = 0;
    std::memcpy(&v, s->pixels + y * s->pitch + x * s->format.bytesPerPixel,
                s->format.bytesPerPixel);
    return v;
}

// Where each depth puts the stored red, green and blue: at the top of the
// channel (a 5-6-5 green keeps its lowest bit 0).
struct Placement {
    const char* depth;
    int red, green, blue;
};
void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.depth << " bits";
}

constexpr Placement kPlacements[] = {
    {"15", 10, 5, 0}, {"16", 11, 6, 0}, {"24", 19, 11, 3}, {"32", 19, 11, 3}};

class PackRoundTrip : public ::testing::TestWithParam<Placement> {};

TEST_P(PackRoundTrip, EveryPictureComesBackAsTheBmpReducedToFifteenBits) {
    const Placement& at = GetParam();
    setenv("YM_DISPLAY_DEPTH", at.depth, 1);
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);

    // The pack is built by the tool from copies of the pictures; the
    // library loads it, and the copies, from its program directory.
    const std::string pictures = test::TempDir() + "/pictures";
    fs::create_directories(pictures);
    const std::string prefix = "rt" + std::to_string(getpid()) + "_";
    for (const assets_test::Sprite& p : assets_test::kPictures) {
        fs::copy_file(assets_test::BinDir() + p.file, pictures + "/" + p.file);
        fs::copy_file(assets_test::BinDir() + p.file,
                      std::string(ymSystem::GetPath(0)) + prefix + p.file);
    }
    const std::string pack = prefix + "game.pak";
    const std::string packPath = std::string(ymSystem::GetPath(0)) + pack;
    const test::ProgramRun built = test::RunProgram("ympack", {"images", packPath, pictures});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    ymDraw::SetPack(pack.c_str());

    for (const assets_test::Sprite& p : assets_test::kPictures) {
        SCOPED_TRACE(p.file);
        const assets_test::Bmp file(p.file);
        const int fromPack = ymDraw::LoadPack(p.file, 2);
        const int fromFile = ymDraw::LoadObject((prefix + p.file).c_str(), 2);
        ASSERT_NE(fromPack, 0);
        ASSERT_NE(fromFile, 0);
        const dd::Surface* packed = ymDraw::ImageObjects[fromPack].surface;
        const dd::Surface* loaded = ymDraw::ImageObjects[fromFile].surface;
        ASSERT_EQ(packed->width, file.width);
        ASSERT_EQ(packed->height, file.height);
        for (int y = 0; y < file.height; ++y) {
            for (int x = 0; x < file.width; ++x) {
                const assets_test::Rgb c = file.At(x, y);
                const std::uint32_t stored = ymDraw::PackPixelFromColor(
                    static_cast<std::uint32_t>(c.r | c.g << 8 | c.b << 16));
                const std::uint32_t want = ((stored >> 10) & 31) << at.red |
                                           ((stored >> 5) & 31) << at.green |
                                           (stored & 31) << at.blue;
                ASSERT_EQ(PixelAt(packed, x, y), want) << x << "," << y;
                // LoadObject's pixel, reduced to five bits a channel, is the
                // same colour, except where only the darkest blue keeps a
                // colour that is not black from turning into the key.
                const std::uint32_t object =
                    dd::ColorFromPixel(loaded->format, PixelAt(loaded, x, y));
                const std::uint32_t reduced = ((object & 0xFF) >> 3) << 10 |
                                              (((object >> 8) & 0xFF) >> 3) << 5 |
                                              ((object >> 16) & 0xFF) >> 3;
                if (reduced == 0 && !c.Black()) {
                    ASSERT_EQ(stored, 1u) << x << "," << y;
                } else {
                    ASSERT_EQ(stored, reduced) << x << "," << y;
                }
            }
        }
        ymDraw::ReleaseObject(fromPack);
        ymDraw::ReleaseObject(fromFile);
    }
    for (const assets_test::Sprite& p : assets_test::kPictures) {
        fs::remove(std::string(ymSystem::GetPath(0)) + prefix + p.file);
    }
    fs::remove(packPath);
    EXPECT_TRUE(test::MessageBoxes().empty()) << test::MessageBoxes()[0];
}

INSTANTIATE_TEST_SUITE_P(Depths, PackRoundTrip, ::testing::ValuesIn(kPlacements),
                         [](const auto& placement) {
                             return std::string("Bits") + placement.param.depth;
                         });

}  // namespace
