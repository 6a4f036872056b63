// Playback control: the clamps of volume, pan and frequency, stop and pause,
// and the echo drivers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/system/app_state.h"
#include "lib/system/pacing.h"
#include "sound_fixture.h"

namespace {

using soundtest::Constant;
using soundtest::MakeWave;
using soundtest::SoundTest;
using soundtest::WriteProgramFile;

namespace audio = platform::audio;

// The helpers read state back from the device buffers through platform::audio, so tests see what
// reached each buffer and not only the Voice fields.
class Control : public SoundTest {
  protected:
    // A four-voice object of one second of 22050 Hz samples of 1000.
    static int LoadFourVoices(int mix = 4) {
        const std::string name =
            WriteProgramFile("four.wav", MakeWave({1, 22050, 16}, Constant(22050, 1000)));
        // mix defaults to 4; other tests pass 1 or -4 to get objects whose echo start is refused.
        return ymSound::LoadObject(name.c_str(), mix);
    }
    // The buffer's own frequency, compared with Voice::Frequency so a change that never reached
    // the buffer fails.
    static std::uint32_t BufferFrequency(const ymSound::Voice& voice) {
        std::uint32_t hertz = 0;
        audio::GetFrequency(voice.Buffer, &hertz);
        return hertz;
    }
    static bool IsPlaying(const ymSound::Voice& voice) {
        std::uint32_t status = 0;
        audio::GetStatus(voice.Buffer, &status);
        return (status & audio::DSBSTATUS_PLAYING) != 0;
    }
    // Only the play position is wanted, so the second position pointer is nullptr.
    static std::uint32_t Position(const ymSound::Voice& voice) {
        std::uint32_t play = 0;
        audio::GetCurrentPosition(voice.Buffer, &play, nullptr);
        return play;
    }
};

TEST_F(Control, ValuesAreClampedAndReachTheBuffers) {
    const int slot = LoadFourVoices();
    ASSERT_GE(slot, 0);
    const ymSound::Voice& voice = ymSound::SoundObjects[slot].Voices[0];
    struct Case {
        const char* what;
        void (*apply)(int slot);
        std::int32_t volume, pan;
        std::uint32_t frequency;
    };
    // Volume and pan steps are 100 units, frequency steps 100 Hz: -150 gives -15000, clamped to
    // -10000; -20 then +5 gives -1500; pan 90 + 30 = 12000, clamped to 10000; frequency -100 gives
    // 22050 - 10000 = 12050, and 1000 gives 122050, clamped to 100000.
    const Case cases[] = {
        {"volume 5", [](int s) { ymSound::SetVolume(s, 5, 0); }, 0, 0, 22050},
        {"volume -150", [](int s) { ymSound::SetVolume(s, -150, 0); }, -10000, 0, 22050},
        {"volume -20 +5", [](int s) { ymSound::SetVolume(s, -20, 0), ymSound::AddVolume(s, 5, 0); },
         -1500, 0, 22050},
        {"volume INT_MIN", [](int s) { ymSound::AddVolume(s, INT_MIN, 0); }, -10000, 0, 22050},
        {"volume reset", [](int s) { ymSound::ResetVolume(s, 0); }, 0, 0, 22050},
        {"pan -100", [](int s) { ymSound::SetPan(s, -100, 0); }, 0, -10000, 22050},
        {"pan 90 +30", [](int s) { ymSound::SetPan(s, 90, 0), ymSound::AddPan(s, 30, 0); }, 0,
         10000, 22050},
        {"pan left", [](int s) { ymSound::PanLeft(s, 0); }, 0, -10000, 22050},
        {"pan right", [](int s) { ymSound::PanRight(s, 0); }, 0, 10000, 22050},
        {"pan INT_MAX", [](int s) { ymSound::SetPan(s, INT_MAX, 0); }, 0, 10000, 22050},
        {"pan reset", [](int s) { ymSound::ResetPan(s, 0); }, 0, 0, 22050},
        {"frequency -100", [](int s) { ymSound::SetFrequency(s, -100, 0); }, 0, 0, 12050},
        {"frequency -300", [](int s) { ymSound::SetFrequency(s, -300, 0); }, 0, 0, 100},
        {"frequency 1000", [](int s) { ymSound::SetFrequency(s, 1000, 0); }, 0, 0, 100000},
        {"frequency INT_MAX", [](int s) { ymSound::SetFrequency(s, INT_MAX, 0); }, 0, 0, 100000},
        {"frequency 150 then -1",
         [](int s) {
             ymSound::SetFrequency(s, -219, 0);  // 22050 - 21900 = 150
             ymSound::AddFrequency(s, -1, 0);
         },
         0, 0, 100},
        {"frequency reset", [](int s) { ymSound::ResetFrequency(s, 0); }, 0, 0, 22050},
    };
    // The cases run in order on one voice, so each add builds on the value the case before left.
    for (const Case& c : cases) {
        c.apply(slot);
        EXPECT_EQ(voice.Volume, c.volume) << c.what;
        EXPECT_EQ(voice.Pan, c.pan) << c.what;
        EXPECT_EQ(voice.Frequency, c.frequency) << c.what;
        EXPECT_EQ(BufferFrequency(voice), c.frequency) << c.what;
    }
}

TEST_F(Control, SelectorsPickOneVoiceTheNextOrAll) {
    const int slot = LoadFourVoices();
    const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
    ymSound::SetVolume(slot, -10, 2);
    EXPECT_EQ(object.Voices[2].Volume, -1000);
    EXPECT_EQ(object.Voices[1].Volume, 0);
    ymSound::Play(slot, -1);  // cursor to voice 1
    // -2 acts on the voice at the cursor, voice 1 here: 50 becomes 5000, and voice 0 keeps 0.
    ymSound::SetPan(slot, 50, -2);
    EXPECT_EQ(object.Voices[1].Pan, 5000);
    EXPECT_EQ(object.Voices[0].Pan, 0);
    // -1 reaches every voice: 22050 + 10 × 100 = 23050 on all four.
    ymSound::AddFrequency(slot, 10, -1);
    for (int v = 0; v < 4; ++v) EXPECT_EQ(object.Voices[v].Frequency, 23050u) << v;
    ymSound::SetVolume(slot, -5, 7);  // no such voice: nothing changes
    for (int v = 0; v < ymSound::kMaxVoices; ++v) EXPECT_NE(object.Voices[v].Volume, -500) << v;
    ymSound::SetVolume(42, -5, 0);  // a free slot: nothing happens
    EXPECT_EQ(ymSound::SoundObjects[42].Voices[0].Volume, 0);
}

TEST_F(Control, PauseResumesWhereItStoppedAndStartsFinishedVoices) {
    const int slot = LoadFourVoices();
    const ymSound::Voice& voice = ymSound::SoundObjects[slot].Voices[0];
    ymSound::Play(slot, 0);
    Advance(6);
    // Pause toggles: the first call stops the voice and keeps its position, the second resumes
    // from that same position.
    ymSound::Pause(slot, 0);
    EXPECT_FALSE(IsPlaying(voice));
    const std::uint32_t stoppedAt = Position(voice);
    EXPECT_GT(stoppedAt, 0u);
    Advance(6);
    EXPECT_EQ(Position(voice), stoppedAt);
    ymSound::Pause(slot, 0);
    EXPECT_TRUE(IsPlaying(voice));
    EXPECT_EQ(Position(voice), stoppedAt);
    Advance(1);
    // One more frame moves the position on, so the resumed voice really plays.
    EXPECT_GT(Position(voice), stoppedAt);

    // A finished voice that was never paused starts from the beginning.
    const ymSound::Voice& other = ymSound::SoundObjects[slot].Voices[1];
    ymSound::Play(slot, 1);
    Advance(70);  // past its one second
    EXPECT_FALSE(IsPlaying(other));
    ymSound::Pause(slot, 1);
    EXPECT_TRUE(IsPlaying(other));
    EXPECT_EQ(Position(other), 0u);
}

TEST_F(Control, StopRewindsAndANegativeSelectorEndsTheEcho) {
    const int slot = LoadFourVoices();
    const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
    // Play with -2 starts the echo on voice 0, then -1 plays the next voice, voice 1.
    ymSound::Play(slot, -2);
    ymSound::Play(slot, -1);
    EXPECT_EQ(object.EchoState, 1);
    Advance(3);
    ymSound::Stop(slot, 1);
    EXPECT_FALSE(IsPlaying(object.Voices[1]));
    EXPECT_EQ(Position(object.Voices[1]), 0u);
    EXPECT_TRUE(IsPlaying(object.Voices[0]));
    EXPECT_EQ(object.EchoState, 1);
    // A negative selector stops and rewinds every voice and drops EchoState to 0, where stopping
    // only voice 1 left it at 1.
    ymSound::Stop(slot, -1);
    EXPECT_FALSE(IsPlaying(object.Voices[0]));
    EXPECT_EQ(Position(object.Voices[0]), 0u);
    EXPECT_EQ(object.EchoState, 0);
    // Drops what was mixed before the stop, so the silence check covers only the frame after it.
    ClearCapture();
    Advance(1);
    for (std::int16_t s : Captured()) ASSERT_EQ(s, 0);
}

TEST_F(Control, EchoRepeatsOnTheNextVoicesQuieterEachTime) {
    const int slot = LoadFourVoices();
    const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
    ymSound::SetVolume(slot, -40, -1);  // the echo start resets these
    ymSound::SetFrequency(slot, 5, -1);
    ymSystem::ResetFrameTime();
    ymSound::Play(slot, -2);
    EXPECT_EQ(object.EchoState, 1);
    EXPECT_TRUE(IsPlaying(object.Voices[0]));
    EXPECT_EQ(object.Voices[0].Volume, 0);
    EXPECT_EQ(object.Voices[3].Frequency, 22050u);

    // Run frames as the main loop does; note the frame each voice starts in.
    const int interval = 100;
    // Voice 0 starts with the echo, at frame 0 and 0 ms.
    int startFrame[4] = {0, -1, -1, -1};
    std::uint32_t elapsedAtStart[4] = {0, 0, 0, 0};
    std::uint32_t elapsed = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        Advance(1);
        ymSystem::UpdateFrameTime();
        // Sums the frame times as whole milliseconds, rounding each frame, so gaps compare with
        // the interval in ms.
        elapsed += static_cast<std::uint32_t>(std::lround(ymSystem::FrameTime * 1000.0f));
        ymSound::Echo(slot, interval, 3, 10);
        for (int v = 1; v < 4; ++v) {
            if (startFrame[v] < 0 && IsPlaying(object.Voices[v])) {
                startFrame[v] = frame;
                elapsedAtStart[v] = elapsed;
            }
        }
    }
    for (int v = 1; v < 4; ++v) {
        ASSERT_GE(startFrame[v], 0) << "voice " << v;
        // Each repeat is 1000 lower than the one before: -1000, -2000, -3000 for voices 1 to 3.
        EXPECT_EQ(object.Voices[v].Volume, -1000 * v) << "voice " << v;
        // Each repeat comes once the interval has passed since the last one.
        const std::uint32_t gap = elapsedAtStart[v] - elapsedAtStart[v - 1];
        EXPECT_GE(gap, static_cast<std::uint32_t>(interval)) << "voice " << v;
        // A repeat may start up to one frame late, about 16.7 ms at 60 Hz, so gaps fall in 100 to
        // 116 ms.
        EXPECT_LT(gap, static_cast<std::uint32_t>(interval + 17)) << "voice " << v;
    }
    EXPECT_EQ(object.EchoState, 0);
    EXPECT_EQ(object.Cursor, 0);
    // All four overlap now: 0, -10, -20 and -30 dB of 1000.
    ClearCapture();
    Advance(1);
    // Amplitude scales by 10^(dB / 20): 1 + 0.316 + 0.1 + 0.032 ≈ 1.448, about 1448 on the left
    // channel.
    const double expected = 1000.0 * (1.0 + std::pow(10.0, -0.5) + 0.1 + std::pow(10.0, -1.5));
    EXPECT_NEAR(Channel(0).back(), expected, 1.0);
    // The echo is over: more frames start nothing.
    ymSound::Stop(slot, 1);
    for (int frame = 0; frame < 20; ++frame) {
        Advance(1);
        ymSystem::UpdateFrameTime();
        ymSound::Echo(slot, interval, 3, 10);
    }
    EXPECT_FALSE(IsPlaying(object.Voices[1]));
}

