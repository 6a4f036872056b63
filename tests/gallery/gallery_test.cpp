// The gallery: every page renders headless without a message box, the
// software-only pages match their stored pictures, the page keys, and the
// pages that answer keys (sound, keys and mouse) do what they show.
#include <gtest/gtest.h>

#include <strings.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "gallery/gallery.h"
#include "lib/draw/draw_state.h"
#include "lib/input/joystick.h"
#include "lib/sound/midi.h"
#include "lib/sound/sound_objects.h"
#include "lib/system/app_state.h"
#include "platform/display/surface.h"
#include "platform/host/headless/headless_audio.h"
#include "support/golden.h"
#include "support/headless_app.h"
#include "support/pictures.h"

extern const Page kBlitsPage, kRasterPage, kTransitionPage, kBackgroundPage, kBlendsPage,
    kMixesPage, kColoursPage, kFiltersPage, kRotationsPage, kTunnelPage, kInPlacePage, kWipesPage,
    kVectorPage, kPackPage, kTextPage, kRenderedTextPage, kSoundPage, kStreamPage, kMidiPage,
    kInputPage, kJoystickPage, kSystemPage;

namespace {

namespace dd = platform::display;

// The page's number in the gallery, from 1; 0 when the table lacks it.
int NumberOf(const Page& page) {
    for (int i = 0; i < kPageCount; ++i) {
        if (kPages[i] == &page) return i + 1;
    }
    return 0;
}

// Opens the gallery as its program would, on page number `page`.
void StartGallery(int page, const std::string& script = "") {
    if (!script.empty()) test::UseInputScript(script);
    test::OpenWindow(kGalleryProgram);
    std::snprintf(ymSystem::App.commandLine, sizeof ymSystem::App.commandLine, "%d", page);
    GalleryInit();
}
void StartGallery(const Page& page, const std::string& script = "") {
    ASSERT_NE(NumberOf(page), 0);
    StartGallery(NumberOf(page), script);
}

// The page area of the back surface: the bands hold text, whose glyphs
// come from whichever fonts the machine has.
dd::Surface* PageArea() {
    const dd::Surface& back = *ymDraw::backSurface;
    dd::Surface* area = dd::CreateSurfaceInFormat(kGallerySize, kPageBottom - kPageTop,
                                                  dd::DDSCAPS_SYSTEMMEMORY, back.format);
    const int rowBytes = kGallerySize * back.format.bytesPerPixel;
    for (int y = 0; y < area->height; ++y) {
        std::memcpy(area->pixels + y * area->pitch, back.pixels + (y + kPageTop) * back.pitch,
                    rowBytes);
    }
    return area;
}

int DistinctColours(const test::Picture& picture) {
    std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
    return static_cast<int>(colours.size());
}

struct PageCase {
    const char* name;
    const Page* page;
    int frames;          // frames run before the picture is taken
    const char* script;  // input during those frames
    bool golden;         // software-only drawing: compared with tests/golden/NAME_16.bmp
};

const PageCase kPageCases[] = {
    {"blits", &kBlitsPage, 3, "", true},
    {"raster", &kRasterPage, 40, "", true},
    // The closing transition starts at frame 90 and is half way at 95.
    {"transition", &kTransitionPage, 95, "", true},
    // The view scrolls down for half a second, then right for a quarter.
    {"background", &kBackgroundPage, 60,
     "5 key-down down\n35 key-up down\n36 key-down right\n51 key-up right\n", true},
    {"blends", &kBlendsPage, 20, "", true},
    {"mixes", &kMixesPage, 3, "", true},
    {"colours", &kColoursPage, 20, "", true},
    {"filters", &kFiltersPage, 3, "", true},
    {"rotations", &kRotationsPage, 20, "", true},
    {"tunnel", &kTunnelPage, 20, "", true},
    // The fires have risen and the softening has made a few passes.
    {"in_place", &kInPlacePage, 40, "", true},
    // A quarter of the way through the first opening wipe (from the bottom).
    {"wipes", &kWipesPage, 20, "", true},
    {"vector", &kVectorPage, 3, "", true},
    {"pack", &kPackPage, 3, "", false},
    {"text", &kTextPage, 3, "", false},
    // Half way through the first line of the dialogue.
    {"rendered_text", &kRenderedTextPage, 60, "", false},
    {"sound", &kSoundPage, 3, "", false},
    {"stream", &kStreamPage, 3, "", false},
    {"midi", &kMidiPage, 3, "", false},
    {"input", &kInputPage, 3, "", false},
    {"joystick", &kJoystickPage, 3, "", false},
    {"system", &kSystemPage, 3, "", false},
};

class GalleryPage : public ::testing::TestWithParam<PageCase> {};

}  // namespace

