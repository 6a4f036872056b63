// Streaming playback heard through the headless capture: a long pack member
// through its four-second ring, sample for sample, looping without a gap,
// ending through silence, paused and resumed, and a pack that disappears
// while it plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/streaming.h"
#include "pack_fixture.h"
#include "platform/audio/buffer_pool.h"
#include "platform/audio/sound_service.h"
#include "support/headless_app.h"

namespace {

namespace audio = platform::audio;
using soundtest::ErrorLine;
using soundtest::PackMember;
using soundtest::PackTest;
using soundtest::Pattern;
using soundtest::ProgramDirectory;
using soundtest::WaveLayout;
using soundtest::WriteProgramFile;

constexpr int kRate = 44100;  // the output's rate: one output frame per source frame

using Samples = std::vector<std::int16_t>;

Samples Slice(const Samples& v, std::size_t from, std::size_t to) {
    return Samples(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(to));
}

bool Playing(int slot) {
    std::uint32_t status = 0;
    audio::GetStatus(ymSound::SoundObjects[slot].Voices[0].Buffer, &status);
    return (status & audio::DSBSTATUS_PLAYING) != 0;
}

class Stream : public PackTest {
  protected:
    // A pack holding `source` (frames × channels samples) as the member
    // LONG.WAV, made current; returns the pack's name.
    std::string UsePack(const Samples& source, const WaveLayout& layout = {}) {
        const std::string pack =
            WriteProgramFile("stream.pak", PackMember("LONG.WAV", layout, source));
        ymSound::SetPack(pack.c_str());
        return pack;
    }
    // UsePack, then LoadStream of its member into slot 0.
    int LoadLong(const Samples& source, const WaveLayout& layout = {}, int loopOffset = 0) {
        UsePack(source, layout);
        const int slot = ymSound::LoadStream("long.wav", loopOffset);
        EXPECT_EQ(slot, 0);
        return slot;
    }
    // Plays from the start and runs `frames` frames, the capture holding
    // exactly what was heard since the play.
    static void PlayFor(int slot, bool loop, int frames) {
        ClearCapture();
        if (loop) {
            ymSound::PlayLoop(slot, 0);
        } else {
            ymSound::Play(slot, 0);
        }
        StreamFrames(frames);
    }
};

TEST_F(Stream, FiveSecondsStreamAndLessLoadsWhole) {
    struct Case {
        WaveLayout layout;
        int frames;
        bool streams;
        std::uint32_t bufferSize;
    };
    const Case cases[] = {
        {{1, 22050, 16}, 22050 * 49 / 10, false, 0},
        {{1, 22050, 16}, 22050 * 5, true, 176400},
        {{2, 44100, 16}, 44100 * 5, true, 705600},
        {{1, 11025, 8}, 11025 * 6, true, 44100},
    };
    for (const Case& c : cases) {
        UsePack(Pattern(c.frames, c.layout.channels), c.layout);
        const int slot = ymSound::LoadStream("long.wav", 0);
        ASSERT_EQ(slot, 0) << c.frames;
        const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
        EXPECT_EQ(object.MixCount, 1);
        EXPECT_EQ(object.EchoState, -1);
        EXPECT_EQ(object.FromPack, 1);
        EXPECT_STREQ(object.Name, "long.wav");
        EXPECT_EQ(object.BaseFrequency, c.layout.rate);
        const std::uint32_t dataBytes =
            static_cast<std::uint32_t>(c.frames) * c.layout.channels * (c.layout.bits / 8);
        EXPECT_EQ(object.Stream.DataSize, c.streams ? dataBytes : 0u) << c.frames;
        // A stream's one buffer is four seconds; a whole object's holds it all.
        EXPECT_EQ(object.Voices[0].Buffer->bytes, c.streams ? c.bufferSize : dataBytes);
        if (c.streams) {
            EXPECT_EQ(object.Stream.BufferSize, c.bufferSize);
            EXPECT_EQ(object.Stream.HalfSize, c.bufferSize / 2);
            EXPECT_EQ(object.Stream.ReadBytes, c.bufferSize / 2);
            EXPECT_EQ(object.Stream.NextWrite, c.bufferSize / 2);
            EXPECT_EQ(object.Stream.WrapMark, 0xFFFFFFFFu);
            EXPECT_EQ(std::string(object.Stream.PackPath),
                      ProgramDirectory() + "s" + std::to_string(getpid()) + "_stream.pak");
        }
        ymSound::ReleaseObject(slot);
    }
    EXPECT_TRUE(test::MessageBoxes().empty());
}

// An eleven-second member is read as 2, 2, 2, 2, then its last three
// seconds as 1.5 and 1.5, and a chunk of silence goes behind it; a one-shot
// play is heard whole, then silence, and the stream stops and rewinds as the
// cursor enters the silence.
TEST_F(Stream, PlayReadsTheLastStretchInHalvesAndStopsAfterTheData) {
    const int frames = 11 * kRate;
    const Samples source = Pattern(frames);
    const int slot = LoadLong(source);
    ASSERT_EQ(slot, 0);
    const ymSound::StreamState& s = ymSound::SoundObjects[slot].Stream;

    ClearCapture();
    ymSound::Play(slot, 0);
    std::vector<std::uint32_t> chunks = {s.NextWrite - s.LastChunk};
    int stoppedAfter = 0;
    for (int frame = 1; frame <= 12 * 60 && stoppedAfter == 0; ++frame) {
        const std::uint32_t nextWrite = s.NextWrite;
        StreamFrames(1);
        if (s.NextWrite != nextWrite) {
            chunks.push_back((s.NextWrite + s.BufferSize - nextWrite) % s.BufferSize);
        }
        if (!Playing(slot)) stoppedAfter = frame;
    }
    const std::uint32_t second = 2 * kRate;
    EXPECT_EQ(chunks, (std::vector<std::uint32_t>{2 * second, 2 * second, 2 * second, 2 * second,
                                                  3 * second / 2, 3 * second / 2, 2 * second}));
    // Stopped in the frame whose cursor entered the silence, and rewound.
    EXPECT_GE(stoppedAfter, 11 * 60);
    EXPECT_LE(stoppedAfter, 11 * 60 + 1);
    EXPECT_EQ(ymSound::GetPosition(slot), 0u);
    const Samples heard = Channel(0);
    ASSERT_GE(heard.size(), static_cast<std::size_t>(frames));
    EXPECT_EQ(Slice(heard, 0, frames), source);
    EXPECT_EQ(Slice(heard, frames, heard.size()), Samples(heard.size() - frames, 0));
    // Stopped, it is left alone.
    const std::uint32_t readBytes = s.ReadBytes, next = s.NextWrite;
    StreamFrames(200);
    EXPECT_EQ(s.ReadBytes, readBytes);
    EXPECT_EQ(s.NextWrite, next);
    EXPECT_FALSE(Playing(slot));
}

// Stereo, so a loop point off a sample frame would swap the channels.
TEST_F(Stream, PlayLoopRepeatsFromTheLoopOffsetWithoutAGap) {
    struct Case {
        int loopOffset;      // bytes
        std::size_t loopAt;  // the frame the repeats start at
    };
    const int frames = 5 * kRate + 1234;
    const Samples source = Pattern(frames, 2);
    for (const Case c :
         {Case{0, 0}, Case{4 * kRate, static_cast<std::size_t>(kRate)},
          // Off a frame: rounded down to it.
          Case{4 * kRate + 3, static_cast<std::size_t>(kRate)},
          Case{4 * (frames - 3 * kRate) + 2, static_cast<std::size_t>(frames - 3 * kRate)}}) {
        const int slot = LoadLong(source, {2, 44100, 16}, c.loopOffset);
        ASSERT_EQ(slot, 0);
        PlayFor(slot, true, 16 * 60);
        Samples expected;
        while (expected.size() < Captured().size()) {
            const std::size_t from = expected.empty() ? 0 : c.loopAt * 2;
            expected.insert(expected.end(), source.begin() + static_cast<long>(from), source.end());
        }
        expected.resize(Captured().size());
        ASSERT_GT(Captured().size(), 2 * source.size() + c.loopAt);
        for (std::size_t i = 0; i < Captured().size(); ++i) {
            ASSERT_EQ(Captured()[i], expected[i])
                << "loop offset " << c.loopOffset << " sample " << i;
        }
        EXPECT_TRUE(Playing(slot));
        ymSound::ReleaseObject(slot);
    }
}

// Mended: a loop offset past the data would read past the member; it is
// kept to the data's last frame, and a one-shot stream with it still ends.
TEST_F(Stream, LoopOffsetPastTheDataStaysInsideIt) {
    const int frames = 6 * kRate;
    UsePack(Pattern(frames), {});
    for (const int offset : {2 * frames, 2 * frames - 1, -5}) {
        const int slot = ymSound::LoadStream("long.wav", offset);
        ASSERT_EQ(slot, 0);
        const ymSound::StreamState& s = ymSound::SoundObjects[slot].Stream;
        EXPECT_EQ(s.LoopPos - s.DataPos, offset < 0 ? 0u : 2u * (frames - 1)) << offset;
        PlayFor(slot, false, 8 * 60);
        EXPECT_FALSE(Playing(slot)) << offset;
        EXPECT_EQ(Slice(Channel(0), 0, frames), Pattern(frames)) << offset;
        ymSound::ReleaseObject(slot);
    }
}

// Mended: with an odd number of frames left, half of the last stretch falls
// inside a frame; rounded to the frame, every chunk starts and ends on one.
// And a stray byte after the last whole frame is left out, or it would go
// into the ring before the loop's data and turn every 16-bit sample after it
// into noise.
TEST_F(Stream, ChunksKeepToTheSampleFrames) {
    const int frames = 7 * kRate + 1;  // 3 s and one frame left after 2, 2
    const Samples source = Pattern(frames);
    std::vector<std::uint8_t> member = PackMember("LONG.WAV", {}, source);
    member.push_back(0x5A);
    member[0] += 1;  // Size counts the stray byte
    ymSound::SetPack(WriteProgramFile("stray.pak", member).c_str());
    const int slot = ymSound::LoadStream("long.wav", 0);
    ASSERT_EQ(slot, 0);
    const ymSound::StreamState& s = ymSound::SoundObjects[slot].Stream;
    ClearCapture();
    ymSound::PlayLoop(slot, 0);
    for (int frame = 0; frame < 16 * 60; ++frame) {
        StreamFrames(1);
        ASSERT_EQ(s.NextWrite % 2, 0u) << "frame " << frame;
    }
    Samples expected;
    while (expected.size() < Channel(0).size()) {
        expected.insert(expected.end(), source.begin(), source.end());
    }
    expected.resize(Channel(0).size());
    EXPECT_EQ(Channel(0), expected);
}

// Mended: the silence behind an 8-bit stream is 0x80, the middle of its
// range; zero bytes would end it on a full-scale step.
TEST_F(Stream, EightBitStreamsEndInTheirOwnSilence) {
    // Ending inside a frame of the game, so the silence is heard before the
    // next Streaming call stops the stream.
    const int frames = 5 * 11025 + 1000;
    const int slot = LoadLong(Pattern(frames), {1, 11025, 8}, 0);
    ASSERT_EQ(slot, 0);
    PlayFor(slot, false, 5 * 60 + 30);
    EXPECT_FALSE(Playing(slot));
    const Samples heard = Channel(0);
    // 11025 Hz reaches the 44100 Hz output four frames to one.
    const std::size_t end = static_cast<std::size_t>(frames) * 4;
    ASSERT_GT(heard.size(), end + 8);
    EXPECT_NE(Slice(heard, 0, end), Samples(end, 0));
    EXPECT_EQ(Slice(heard, end + 4, heard.size()), Samples(heard.size() - end - 4, 0));
}

// A paused stream is not refilled. Resumed, one started with PlayLoop streams
// on; one started with Play plays to the end of its four-second buffer and
// stops there.
TEST_F(Stream, PauseAndResumeForBothKindsOfPlay) {
    const int frames = 12 * kRate;
    const Samples source = Pattern(frames);
    const int slot = LoadLong(source);
    ASSERT_EQ(slot, 0);
    const ymSound::StreamState& s = ymSound::SoundObjects[slot].Stream;
    for (const bool loop : {true, false}) {
        PlayFor(slot, loop, 150);  // 2.5 s
        ymSound::Pause(slot, 0);
        EXPECT_FALSE(Playing(slot));
        const std::uint32_t readBytes = s.ReadBytes, at = ymSound::GetPosition(slot);
        const std::size_t heardBefore = Channel(0).size();
        StreamFrames(300);
        EXPECT_EQ(s.ReadBytes, readBytes);
        EXPECT_EQ(ymSound::GetPosition(slot), at);
        ymSound::Pause(slot, 0);
        EXPECT_TRUE(Playing(slot));
        StreamFrames(9 * 60);
        // What is heard: 2.5 s, the pause's silence, then on from 2.5 s.
        const Samples heard = Channel(0);
        const std::size_t paused = heardBefore + 300 * 735;
        EXPECT_EQ(Slice(heard, 0, heardBefore), Slice(source, 0, heardBefore));
        EXPECT_EQ(Slice(heard, heardBefore, paused), Samples(paused - heardBefore, 0));
        const std::size_t onTo = loop ? heard.size() - paused : 4 * kRate - heardBefore;
        EXPECT_EQ(Slice(heard, paused, paused + onTo),
                  Slice(source, heardBefore, heardBefore + onTo))
            << (loop ? "PlayLoop" : "Play");
        if (!loop) {
            EXPECT_FALSE(Playing(slot));
            EXPECT_EQ(Slice(heard, paused + onTo, heard.size()),
                      Samples(heard.size() - paused - onTo, 0));
        }
    }
}

// A pack deleted or cut short while its stream plays: the refill reports,
// that stream stops (it would otherwise play its stale ring again and again
// and report every frame), and the streams after it are served from the
// next frame on.
TEST_F(Stream, PackLostWhilePlayingStopsThatStreamWithAReport) {
    const Samples source = Pattern(9 * kRate);
    const std::string pack = UsePack(source);
    const int lost = ymSound::LoadStream("long.wav", 0);
    const std::string other =
        WriteProgramFile("other.pak", PackMember("LONG.WAV", {}, Pattern(9 * kRate, 1, 7)));
    ymSound::SetPack(other.c_str());
    const int kept = ymSound::LoadStream("long.wav", 0);
    ASSERT_EQ(lost, 0);
    ASSERT_EQ(kept, 1);
    struct Case {
        bool remove;  // else cut to about a second of data
        const char* message;
    };
    for (const Case c : {Case{true, "ymSound::Streaming : パックファイル名が指定されていません"},
                         Case{false, "ymSound::Streaming : ストリーミング再生できません"}}) {
        const std::vector<std::uint8_t> bytes = soundtest::ReadProgramFile(pack);
        ymSound::PlayLoop(lost, 0);
        ymSound::PlayLoop(kept, 0);
        StreamFrames(30);
        if (c.remove) {
            std::remove((ProgramDirectory() + pack).c_str());
        } else {
            std::filesystem::resize_file(ProgramDirectory() + pack, bytes.size() / 9);
        }
        const std::size_t boxes = test::MessageBoxes().size();
        const ymSound::StreamState& k = ymSound::SoundObjects[kept].Stream;
        const std::uint32_t keptReads = k.ReadBytes;
        StreamFrames(3 * 60);
        ASSERT_EQ(test::MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(test::MessageBoxes().back(), ErrorLine(c.message));
        EXPECT_FALSE(Playing(lost));
        EXPECT_TRUE(Playing(kept));
        EXPECT_GT(k.ReadBytes, keptReads);
        // Played again, the stream can't start: reported, and silent.
        ClearCapture();
        ymSound::Stop(kept, -1);
        ymSound::Play(lost, 0);
        EXPECT_FALSE(Playing(lost));
        EXPECT_EQ(test::MessageBoxes().size(), boxes + 2);
        EXPECT_EQ(test::MessageBoxes().back(),
                  ErrorLine(c.remove ? "ymSound::ResetStream : パックファイル名が指定されていません"
                                     : "ymSound::ResetStream : ストリーミング再生できません"));
        StreamFrames(10);
        EXPECT_EQ(Channel(0), Samples(Channel(0).size(), 0));
        soundtest::WriteFileAt(pack, bytes);
    }
}

TEST_F(Stream, LoadsAreRefusedWithTheirMessagesAndLeaveTheSlotFree) {
    const std::string longName(31, 'q');
    const std::string pack =
        WriteProgramFile("named.pak", PackMember(std::string(31, 'Q'), {}, Pattern(6 * kRate)));
    struct Case {
        const char* pack;
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"", "long.wav", "ymSound::LoadStream : パックファイル名が指定されていません"},
        {pack.c_str(), "short.wav", "ymSound::LoadStream : WAVEファイルを読み込めません"},
        {pack.c_str(), longName.c_str(), "ymSound::LoadStream : ファイル名が長すぎます"},
    };
    for (const Case& c : cases) {
        ymSound::SetPack(c.pack);
        EXPECT_EQ(ymSound::LoadStream(c.name, 0), -1) << c.message;
        EXPECT_EQ(test::MessageBoxes().back(), ErrorLine(c.message));
        EXPECT_EQ(ymSound::SoundObjects[0].Used, 0) << c.message;
        EXPECT_EQ(ymSound::SoundObjects[0].Stream.DataSize, 0u) << c.message;
        EXPECT_EQ(ymSound::Streaming(), 1);
    }
    // A byte rate that doesn't match the frames would size the ring wrongly.
    std::vector<std::uint8_t> record = soundtest::PcmRecord({});
    record[8] = 0x11;  // average bytes per second 88209 instead of 88200
    ymSound::SetPack(
        WriteProgramFile("odd.pak", soundtest::RawPackMember(
                                        "ODD.WAV", record, std::vector<std::uint8_t>(88209 * 6, 0)))
            .c_str());
    EXPECT_EQ(ymSound::LoadStream("odd.wav", 0), -1);
    EXPECT_EQ(test::MessageBoxes().back(),
              ErrorLine("ymSound::LoadStream : サウンドバッファが生成できません"));
    // Every slot used.
    UsePack(Pattern(5 * kRate));
    for (int i = 0; i < ymSound::kSoundObjectCount; ++i)
        ASSERT_EQ(ymSound::LoadStream("long.wav", 0), i);
    EXPECT_EQ(ymSound::LoadStream("long.wav", 0), -1);
    EXPECT_EQ(test::MessageBoxes().back(),
              ErrorLine("ymSound::LoadStream : オブジェクト数が多過ぎます"));
}

// The rebuild loads a stream again from its own pack, with its loop offset
// and voice values, while pack objects still come from the current pack,
// which the stream's rebuild leaves as the program chose it.
TEST_F(Stream, RestoreRebuildsAStreamFromItsOwnPack) {
    const Samples source = Pattern(6 * kRate);
    const int stream = LoadLong(source, {}, 2 * kRate);
    ASSERT_EQ(stream, 0);
    ymSound::SetVolume(stream, -6, 0);
    const std::string other =
        WriteProgramFile("short.pak", PackMember("LONG.WAV", {}, Pattern(99)));
    ymSound::SetPack(other.c_str());
    const int object = ymSound::LoadPack("long.wav", 1);
    ASSERT_EQ(object, 1);
    const std::string chosen = ymSound::CurrentPackPath;

    ymSound::Restore();
    EXPECT_EQ(std::string(ymSound::CurrentPackPath), chosen);
    const ymSound::SoundObject& s = ymSound::SoundObjects[stream];
    EXPECT_EQ(s.Stream.DataSize, source.size() * 2);
    EXPECT_EQ(s.Stream.LoopPos - s.Stream.DataPos, static_cast<std::uint32_t>(2 * kRate));
    EXPECT_EQ(s.Voices[0].Volume, -600);
    EXPECT_EQ(ymSound::SoundObjects[object].Voices[0].Buffer->bytes, 99u * 2);
    ymSound::ResetVolume(stream, 0);
    PlayFor(stream, true, 8 * 60);
    Samples expected = source;
    expected.insert(expected.end(), source.begin() + kRate, source.end());
    EXPECT_EQ(Slice(Channel(0), 0, 8 * kRate), Slice(expected, 0, 8 * kRate));
    EXPECT_TRUE(test::MessageBoxes().empty());
}

}  // namespace
