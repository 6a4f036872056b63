// MIDI music through the library: the command strings the music module sends
// (recorded by the sequencer), looping through the window procedure, what
// the capture hears, and music that can't sound.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "lib/sound/midi.h"
#include "lib/sound/sound_device.h"
#include "lib/system/app_state.h"
#include "lib/system/paths.h"
#include "lib/system/release.h"
#include "midi_files.h"
#include "platform/midi/mci_command.h"
#include "platform/midi/sequencer.h"
#include "platform/notices.h"
#include "platform/vblank.h"
#include "platform/window.h"
#include "sound_fixture.h"
#include "support/headless_app.h"
#include "support/temp_dir.h"

namespace {

namespace midi = platform::midi;
using miditest::Bytes;
using soundtest::SoundTest;
using Commands = std::vector<std::string>;

constexpr int kRate = 44100;
constexpr int kFramesPerRefresh = kRate / 60;  // 735

// A short piano note at the start of a piece that ends at `endTick` (96
// ticks a quarter note at 120 bpm), without reverb or chorus: silence comes
// back well before the end, so each pass's start stands out in the capture.
Bytes Blip(std::uint32_t endTick) {
    const std::vector<miditest::TimedEvent> events = {
        miditest::Program(0, 0), miditest::Control(0, 91, 0), miditest::Control(0, 93, 0),
        {0, {0x90, 72, 100}},    {24, {0x80, 72, 0}},         {endTick - 24, {0xFF, 0x01, 0x00}},
    };
    return miditest::File(0, 96, {miditest::TrackChunk(miditest::TrackBody(events))});
}

// A quarter note of rest, then strings held to the very end of the second
// quarter note, where they are let go and ring on.
Bytes HeldToTheEnd() {
    const std::vector<miditest::TimedEvent> events = {
        miditest::Program(0, 48), {96, {0x90, 60, 100}}, {96, {0x80, 60, 0}}};
    return miditest::File(0, 96, {miditest::TrackChunk(miditest::TrackBody(events))});
}

std::string OpenCommand(const std::string& name) {
    return "open \"" + std::string(ymSystem::GetPath(0)) + name + "\" type sequencer alias midi";
}

class Music : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        ymSound::InitMidi();
        midi::ClearReceivedCommands();
    }
    void TearDown() override {
        ymSound::CloseMidi();
        SoundTest::TearDown();
    }
    // Refreshes as the main loop spends them: waiting messages first (the
    // end notice among them), then one vertical blank of output.
    static void Play(int refreshes) {
        for (int i = 0; i < refreshes; ++i) {
            test::HandleMessages();
            platform::WaitForVerticalBlank();
        }
        test::HandleMessages();
    }
    static Commands Sent() { return midi::ReceivedCommands(); }
};

double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count && i < s.size(); ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// Where a sound starts after at least `quiet` silent samples.
std::vector<std::size_t> Onsets(const std::vector<std::int16_t>& s, std::size_t quiet) {
    std::vector<std::size_t> found;
    std::size_t silent = quiet;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == 0) {
            ++silent;
            continue;
        }
        if (silent >= quiet) found.push_back(i);
        silent = 0;
    }
    return found;
}

TEST_F(Music, CloseWithNothingOpenSendsNothing) {
    ymSound::CloseMidi();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ymSound::MidiOpen, 0);
}

TEST_F(Music, PlayOpensRewindsAndPlaysAndASecondPlayClosesTheFirst) {
    const std::string first = soundtest::WriteProgramFile("first.mid", Blip(384));
    const std::string second = soundtest::WriteProgramFile("second.mid", Blip(384));
    ymSound::PlayMidi(first.c_str(), 1);
    EXPECT_EQ(Sent(), (Commands{OpenCommand(first), "seek midi to start", "play midi notify"}));
    EXPECT_EQ(ymSound::MidiOpen, 1);
    midi::ClearReceivedCommands();
    ymSound::PlayMidi(second.c_str(), 0);
    EXPECT_EQ(Sent(), (Commands{"stop midi", "close midi", OpenCommand(second),
                                "seek midi to start", "play midi notify"}));
    EXPECT_EQ(ymSound::MidiLoop, 0);
}

TEST_F(Music, ALoopingPieceStartsAgainAtEachEndUntilTheLoopIsEnded) {
    ymSound::PlayMidi(soundtest::WriteProgramFile("loop.mid", Blip(96)).c_str(), 1);
    midi::ClearReceivedCommands();
    Play(160);  // a half-second piece: five ends
    const Commands pass = {"status midi mode", "seek midi to start", "play midi notify"};
    Commands expected;
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(ymSound::MidiOpen, 1);

    midi::ClearReceivedCommands();
    ymSound::EndMidiLoop();
    Play(60);
    EXPECT_EQ(Sent(), (Commands{"status midi mode", "stop midi", "close midi"}));
    EXPECT_EQ(ymSound::MidiOpen, 0);
}