TEST_P(GalleryPage, RendersWithoutAMessageBox) {
    const PageCase& c = GetParam();
    StartGallery(*c.page, c.script);
    ASSERT_EQ(CurrentPage(), NumberOf(*c.page) - 1);
    ASSERT_EQ(test::RunFrames(c.frames), c.frames);
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
    dd::Surface* area = PageArea();
    EXPECT_GT(DistinctColours(test::PictureOf(*area)), 2) << "the page drew next to nothing";
    if (c.golden) {
        EXPECT_TRUE(test::MatchesGolden(std::string("gallery_") + c.name + "_16", *area));
    }
    dd::ReleaseSurface(area);
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryPage, ::testing::ValuesIn(kPageCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Gallery, EveryPageOfTheTableHasARowHere) {
    for (int i = 0; i < kPageCount; ++i) {
        const bool found = std::any_of(std::begin(kPageCases), std::end(kPageCases),
                                       [&](const PageCase& c) { return c.page == kPages[i]; });
        EXPECT_TRUE(found) << "page " << i + 1 << ", " << kPages[i]->title;
    }
}

// The header holds "16/16  " and the title left of the page keys; the
// caption is one line (at 10 pixels when 12 would wrap).
TEST(Gallery, EveryTitleAndCaptionFitsItsBand) {
    for (int i = 0; i < kPageCount; ++i) {
        EXPECT_LE(std::strlen(kPages[i]->title), 31u) << kPages[i]->title;
        EXPECT_LE(std::strlen(kPages[i]->calls), 78u) << kPages[i]->calls;
    }
}

TEST(Gallery, PageKeysWalkRoundAndTheNumbersPick) {
    StartGallery(1,
                 "2 key pageup\n"    // from the first page: the last
                 "4 key pagedown\n"  // from the last: the first
                 "6 key pagedown\n"
                 "8 key 3\n"
                 "10 key end\n"
                 "12 key home\n"
                 "14 key 9\n");  // past the last page: stays
    std::vector<int> pages;
    for (int frame = 0; frame < 16; ++frame) {
        test::RunFrames(1);
        pages.push_back(CurrentPage() + 1);
    }
    const int last = kPageCount;
    EXPECT_EQ(pages[3], last);
    EXPECT_EQ(pages[5], 1);
    EXPECT_EQ(pages[7], 2);
    EXPECT_EQ(pages[9], 3);
    EXPECT_EQ(pages[11], last);
    EXPECT_EQ(pages[13], 1);
    EXPECT_EQ(pages[15], kPageCount >= 9 ? 9 : 1);
}

TEST(Gallery, AnUnknownStartPageIsTheFirst) {
    StartGallery(kPageCount + 1);
    EXPECT_EQ(CurrentPage(), 0);
}

TEST(Gallery, PageKeysStillWorkWhileTheViewScrollModeTakesTheKeys) {
    StartGallery(kBackgroundPage, "5 key pagedown\n");
    test::RunFrames(3);
    ASSERT_EQ(ymDraw::backgroundOn, 1);
    test::RunFrames(5);
    EXPECT_EQ(CurrentPage(), NumberOf(kBackgroundPage));
    EXPECT_EQ(ymDraw::backgroundOn, 0);  // the mode ends with its page
}

TEST(Gallery, TheBuiltProgramShowsEveryPageAndEndsWithStatusZero) {
    std::string script;
    for (int page = 1; page < kPageCount; ++page) {
        script += std::to_string(page * 20) + " key pagedown\n";
    }
    script += std::to_string(kPageCount * 20 + 10) + " key esc\n";
    const test::RunResult run = test::RunProgramBinary("ym-gallery", script);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("messagebox:"), std::string::npos) << run.stderrText;
}

