// Releasing and rebuilding the device: Restore, SelectFormat and the
// synchronous system sound keep every object in its slot with its values.
#include <gtest/gtest.h>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "platform/host/headless/headless_audio.h"
#include "sound_fixture.h"
#include "support/headless_app.h"

namespace {

using soundtest::Constant;
using soundtest::ErrorLine;
using soundtest::MakeWave;
using soundtest::SoundTest;
using soundtest::WriteProgramFile;

namespace audio = platform::audio;

class Rebuild : public SoundTest {};

std::uint32_t BufferFrequency(const ymSound::Voice& voice) {
    std::uint32_t hertz = 0;
    audio::GetFrequency(voice.Buffer, &hertz);
    return hertz;
}

TEST_F(Rebuild, RestoreKeepsSlotsVolumePanAndFrequency) {
    const std::string a =
        WriteProgramFile("a.wav", MakeWave({1, 22050, 16}, Constant(22050, 1000)));
    const std::string b = WriteProgramFile("b.wav", MakeWave({2, 11025, 8}, Constant(500, 0, 2)));
    ASSERT_EQ(ymSound::LoadObject(a.c_str(), 1), 0);
    ASSERT_EQ(ymSound::LoadObject(b.c_str(), 1), 1);
    ASSERT_EQ(ymSound::LoadObject(a.c_str(), 3), 2);
    ASSERT_EQ(ymSound::LoadObject(b.c_str(), -2), 3);
    ymSound::ReleaseObject(1);  // a hole the rebuild must keep
    ymSound::SetVolume(2, -12, 1);
    ymSound::SetPan(2, 100, 1);
    ymSound::SetFrequency(2, 50, 1);
    ymSound::Play(2, -1);  // cursor 1
    ymSound::SetPan(0, -100, 0);

    ymSound::Release();
    for (const ymSound::SoundObject& object : ymSound::SoundObjects) {
        for (const ymSound::Voice& voice : object.Voices) EXPECT_EQ(voice.Buffer, nullptr);
    }
    EXPECT_EQ(ymSound::SoundOn, 1);
    ymSound::Restore();

    EXPECT_EQ(ymSound::SoundObjects[1].Used, 0);
    EXPECT_EQ(ymSound::SoundObjects[1].Voices[0].Buffer, nullptr);
    const ymSound::SoundObject& three = ymSound::SoundObjects[2];
    EXPECT_EQ(three.Used, 1);
    EXPECT_STREQ(three.Name, a.c_str());
    EXPECT_EQ(three.MixCount, 3);
    EXPECT_EQ(three.Cursor, 1);
    EXPECT_EQ(three.EchoState, 0);
    EXPECT_EQ(three.Voices[1].Volume, -1200);
    EXPECT_EQ(three.Voices[1].Pan, 10000);
    EXPECT_EQ(three.Voices[1].Frequency, 27050u);
    EXPECT_EQ(BufferFrequency(three.Voices[1]), 27050u);
    EXPECT_EQ(BufferFrequency(three.Voices[0]), 22050u);
    EXPECT_EQ(three.BaseFrequency, 22050u);
    // A negative mix had no echo and still has none.
    EXPECT_EQ(ymSound::SoundObjects[3].EchoState, -1);
    EXPECT_EQ(ymSound::SoundObjects[3].MixCount, 2);

    // The restored values are heard: slot 0 plays on the left only.
    ClearCapture();
    ymSound::Play(0, 0);
    Advance(2);
    EXPECT_EQ(Channel(0).back(), 1000);
    EXPECT_EQ(Channel(1).back(), 0);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST_F(Rebuild, SelectFormatChangesTheOutputAndRebuilds) {
    const std::string a =
        WriteProgramFile("a.wav", MakeWave({1, 22050, 16}, Constant(22050, 1000)));
    ASSERT_EQ(ymSound::LoadObject(a.c_str(), 2), 0);
    ymSound::SetVolume(0, -6, 0);
    EXPECT_EQ(platform::headless::CaptureRate(), 44100u);

    EXPECT_EQ(ymSound::SelectFormat(2, 22, 16), 1);
    EXPECT_EQ(platform::headless::CaptureRate(), 22050u);
    EXPECT_EQ(platform::headless::CaptureChannels(), 2);
    ASSERT_NE(ymSound::SoundObjects[0].Voices[1].Buffer, nullptr);
    EXPECT_EQ(ymSound::SoundObjects[0].Voices[0].Volume, -600);
    // 22050 Hz data on a 22050 Hz output: one frame per frame, half volume.
    ClearCapture();
    ymSound::Play(0, 1);
    Advance(6);  // 100 ms
    EXPECT_NEAR(static_cast<double>(Channel(0).size()), 2205.0, 1.0);
    EXPECT_EQ(Channel(0).back(), 1000);

    EXPECT_EQ(ymSound::SelectFormat(1, 32000, 8), 1);
    EXPECT_EQ(platform::headless::CaptureRate(), 32000u);
    EXPECT_EQ(platform::headless::CaptureChannels(), 1);

    // A format the output can't take is reported; the objects stay without
    // buffers until a later rebuild.
    EXPECT_EQ(ymSound::SelectFormat(3, 44, 16), 0);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0],
              ErrorLine("ymSound::SelectFormat : 再生フォーマットを変更できません"));
    EXPECT_EQ(ymSound::SoundObjects[0].Voices[0].Buffer, nullptr);
    EXPECT_EQ(ymSound::SelectFormat(-1, 44, 16), 0);
    ymSound::Restore();
    EXPECT_NE(ymSound::SoundObjects[0].Voices[0].Buffer, nullptr);
    EXPECT_EQ(ymSound::SoundObjects[0].Voices[0].Volume, -600);
}

TEST_F(Rebuild, SystemSoundPlaysToItsEndThenObjectsComeBack) {
    const std::string a = WriteProgramFile("a.wav", MakeWave({1, 44100, 16}, Constant(4410, 300)));
    const std::string chime =
        WriteProgramFile("chime.wav", MakeWave({1, 44100, 16}, Constant(8820, 2500)));
    ASSERT_EQ(ymSound::LoadObject(a.c_str(), 1), 0);
    ymSound::SetPan(0, 30, 0);
    ClearCapture();
    ymSound::PlaySystemSound((soundtest::ProgramDirectory() + chime).c_str());
    // The call returned after the whole sound: all 8820 frames were heard.
    std::size_t loud = 0;
    for (std::int16_t s : Channel(0)) loud += s == 2500 ? 1 : 0;
    EXPECT_EQ(loud, 8820u);
    ASSERT_NE(ymSound::SoundObjects[0].Voices[0].Buffer, nullptr);
    EXPECT_EQ(ymSound::SoundObjects[0].Voices[0].Pan, 3000);
    // A file that can't be read plays nothing and still rebuilds.
    ymSound::PlaySystemSound("/no/such/file.wav");
    EXPECT_NE(ymSound::SoundObjects[0].Voices[0].Buffer, nullptr);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

}  // namespace