TEST_F(Control, EchoNeedsItsStartAndAnEchoObject) {
    const int plain = LoadFourVoices(1);
    const int noEcho = LoadFourVoices(-4);
    // Objects loaded with mix 1 or -4 refuse the echo start and get EchoState -1.
    for (const int slot : {plain, noEcho}) {
        ymSound::Play(slot, -2);
        EXPECT_EQ(ymSound::SoundObjects[slot].EchoState, -1);
    }
    // The refused start still plays the next voice, so the cursor moves on to 1.
    EXPECT_EQ(ymSound::SoundObjects[noEcho].Cursor, 1);  // still the next voice
    const int echo = LoadFourVoices();
    ymSound::Play(echo, -1);  // next voice, no echo
    EXPECT_EQ(ymSound::SoundObjects[echo].EchoState, 0);
    // A full second is far past the 10 ms interval, yet nothing starts, since EchoState is 0.
    ymSystem::FrameTime = 1.0f;
    ymSound::Echo(echo, 10, 3, 10);
    EXPECT_FALSE(IsPlaying(ymSound::SoundObjects[echo].Voices[1]));
}

TEST_F(Control, EchoSwingMovesThePanByTheFrameTime) {
    const int slot = LoadFourVoices();
    const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
    ymSound::Play(slot, -2);
    // The echo start picks the swing direction; each check multiplies by it, so either sign
    // passes.
    const int direction = object.EchoDirection;
    ASSERT_TRUE(direction == 1 || direction == -1);
    ymSystem::FrameTime = 0.05f;
    ymSound::EchoSwing(slot, 40, 5, 6, 2);  // 50 ms ≥ 40: a repeat
    EXPECT_FLOAT_EQ(object.EchoPan, direction * 10.0f);
    // The voice's pan is EchoPan × 100 (10 gives 1000), and each repeat is 600 lower: -600, then
    // -1200.
    EXPECT_EQ(object.Voices[1].Pan, direction * 1000);
    EXPECT_EQ(object.Voices[1].Volume, -600);
    ymSystem::FrameTime = 0.2f;
    ymSound::EchoSwing(slot, 40, 5, 6, 2);  // +40: past the limit, turns back
    // 10 + 40 would go past the limit, so the pan comes back to 30 and the direction flips.
    EXPECT_FLOAT_EQ(object.EchoPan, direction * 30.0f);
    EXPECT_EQ(object.EchoDirection, -direction);
    EXPECT_EQ(object.Voices[2].Pan, direction * 3000);
    EXPECT_EQ(object.Voices[2].Volume, -1200);
}

}  // namespace