TEST(Gallery, TheBuiltProgramStartsOnThePageNamedOnItsCommandLine) {
    const std::string shot = test::TempDir() + "/start.bmp";
    const test::RunResult run =
        test::RunProgramBinary("ym-gallery", "3 shot " + shot + "\n4 key esc\n", {},
                               {std::to_string(NumberOf(kTransitionPage))});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The transition page shows the day picture, which starts at the page's top.
    const test::Picture picture = test::ReadPicture(shot);
    const test::Picture day =
        test::ReadPicture(std::string(std::getenv("YM_BIN_DIR")) + "/gal_day.bmp");
    ASSERT_EQ(picture.width, kGallerySize);
    ASSERT_EQ(day.width, kGallerySize);
    for (const int y : {4, 200, 340}) {
        EXPECT_EQ(picture.At(40, kPageTop + y) & 0xF8FCF8, day.At(40, y) & 0xF8FCF8) << y;
    }
}

// The image pack page: cards loaded from the pack built at build time.
class PackPage : public ::testing::Test {
  protected:
    // The inside of a card drawn at (x, y), clear of its keyed corners.
    static std::vector<std::uint32_t> CardAt(const test::Picture& screen, int x, int y) {
        std::vector<std::uint32_t> inside;
        for (int row = y + 8; row < y + 88; ++row) {
            for (int column = x + 8; column < x + 64; ++column)
                inside.push_back(screen.At(column, row));
        }
        return inside;
    }
    static constexpr int kRowTop = 36, kSwappedTop = 214;  // screen rows
    static int CardLeft(int card) { return 20 + card * 96; }
};

