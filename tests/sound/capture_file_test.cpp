// YM_AUDIO_CAPTURE: the headless mix, written as a 16-bit stereo WAVE file
// that holds exactly what the device rendered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "platform/bytes.h"
#include "sound_fixture.h"
#include "support/headless_app.h"

namespace {

using soundtest::MakeWave;
using soundtest::Sine;
using soundtest::WriteProgramFile;

// Reads a little-endian 32-bit field at byte offset at of the file image; the caller first checks
// that the file holds the whole 44-byte header.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return platform::LoadLe32(b.data() + at);
}

// Reads a 16-bit field widened to 32 bits, so it compares directly with unsigned constants and can
// be cast back to a signed sample.
std::uint32_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return platform::LoadLe16(b.data() + at);
}

// Sets YM_AUDIO_CAPTURE for the sound fixture's device; path_ keeps where the WAVE file lands so
// the test can read it back after release.
class CaptureFile : public soundtest::SoundTest {
  protected:
    void SetUp() override {
        path_ = test::TempDir() + "/mix.wav";
        setenv("YM_AUDIO_CAPTURE", path_.c_str(), 1);  // before the settings are read
        SoundTest::SetUp();
    }
    std::string path_;
};

TEST_F(CaptureFile, HoldsEverythingTheDeviceMixedOnceTheOutputCloses) {
    const int slot = ymSound::LoadObject(
        WriteProgramFile("tone.wav", MakeWave({1, 22050, 16}, Sine(3000, 50.0, 12000.0))).c_str(),
        1);
    ASSERT_GE(slot, 0);
    ymSound::Play(slot, -1);
    Advance(12);
    // The mix is taken while the output is still open; after Release the file on disk must match
    // it sample for sample.
    const std::vector<std::int16_t> mixed = Captured();
    ymSound::Release();  // the output closes: the header is brought up to date

    std::ifstream in(path_, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    ASSERT_GE(file.size(), 44u);
    EXPECT_EQ(std::memcmp(file.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(file.data() + 8, "WAVEfmt ", 8), 0);
    // The RIFF size counts every byte after the first 8, the data size every byte after the
    // 44-byte header; both hold only once Release has rewritten the header.
    EXPECT_EQ(Read32(file, 4), file.size() - 8);
    EXPECT_EQ(Read16(file, 20), 1u);  // PCM
    EXPECT_EQ(Read16(file, 22), 2u);  // stereo
    // The file carries the device's 44100 Hz stereo format, not the source tone's 22050 Hz mono.
    EXPECT_EQ(Read32(file, 24), 44100u);
    EXPECT_EQ(Read16(file, 34), 16u);
    EXPECT_EQ(Read32(file, 40), file.size() - 44);

    // Each 16-bit sample takes two bytes, so 1000 mixed samples would need 2000 data bytes.
    ASSERT_EQ(mixed.size() * 2, file.size() - 44);
    bool sounding = false;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        // The cast brings back negative samples: 0xFFFF becomes -1.
        const auto sample = static_cast<std::int16_t>(Read16(file, 44 + 2 * i));
        ASSERT_EQ(sample, mixed[i]) << "sample " << i;
        sounding = sounding || sample != 0;
    }
    // Ensures the sample-by-sample match did not compare silence alone.
    EXPECT_TRUE(sounding);
}

}  // namespace
