// Sound packs: the converter's members byte by byte and in directory order,
// loading a member by any spelling of its name, and every damaged pack
// refused with a message, no slot taken and nothing read past its end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_pack_format.h"
#include "lib/sound/sound_packs.h"
#include "pack_fixture.h"
#include "platform/audio/buffer_pool.h"
#include "platform/bytes.h"
#include "support/headless_app.h"

namespace {

using soundtest::Constant;
using soundtest::ErrorLine;
using soundtest::MakeProgramDirectory;
using soundtest::MakeWave;
using soundtest::PackMember;
using soundtest::PackTest;
using soundtest::Pattern;
using soundtest::PcmRecord;
using soundtest::RawPackMember;
using soundtest::ReadProgramFile;
using soundtest::SampleBytes;
using soundtest::WaveLayout;
using soundtest::WriteFileAt;
using soundtest::WriteProgramFile;

// The samples a voice's buffer holds, as the mixer reads them.
std::vector<std::uint8_t> VoiceBytes(int slot, int voice = 0) {
    const platform::audio::SoundBuffer* b = ymSound::SoundObjects[slot].Voices[voice].Buffer;
    if (b == nullptr) return {};
    return std::vector<std::uint8_t>(b->data, b->data + b->bytes);
}

std::string LastBox() {
    const auto& boxes = test::MessageBoxes();
    return boxes.empty() ? std::string() : boxes.back();
}

class Packs : public PackTest {};

TEST_F(Packs, ConverterWritesEachFileAsOneMemberInNameOrder) {
    const std::string dir = MakeProgramDirectory("wavs");
    const std::vector<std::int16_t> a = Pattern(300, 1, 1);
    const std::vector<std::int16_t> b = Pattern(200, 2, 2);
    WriteFileAt(dir + "/B.WAV", MakeWave({2, 22050, 16}, b));
    WriteFileAt(dir + "/a.wav", MakeWave({1, 44100, 16}, a));
    WriteFileAt(dir + "/notes.txt", {1, 2, 3});
    const std::string pack = dir + "/sounds.pak";
    EXPECT_EQ(ymSound::Convert(pack.c_str(), dir.c_str(), 1), 1);
    // Byte order of the names puts "B.WAV" before "a.wav"; each is stored
    // by its upper-cased base name, without the directory.
    std::vector<std::uint8_t> expected = PackMember("B.WAV", {2, 22050, 16}, b);
    const std::vector<std::uint8_t> second = PackMember("A.WAV", {1, 44100, 16}, a);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(ReadProgramFile(pack), expected);

    // Converting again without deleting appends the members a second time.
    EXPECT_EQ(ymSound::Convert(pack.c_str(), dir.c_str(), 0), 1);
    expected.insert(expected.end(), expected.begin(), expected.end());
    EXPECT_EQ(ReadProgramFile(pack), expected);
    // And deleting first starts it anew.
    EXPECT_EQ(ymSound::Convert(pack.c_str(), dir.c_str(), 1), 1);
    EXPECT_EQ(ReadProgramFile(pack).size(), expected.size() / 2);
}

TEST_F(Packs, MembersLoadByAnySpellingAndPlayTheirSamples) {
    const std::string dir = MakeProgramDirectory("se");
    WriteFileAt(dir + "/a.wav", MakeWave({}, Pattern(500, 1, 3)));
    WriteFileAt(dir + "/b.wav", MakeWave({}, Pattern(700, 1, 4)));
    const std::string pack = dir + ".pak";
    ymSound::Convert(pack.c_str(), dir.c_str(), 1);
    ymSound::SetPack(pack.c_str());

    // b.wav is found after stepping over A.WAV.
    const int b = ymSound::LoadPack("b.wav", 2);
    ASSERT_EQ(b, 0);
    const ymSound::SoundObject& object = ymSound::SoundObjects[b];
    EXPECT_EQ(object.FromPack, 1);
    EXPECT_EQ(object.MixCount, 2);
    EXPECT_EQ(object.EchoState, 0);
    EXPECT_EQ(object.Stream.DataSize, 0u);
    EXPECT_STREQ(object.Name, "b.wav");
    EXPECT_EQ(object.BaseFrequency, 44100u);
    EXPECT_EQ(VoiceBytes(b, 1), SampleBytes({}, Pattern(700, 1, 4)));

    ClearCapture();
    ymSound::Play(b, 0);
    Advance(3);
    const std::vector<std::int16_t> left = Channel(0);
    const std::vector<std::int16_t> source = Pattern(700, 1, 4);
    ASSERT_GE(left.size(), source.size());
    EXPECT_EQ(std::vector<std::int16_t>(left.begin(), left.begin() + 700), source);
    EXPECT_EQ(left[700], 0);

    EXPECT_EQ(ymSound::LoadPack("A.Wav", -1), 1);
    EXPECT_EQ(VoiceBytes(1), SampleBytes({}, Pattern(500, 1, 3)));
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST_F(Packs, LoadsAreRefusedWithTheirMessages) {
    const std::string pack = WriteProgramFile("one.pak", PackMember("A.WAV", {}, Pattern(50)));
    const std::string empty = WriteProgramFile("empty.pak", {});
    const std::string longName(31, 'x');
    struct Case {
        const char* pack;  // nullptr: no SetPack
        std::string member;
        int mix;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "a.wav", 1, "ymSound::LoadPack : パックファイル名が指定されていません"},
        {"missing.pak", "a.wav", 1, "ymSound::LoadPack : パックファイル名が指定されていません"},
        {pack.c_str(), "b.wav", 1, "ymSound::LoadPack : WAVEファイルを読み込めません"},
        {pack.c_str(), std::string(200, 'a'), 1,
         "ymSound::LoadPack : WAVEファイルを読み込めません"},
        {empty.c_str(), "a.wav", 1, "ymSound::LoadPack : WAVEファイルを読み込めません"},
        {pack.c_str(), "a.wav", 11, "ymSound::LoadPack : ミックス数が多過ぎます"},
        {pack.c_str(), "a.wav", -11, "ymSound::LoadPack : ミックス数が多過ぎます"},
        {pack.c_str(), "a.wav", 0, "ymSound::LoadPack : ミックス数が多過ぎます"},
    };
    for (const Case& c : cases) {
        if (c.pack != nullptr) ymSound::SetPack(c.pack);
        const std::size_t boxes = test::MessageBoxes().size();
        EXPECT_EQ(ymSound::LoadPack(c.member.c_str(), c.mix), -1) << c.member;
        ASSERT_EQ(test::MessageBoxes().size(), boxes + 1) << c.member;
        EXPECT_EQ(LastBox(), ErrorLine(c.message)) << c.member;
        EXPECT_EQ(ymSound::SoundObjects[0].Used, 0) << c.member;
    }

    // A member name of 31 bytes loads, is reported and leaves its slot free.
    const std::string longPack =
        WriteProgramFile("long.pak", PackMember(std::string(31, 'X'), {}, Pattern(50)));
    ymSound::SetPack(longPack.c_str());
    EXPECT_EQ(ymSound::LoadPack(longName.c_str(), 1), -1);
    EXPECT_EQ(LastBox(), ErrorLine("ymSound::LoadPack : ファイル名が長すぎます"));
    EXPECT_EQ(ymSound::SoundObjects[0].Used, 0);
    EXPECT_EQ(ymSound::SoundObjects[0].Voices[0].Buffer, nullptr);

    // The seventy-first object.
    ymSound::SetPack(pack.c_str());
    for (int i = 0; i < ymSound::kSoundObjectCount; ++i)
        ASSERT_EQ(ymSound::LoadPack("a.wav", 1), i);
    EXPECT_EQ(ymSound::LoadPack("a.wav", 1), -1);
    EXPECT_EQ(LastBox(), ErrorLine("ymSound::LoadPack : オブジェクト数が多過ぎます"));
}

// Packs cut or forged in every way the walk must refuse: each gives "WAVE
// file can't be read" and takes no slot. The reader sees the same bytes in
// memory, exactly as long as the file, so a read past them is caught by the
// sanitizer build.
TEST_F(Packs, DamagedPacksAreRefusedWithoutReadingPastTheirEnd) {
    const std::vector<std::uint8_t> first = PackMember("A.WAV", {}, Pattern(40, 1, 5));
    const std::vector<std::uint8_t> wanted = PackMember("B.WAV", {}, Pattern(30, 1, 6));
    std::vector<std::uint8_t> good = first;
    good.insert(good.end(), wanted.begin(), wanted.end());

    std::vector<std::vector<std::uint8_t>> bad;
    // Every cut of the two-member pack short of its full length.
    for (std::size_t cut = 1; cut < good.size(); ++cut) {
        bad.emplace_back(good.begin(), good.begin() + static_cast<long>(cut));
    }
    // A name without its 0 byte within 128 bytes, before the wanted member.
    std::vector<std::uint8_t> noZero;
    platform::AppendLe32(noZero, 4);
    noZero.insert(noZero.end(), 300, 'N');
    noZero.insert(noZero.end(), wanted.begin(), wanted.end());
    bad.push_back(noZero);
    // A Size that runs past the end of the file (the walk would step into
    // the next member's middle), and one so large it wraps.
    for (std::uint32_t size : {100000u, 0xFFFFFFF0u}) {
        std::vector<std::uint8_t> forged = good;
        forged[0] = static_cast<std::uint8_t>(size);
        forged[1] = static_cast<std::uint8_t>(size >> 8);
        forged[2] = static_cast<std::uint8_t>(size >> 16);
        forged[3] = static_cast<std::uint8_t>(size >> 24);
        bad.push_back(forged);
    }
    // A HeadSize past the end, one below the 18-byte record, and a skipped
    // member whose record is 20 bytes (the walk steps 18, so it refuses).
    for (std::uint32_t head : {0x7FFFFFFFu, 16u, 20u}) {
        std::vector<std::uint8_t> forged;
        std::vector<std::uint8_t> record = PcmRecord({});
        record.resize(head <= 20 ? head : 18);
        forged = RawPackMember("A.WAV", record, std::vector<std::uint8_t>(8, 1));
        if (head > 20) {
            forged[10] = 0xFF, forged[11] = 0xFF, forged[12] = 0xFF, forged[13] = 0x7F;
        }
        forged.insert(forged.end(), wanted.begin(), wanted.end());
        bad.push_back(forged);
    }

    for (std::size_t i = 0; i < bad.size(); ++i) {
        ymSound::SetPack(WriteProgramFile("bad.pak", bad[i]).c_str());
        const std::size_t boxes = test::MessageBoxes().size();
        EXPECT_EQ(ymSound::LoadPack("b.wav", 1), -1) << "pack " << i;
        ASSERT_EQ(test::MessageBoxes().size(), boxes + 1) << "pack " << i;
        EXPECT_EQ(LastBox(), ErrorLine("ymSound::LoadPack : WAVEファイルを読み込めません"))
            << "pack " << i;
        EXPECT_EQ(ymSound::SoundObjects[0].Used, 0) << "pack " << i;

        std::vector<std::uint8_t> exact(bad[i]);
        ymSound::SoundPackInput input = platform::SourceFromBytes(exact.data(), exact.size());
        ymSound::SoundPackMember member;
        const char* problem = nullptr;
        EXPECT_NE(ymSound::FindSoundMember(input, "B.WAV", &member, &problem),
                  ymSound::SoundPackStep::Member)
            << "pack " << i;
    }
    // The whole pack reads, in memory as from the file.
    ymSound::SoundPackInput input = platform::SourceFromBytes(good.data(), good.size());
    ymSound::SoundPackMember member;
    ASSERT_EQ(ymSound::FindSoundMember(input, "B.WAV", &member, nullptr),
              ymSound::SoundPackStep::Member);
    EXPECT_EQ(member.offset, first.size());
    EXPECT_EQ(member.size, 60u);
    EXPECT_EQ(member.headSize, 18u);
    ymSound::SetPack(WriteProgramFile("good.pak", good).c_str());
    EXPECT_EQ(ymSound::LoadPack("b.wav", 1), 0);
}

// A record other than PCM's can be loaded when it is the member asked for,
// but the converter never writes one, nor a file ReadWave can't read.
TEST_F(Packs, ConverterLeavesOutWhatThePackCannotHold) {
    const std::string dir = MakeProgramDirectory("mixed");
    std::vector<std::uint8_t> adpcm;
    soundtest::PutId(adpcm, "RIFF");
    platform::AppendLe32(adpcm, 4 + 8 + 20 + 8 + 4);
    soundtest::PutId(adpcm, "WAVE");
    soundtest::PutId(adpcm, "fmt ");
    platform::AppendLe32(adpcm, 20);
    for (std::uint32_t v : {0x11u, 1u}) platform::AppendLe16(adpcm, v);
    platform::AppendLe32(adpcm, 22050);
    platform::AppendLe32(adpcm, 11100);
    for (std::uint32_t v : {256u, 4u, 2u, 505u}) platform::AppendLe16(adpcm, v);
    soundtest::PutId(adpcm, "data");
    platform::AppendLe32(adpcm, 4);
    platform::AppendLe32(adpcm, 0);
    WriteFileAt(dir + "/1adpcm.wav", adpcm);
    WriteFileAt(dir + "/2broken.wav", {'R', 'I', 'F', 'F', 0, 0});
    WriteFileAt(dir + "/3good.wav", MakeWave({}, Pattern(20)));
    WriteFileAt(dir + "/" + std::string(130, 'L') + ".wav", MakeWave({}, Pattern(20)));
    EXPECT_EQ(ymSound::AppendPack((dir + ".pak").c_str(), (dir + "/1adpcm.wav").c_str()), 0);
    EXPECT_EQ(ymSound::AppendPack((dir + ".pak").c_str(), (dir + "/3good.wav").c_str()), 1);
    ymSound::Convert((dir + ".pak").c_str(), dir.c_str(), 1);
    EXPECT_EQ(ReadProgramFile(dir + ".pak"), PackMember("3GOOD.WAV", {}, Pattern(20)));
    // Directly appended names are upper-cased too, so loads find them.
    ymSound::AppendPack((dir + ".pak").c_str(), (dir + "/3good.wav").c_str());
    ymSound::SetPack((dir + ".pak").c_str());
    EXPECT_EQ(ymSound::LoadPack("3Good.wav", 1), 0);
    // An empty or missing directory leaves the pack as it was.
    const std::vector<std::uint8_t> before = ReadProgramFile(dir + ".pak");
    EXPECT_EQ(ymSound::Convert((dir + ".pak").c_str(), "no-such-directory", 0), 1);
    EXPECT_EQ(ReadProgramFile(dir + ".pak"), before);
    EXPECT_TRUE(test::MessageBoxes().empty());
}

TEST_F(Packs, RestoreReloadsPackObjectsFromTheCurrentPack) {
    const std::string pack = WriteProgramFile("r.pak", PackMember("R.WAV", {}, Pattern(90)));
    ymSound::SetPack(pack.c_str());
    const int slot = ymSound::LoadPack("r.wav", 3);
    ASSERT_EQ(slot, 0);
    ymSound::SetVolume(slot, -12, 1);
    ymSound::SetPan(slot, 30, 2);
    ymSound::Restore();
    const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
    EXPECT_EQ(object.Used, 1);
    EXPECT_EQ(object.FromPack, 1);
    EXPECT_EQ(object.MixCount, 3);
    EXPECT_EQ(object.Voices[1].Volume, -1200);
    EXPECT_EQ(object.Voices[2].Pan, 3000);
    EXPECT_EQ(VoiceBytes(slot, 2), SampleBytes({}, Pattern(90)));
    EXPECT_EQ(object.Voices[1].Buffer->volume, -1200);
}

}  // namespace