TEST_F(Music, APieceThatDoesNotLoopClosesAfterOnePlay) {
    ymSound::PlayMidi(soundtest::WriteProgramFile("once.mid", Blip(96)).c_str(), 0);
    Play(29);
    EXPECT_EQ(ymSound::MidiOpen, 1);
    Play(31);
    EXPECT_EQ(ymSound::MidiOpen, 0);
    const Commands sent = Sent();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(Commands(sent.begin() + 3, sent.end()),
              (Commands{"status midi mode", "stop midi", "close midi"}));
}

// A notice that a newer play overtook finds the piece playing: no replay.
TEST_F(Music, ASupersededNoticeDoesNothing) {
    const std::string first = soundtest::WriteProgramFile("first.mid", Blip(96));
    const std::string second = soundtest::WriteProgramFile("second.mid", Blip(384));
    ymSound::PlayMidi(first.c_str(), 1);
    // The first piece ends inside these refreshes; its notice waits unhandled.
    for (int i = 0; i < 32; ++i) platform::WaitForVerticalBlank();
    ymSound::PlayMidi(second.c_str(), 1);
    midi::ClearReceivedCommands();
    Play(1);
    EXPECT_EQ(Sent(), (Commands{"status midi mode"}));
    // Other notices and notices with nothing open are not even looked at.
    midi::ClearReceivedCommands();
    platform::PostNotice(ymSystem::App.window, platform::MM_MCINOTIFY, 4, 0);
    Play(0);
    EXPECT_TRUE(Sent().empty());
    ymSound::CloseMidi();
    midi::ClearReceivedCommands();
    platform::PostNotice(ymSystem::App.window, platform::MM_MCINOTIFY, midi::MCI_NOTIFY_SUCCESSFUL,
                         0);
    Play(0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Music, TheStatusReplyIsTheModeAndFailuresLeaveTheReplyAlone) {
    ymSound::PlayMidi(soundtest::WriteProgramFile("status.mid", Blip(384)).c_str(), 1);
    char reply[32] = "untouched";
    EXPECT_EQ(midi::SendString("status midi mode", reply, sizeof reply, nullptr), 0u);
    EXPECT_STREQ(reply, "playing");
    EXPECT_EQ(midi::SendString("stop midi", nullptr, 0, nullptr), 0u);
    EXPECT_EQ(midi::SendString("status midi mode", reply, sizeof reply, nullptr), 0u);
    EXPECT_STREQ(reply, "stopped");
    char small[4] = "abc";
    EXPECT_EQ(midi::SendString("status midi mode", small, sizeof small, nullptr),
              midi::MCIERR_PARAM_OVERFLOW);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(midi::SendString("status other mode", reply, sizeof reply, nullptr),
              midi::MCIERR_INVALID_DEVICE_NAME);
    EXPECT_EQ(midi::SendString(OpenCommand("status.mid").c_str(), nullptr, 0, nullptr),
              midi::MCIERR_DUPLICATE_ALIAS);
    EXPECT_EQ(midi::SendString("close midi", nullptr, 0, nullptr), 0u);
    EXPECT_EQ(midi::SendString("status midi mode", reply, sizeof reply, nullptr),
              midi::MCIERR_INVALID_DEVICE_NAME);
    EXPECT_STREQ(reply, "stopped");
}

TEST_F(Music, APieceIsHeardInTheCapture) {
    ymSound::PlayMidi(soundtest::WriteProgramFile("heard.mid", HeldToTheEnd()).c_str(), 0);
    Play(40);
    // Silence for the quarter note of rest (the first pass starts with the
    // first output), then the strings on both sides.
    for (int channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        const std::vector<std::int16_t> side = Channel(channel);
        const std::vector<std::size_t> onsets = Onsets(side, 1);
        ASSERT_FALSE(onsets.empty());
        EXPECT_NEAR(static_cast<double>(onsets[0]), kRate / 2.0, 100.0);
        EXPECT_GT(Rms(side, kRate / 2 + 4410, 4410), 300.0);
    }
}

// Two runs of the same program from the same start: the same samples.
TEST_F(Music, RenderingIsDeterministic) {
    const std::string name = soundtest::WriteProgramFile("same.mid", Blip(192));
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        const std::string out = test::TempDir() + "/run" + std::to_string(run) + ".pcm";
        const pid_t child = fork();
        if (child == 0) {
            ymSound::PlayMidi(name.c_str(), 1);
            Play(150);
            const std::vector<std::int16_t>& samples = Captured();
            std::ofstream(out, std::ios::binary)
                .write(reinterpret_cast<const char*>(samples.data()),
                       static_cast<std::streamsize>(samples.size() * 2));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream in(out, std::ios::binary);
        outputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(outputs[0].size(), 150u * kFramesPerRefresh * 4);
    EXPECT_TRUE(outputs[0] == outputs[1]);
}

// Each pass starts at most one refresh after the piece's end of track (and
// less than one 64-frame synthesiser block before it). The piece's length,
// 2 s and 13 ticks, is no whole number of refreshes, so the ends fall at
// many points of a refresh.
TEST_F(Music, ThePassesOfALoopFollowEachOtherWithinARefresh) {
    ymSound::PlayMidi(soundtest::WriteProgramFile("seamless.mid", Blip(397)).c_str(), 1);
    Play(1000);
    const std::vector<std::size_t> passes = Onsets(Channel(0), kRate / 10);
    ASSERT_GE(passes.size(), 8u);
    const long length = std::lround(397 * 500000.0 / 96 * kRate / 1e6);
    for (std::size_t i = 1; i < passes.size(); ++i) {
        SCOPED_TRACE(i);
        const long gap = static_cast<long>(passes[i] - passes[i - 1]) - length;
        EXPECT_GT(gap, -64);
        EXPECT_LT(gap, kFramesPerRefresh);
    }
}

// The strings let go at the end of the piece ring on into the next pass,
// which has a quarter note of rest at its start: no cut at the restart.
TEST_F(Music, ReleaseTailsRingOnAcrossTheRestart) {
    ymSound::PlayMidi(soundtest::WriteProgramFile("tails.mid", HeldToTheEnd()).c_str(), 1);
    Play(100);
    const std::size_t end = kRate;  // the first pass starts with the first output
    for (int channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        const std::vector<std::int16_t> side = Channel(channel);
        const double before = Rms(side, end - 441, 441);
        ASSERT_GT(before, 300.0);
        // Window by window over the next 200 ms the tail only fades.
        double last = before;
        for (std::size_t at = end + 64; at < end + kRate / 5; at += 441) {
            const double now = Rms(side, at, 441);
            EXPECT_GT(now, 0.6 * last) << "at " << at - end << " frames after the end";
            last = now;
        }
        EXPECT_GT(last, 0.2 * before);
    }
}

TEST_F(Music, WithoutASoundOutputTheCommandsFailSilentlyAndOneLineSaysWhy) {
    // The device is gone, as on a machine without a sound card.
    ymSound::Release();
    testing::internal::CaptureStderr();
    const std::string name = soundtest::WriteProgramFile("silent.mid", Blip(96));
    ymSound::PlayMidi(name.c_str(), 1);
    ymSound::PlayMidi(name.c_str(), 1);
    Play(40);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "music is off: there is no sound output\n");
    EXPECT_EQ(ymSound::MidiOpen, 1);
    EXPECT_EQ(Sent(), (Commands{OpenCommand(name), "seek midi to start", "play midi notify",
                                "stop midi", "close midi", OpenCommand(name), "seek midi to start",
                                "play midi notify"}));
}

// YM_SOUNDFONT names the font; one that can't be loaded turns the music off.
class MusicWithABadFont : public Music {
  protected:
    void SetUp() override {
        font_ = test::TempDir() + "/not-a-font.sf2";
        std::ofstream(font_) << "not a sound font";
        setenv("YM_SOUNDFONT", font_.c_str(), 1);
        Music::SetUp();
    }
    std::string font_;
};

TEST_F(MusicWithABadFont, TheMusicIsOffAndOneLineSaysWhy) {
    const std::string name = soundtest::WriteProgramFile("font.mid", Blip(96));
    testing::internal::CaptureStderr();
    ymSound::PlayMidi(name.c_str(), 1);
    ymSound::PlayMidi(name.c_str(), 1);
    Play(40);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "music is off: the sound font " + font_ + " can't be loaded\n");
    EXPECT_EQ(ymSound::MidiOpen, 1);
    EXPECT_EQ(Sent().size(), 8u);  // two plays and the close between them, nothing more
}