TEST_F(PackPage, SwapPackPutsTheNextCardIntoTheSameObjectEverySecond) {
    StartGallery(kPackPage);
    test::RunFrames(5);
    test::Picture screen = test::PictureOf(*ymDraw::backSurface);
    const auto sun = CardAt(screen, CardLeft(0), kRowTop);
    const auto moon = CardAt(screen, CardLeft(1), kRowTop);
    ASSERT_NE(sun, moon);
    EXPECT_EQ(CardAt(screen, 20, kSwappedTop), sun);
    const int objects =
        std::count_if(std::begin(ymDraw::ImageObjects), std::end(ymDraw::ImageObjects),
                      [](const auto& o) { return o.surface != nullptr; });
    test::RunFrames(60);
    screen = test::PictureOf(*ymDraw::backSurface);
    EXPECT_EQ(CardAt(screen, 20, kSwappedTop), moon);
    EXPECT_EQ(std::count_if(std::begin(ymDraw::ImageObjects), std::end(ymDraw::ImageObjects),
                            [](const auto& o) { return o.surface != nullptr; }),
              objects)
        << "SwapPack took another slot";
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

TEST_F(PackPage, XLosesTheCardsSurfacesAndTheRestoreBringsThemBackFromThePack) {
    StartGallery(kPackPage, "10 key x\n");
    test::RunFrames(5);
    const test::Picture before = test::PictureOf(*ymDraw::backSurface);
    int cards = 0;
    for (const auto& object : ymDraw::ImageObjects) {
        if (object.fromPack != 0) {
            ++cards;
            EXPECT_TRUE(object.surface->videoMemory) << "the loss would not touch " << object.name;
        }
    }
    EXPECT_EQ(cards, 5);
    test::RunFrames(10);
    const test::Picture after = test::PictureOf(*ymDraw::backSurface);
    for (int card = 0; card < 4; ++card) {
        EXPECT_EQ(CardAt(after, CardLeft(card), kRowTop), CardAt(before, CardLeft(card), kRowTop))
            << "card " << card;
    }
    for (const auto& object : ymDraw::ImageObjects) {
        if (object.surface != nullptr) {
            EXPECT_FALSE(object.surface->lost) << object.name;
        }
    }
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

// The rendered text page: the dialogue's smooth text comes in glyph by
// glyph as the frames pass, stops when the line is whole, and Space starts
// the next line.
TEST(RenderedTextPage, TheDialogueIsTypedGlyphByGlyphAndSpaceStartsTheNextLine) {
    StartGallery(kRenderedTextPage, "300 key space\n");
    // Pixels of the dialogue box that are not its ground.
    const auto typed = [] {
        const test::Picture screen = test::PictureOf(*ymDraw::backSurface);
        const std::uint32_t ground = screen.At(18, 358);
        int count = 0;
        for (int y = 244; y < 356; ++y) {
            for (int x = 20; x < 380; ++x) count += screen.At(x, y) != ground;
        }
        return count;
    };
    test::RunFrames(2);
    const int first = typed();
    test::RunFrames(30);
    const int later = typed();
    EXPECT_GT(later, first);
    test::RunFrames(240);  // about thirty glyphs, four frames each
    const int whole = typed();
    EXPECT_GT(whole, later);
    test::RunFrames(10);
    EXPECT_EQ(typed(), whole) << "the whole line is shown and nothing more comes";
    test::RunFrames(20);  // past the Space
    EXPECT_LT(typed(), whole) << "the next line starts from its first glyph";
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

// The sound page: keys play the bell and the tone; pan, volume and
// frequency reach every voice and the mix.
class SoundPage : public ::testing::Test {
  protected:
    static int BellSlot() {
        for (int slot = 0; slot < ymSound::kSoundObjectCount; ++slot) {
            if (std::strcmp(ymSound::SoundObjects[slot].Name, "gal_chime.wav") == 0) return slot;
        }
        return -1;
    }
    // Peak of one channel of the capture since the last clear.
    static int Peak(int channel) {
        const auto& samples = platform::headless::CapturedAudio();
        int peak = 0;
        for (std::size_t i = channel; i < samples.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        return peak;
    }
};

TEST_F(SoundPage, TheBellKeyPlaysInBothEarsAndPanningLeftSilencesTheRight) {
    StartGallery(kSoundPage,
                 "3 key z\n"
                 // A poll right after a release sees a new press as held: 3 frames apart.
                 "30 key left\n33 key left\n36 key left\n39 key left\n42 key left\n"
                 "52 key z\n");
    ASSERT_EQ(platform::headless::CaptureChannels(), 2) << "the pan needs a stereo mix";
    test::RunFrames(2);
    platform::headless::ClearCapturedAudio();
    test::RunFrames(20);
    EXPECT_GT(Peak(0), 2000);
    EXPECT_GT(Peak(1), 2000);
    test::RunFrames(28);  // the bell dies away; the pan goes hard left
    const int bell = BellSlot();
    ASSERT_GE(bell, 0);
    EXPECT_EQ(ymSound::SoundObjects[bell].Voices[1].Pan, -10000);
    platform::headless::ClearCapturedAudio();
    test::RunFrames(20);
    EXPECT_GT(Peak(0), 2000);
    EXPECT_LT(Peak(1), 40);
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

TEST_F(SoundPage, TheEchoKeyRepeatsOnTheNextVoicesEachQuieter) {
    StartGallery(kSoundPage, "3 key x\n");
    test::RunFrames(4);
    const int bell = BellSlot();
    ASSERT_GE(bell, 0);
    EXPECT_EQ(ymSound::SoundObjects[bell].EchoState, 1);
    test::RunFrames(60);  // three repeats 200 ms apart
    const ymSound::SoundObject& object = ymSound::SoundObjects[bell];
    EXPECT_EQ(object.EchoState, 0);
    EXPECT_EQ(object.Voices[0].Volume, 0);
    EXPECT_EQ(object.Voices[1].Volume, -1200);
    EXPECT_EQ(object.Voices[2].Volume, -2400);
    EXPECT_EQ(object.Voices[3].Volume, -3600);
}

TEST_F(SoundPage, FrequencyAndVolumeKeysChangeTheLoopingToneAndResetUndoes) {
    StartGallery(kSoundPage, "3 key t\n6 key s\n9 key s\n11 key down\n16 key r\n");
    test::RunFrames(14);
    int tone = -1;
    for (int slot = 0; slot < ymSound::kSoundObjectCount; ++slot) {
        if (std::strcmp(ymSound::SoundObjects[slot].Name, "gal_tone.wav") == 0) tone = slot;
    }
    ASSERT_GE(tone, 0);
    const ymSound::Voice& voice = ymSound::SoundObjects[tone].Voices[0];
    EXPECT_EQ(ymSound::SoundObjects[tone].Looping, 1);
    EXPECT_EQ(voice.Frequency, 22050u + 2 * 2000);
    EXPECT_EQ(voice.Volume, -600);
    test::RunFrames(4);
    EXPECT_EQ(voice.Frequency, 22050u);
    EXPECT_EQ(voice.Volume, 0);
}

// The stream page: the eight-second song from the pack goes through the
// four-second ring; L loops it past its end, O plays it once, B plays the
// bell, a pack member loaded whole.
class StreamPage : public ::testing::Test {
  protected:
    static int SlotNamed(const char* name) {
        for (int slot = 0; slot < ymSound::kSoundObjectCount; ++slot) {
            if (ymSound::IsUsedSlot(slot) &&
                strcasecmp(ymSound::SoundObjects[slot].Name, name) == 0)
                return slot;
        }
        return -1;
    }
    // Peak of the mix over the next `frames` frames.
    static int PeakOver(int frames) {
        platform::headless::ClearCapturedAudio();
        test::RunFrames(frames);
        int peak = 0;
        for (const std::int16_t s : platform::headless::CapturedAudio())
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }
};

TEST_F(StreamPage, LLoopsTheSongThroughTheRingPastTheEndOfItsData) {
    StartGallery(kStreamPage, "3 key l\n");
    test::RunFrames(4);
    const int song = SlotNamed("gal_song.wav");
    ASSERT_GE(song, 0) << "the song was not loaded from the pack";
    const ymSound::StreamState& stream = ymSound::SoundObjects[song].Stream;
    ASSERT_GT(stream.DataSize, stream.BufferSize) << "the song fits the ring: nothing streams";
    EXPECT_EQ(ymSound::SoundObjects[song].Looping, 1);
    // Ten seconds on, two past the end of the data, which has been read
    // again from its start.
    bool wrapped = false;
    for (int frame = 0; frame < 600; ++frame) {
        const std::uint32_t before = stream.ReadBytes;
        test::RunFrames(1);
        wrapped = wrapped || stream.ReadBytes < before;
    }
    EXPECT_TRUE(wrapped) << "the stream never went back to the start of its data";
    EXPECT_GT(PeakOver(60), 1000) << "the song stopped";
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

TEST_F(StreamPage, OPlaysTheSongOnceAndBPlaysTheBellFromThePack) {
    StartGallery(kStreamPage, "3 key o\n620 key b\n");
    test::RunFrames(4);
    EXPECT_GT(PeakOver(60), 1000) << "the song does not play";
    test::RunFrames(500);  // the eight seconds and the chunk of silence after them
    EXPECT_EQ(PeakOver(50), 0) << "a song played once goes on";
    const int bell = SlotNamed("gal_bell.wav");
    ASSERT_GE(bell, 0);
    EXPECT_EQ(ymSound::SoundObjects[bell].FromPack, 1);
    EXPECT_GT(PeakOver(20), 1000) << "the bell does not ring";
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

TEST(MidiPage, PPlaysTheTuneIntoTheMixAndCClosesIt) {
    StartGallery(kMidiPage, "3 key p\n100 key c\n");
    test::RunFrames(10);
    EXPECT_EQ(ymSound::MidiOpen, 1);
    platform::headless::ClearCapturedAudio();
    test::RunFrames(60);
    const auto& playing = platform::headless::CapturedAudio();
    ASSERT_FALSE(playing.empty());
    int peak = 0;
    for (const std::int16_t s : playing) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 500) << "the tune is not in the mix";
    test::RunFrames(40);
    EXPECT_EQ(ymSound::MidiOpen, 0);
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

TEST(InputPage, TheBoxesFollowTheFourStatesAndTheClickIsMarked) {
    StartGallery(kInputPage, "3 key-down z\n6 key-up z\n8 left-down 300 180\n9 left-up 300 180\n");
    // The Z box (the seventh) at its centre, outside the printed digit.
    const int boxX = 8 + 6 * 38 + 4, boxY = 44 + 28;
    std::vector<std::uint32_t> zBox;
    for (int frame = 0; frame < 8; ++frame) {
        test::RunFrames(1);
        zBox.push_back(test::PictureOf(*ymDraw::backSurface).At(boxX, boxY));
    }
    // up, up, up, pressed, held, held, released, up (the frame counts from 1)
    const std::uint32_t up = zBox[0];
    EXPECT_EQ(zBox[2], up);
    EXPECT_NE(zBox[3], up);       // pressed this poll
    EXPECT_NE(zBox[4], zBox[3]);  // held
    EXPECT_EQ(zBox[5], zBox[4]);
    EXPECT_NE(zBox[6], zBox[5]);  // released this poll
    EXPECT_EQ(zBox[7], up);
    test::RunFrames(4);
    // The pointer's white cross over the square of the click.
    const test::Picture after = test::PictureOf(*ymDraw::backSurface);
    EXPECT_EQ(after.At(300, 180 - 8), test::PictureOf(*ymDraw::backSurface).At(300 + 8, 180));
    EXPECT_EQ(after.At(300, 180 - 8) & 0xF0F0F0, 0xF0F0F0u);  // white
    EXPECT_EQ(after.At(300 - 5, 180 - 5),
              test::PictureOf(*ymDraw::backSurface).At(300 + 5, 180 + 5));
    EXPECT_NE(after.At(300 - 5, 180 - 5), 0u);
}

TEST(JoystickPage, APadPluggedInIsCentredAndItsStickAndButtonsShow) {
    StartGallery(kJoystickPage,
                 "2 joy-plug a\n"
                 "6 joy-stick a 65535 32767\n"
                 "6 joy-down a 1\n");
    test::RunFrames(4);
    int x = 0, y = 0;
    ymSystem::GetJoystickCenter(0, &x, &y);
    EXPECT_EQ(x, 32767) << "the pad was not centred when it appeared";
    test::RunFrames(60);
    EXPECT_EQ(ymSystem::GetJoyKeypad(0), 6);
    int stickX = 0, stickY = 0, hold[4] = {};
    ymSystem::GetJoyStick(0, &stickX, &stickY);
    ymSystem::GetJoyButtonHolds(0, &hold[0], &hold[1], &hold[2], &hold[3]);
    EXPECT_EQ(stickX, 100) << "the page sets the stick speed";
    EXPECT_GT(hold[0], 50) << "and the button speed";
    const test::Picture screen = test::PictureOf(*ymDraw::backSurface);
    // Button 1's box (lit) and button 2's (dark), in joystick 0's panel.
    EXPECT_NE(screen.At(8 + 9, 196 + 9), screen.At(8 + 22 + 9, 196 + 9));
    // Joystick 1's button 1 stays dark.
    EXPECT_EQ(screen.At(208 + 9, 196 + 9), screen.At(8 + 22 + 9, 196 + 9));
    EXPECT_EQ(test::MessageBoxes(), std::vector<std::string>{});
}

TEST(SystemPage, MAndQShowTheTwoMessageBoxes) {
    StartGallery(kSystemPage, "3 key m\n6 answer no\n6 key q\n");
    test::RunFrames(10);
    ASSERT_EQ(test::MessageBoxes().size(), 2u);
    EXPECT_NE(test::MessageBoxes()[0].find(test::Utf8("ギャラリーからのお知らせです。")),
              std::string::npos)
        << test::MessageBoxes()[0];
    EXPECT_NE(test::MessageBoxes()[1].find(test::Utf8("はい、と答えますか?")), std::string::npos)
        << test::MessageBoxes()[1];
}