TEST_F(Music, AFileThatCanNotBePlayedSaysWhyAndLeavesTheStateAsSet) {
    const std::string name = soundtest::WriteProgramFile("text.mid", {'n', 'o', 't', ' ', 'm'});
    testing::internal::CaptureStderr();
    ymSound::PlayMidi(name.c_str(), 1);
    ymSound::PlayMidi("missing.mid", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "music: \"" + std::string(ymSystem::GetPath(0)) + name +
                  "\" can't be played: it is not a standard MIDI file\n"
                  "music: \"" +
                  std::string(ymSystem::GetPath(0)) + "missing.mid\" can't be played: it can't " +
                  "be read\n");
    EXPECT_EQ(ymSound::MidiOpen, 1);
    Play(10);
    EXPECT_EQ(Sent().size(), 8u);  // two plays and the close between them, nothing more
}

// A path that does not fit the command buffer is never cut into another one.
TEST_F(Music, ANameTooLongForTheCommandIsNotSent) {
    const std::string name(250, 'a');
    testing::internal::CaptureStderr();
    ymSound::PlayMidi(name.c_str(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "music: \"" + name + "\" can't be played: its path is too long\n");
    EXPECT_EQ(Sent(), (Commands{"seek midi to start", "play midi notify"}));
    EXPECT_EQ(ymSound::MidiOpen, 1);
}

TEST_F(Music, ReleasingTheProgramClosesTheMusic) {
    ymSound::PlayMidi(soundtest::WriteProgramFile("release.mid", Blip(384)).c_str(), 1);
    midi::ClearReceivedCommands();
    ymSystem::Release();
    EXPECT_EQ(Sent(), (Commands{"stop midi", "close midi"}));
    EXPECT_EQ(ymSound::MidiOpen, 0);
}

}  // namespace
