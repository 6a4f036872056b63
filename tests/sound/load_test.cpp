// Loading WAVE files into sound objects: the table, mix counts, names, and
// every way a file can be refused, with its message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/wave_reader.h"
#include "platform/bytes.h"
#include "sound_fixture.h"
#include "support/headless_app.h"

namespace {

using platform::AppendLe16;
using platform::AppendLe32;
using soundtest::Constant;
using soundtest::ErrorLine;
using soundtest::MakeWave;
using soundtest::PutId;
using soundtest::SoundTest;
using soundtest::WriteProgramFile;

// Tone builds a file from MakeWave({}, Constant(100, 7)), writes it to the program directory as
// "tone.wav" and returns the name LoadObject takes, so each test gets a loadable file with one
// call.
class Load : public SoundTest {
  protected:
    static std::string Tone() {
        return WriteProgramFile("tone.wav", MakeWave({}, Constant(100, 7)));
    }
};

// The voice count is the size of the mix count, and echo is 0 only for positive counts above 1, so
// mix 1 and every negative count give -1; for example -3 gives 3 voices with echo -1.
TEST_F(Load, MixCountGivesVoicesAndEcho) {
    const std::string name = Tone();
    struct Case {
        int mix;
        int voices;
        int echo;
    };
    // No slot is released between cases, so the five loads fill slots 0 to 4 in turn.
    for (const Case c :
         {Case{1, 1, -1}, Case{3, 3, 0}, Case{-3, 3, -1}, Case{10, 10, 0}, Case{-10, 10, -1}}) {
        const int slot = ymSound::LoadObject(name.c_str(), c.mix);
        ASSERT_GE(slot, 0) << "mix " << c.mix;
        const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
        EXPECT_EQ(object.MixCount, c.voices) << "mix " << c.mix;
        EXPECT_EQ(object.EchoState, c.echo) << "mix " << c.mix;
        EXPECT_EQ(object.BaseFrequency, 44100u);
        // Only the first c.voices entries of the kMaxVoices voices get a buffer, and the rest stay
        // null.
        for (int v = 0; v < ymSound::kMaxVoices; ++v) {
            EXPECT_EQ(object.Voices[v].Buffer != nullptr, v < c.voices)
                << "mix " << c.mix << " voice " << v;
        }
        EXPECT_STREQ(object.Name, name.c_str());
    }
    // All five accepted loads ran without raising a message box.
    EXPECT_TRUE(test::MessageBoxes().empty());
    // 11, -11 and 0 are refused before any slot is taken.
    for (const int mix : {11, -11, 0}) EXPECT_EQ(ymSound::LoadObject(name.c_str(), mix), -1);
    // Each of the three refused counts raises exactly one box, and all three carry the same text.
    ASSERT_EQ(test::MessageBoxes().size(), 3u);
    for (const std::string& line : test::MessageBoxes()) {
        EXPECT_EQ(line, ErrorLine("ymSound::LoadObject : ミックス数が多過ぎます"));
    }
    // Slots 0 to 4 hold the five loads above, so 5 is the next free slot; if it is still unused,
    // the refused counts claimed nothing.
    EXPECT_EQ(ymSound::SoundObjects[5].Used, 0);
}

// Slots are handed out lowest-free-first: filling the table returns 0, 1, 2 and so on up to
// kSoundObjectCount - 1.
TEST_F(Load, TableHoldsSeventyObjectsAndReusesFreedSlots) {
    const std::string name = Tone();
    for (int slot = 0; slot < ymSound::kSoundObjectCount; ++slot) {
        ASSERT_EQ(ymSound::LoadObject(name.c_str(), 1), slot);
    }
    // With every slot taken, the next load returns -1 and raises one box.
    EXPECT_EQ(ymSound::LoadObject(name.c_str(), 1), -1);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0],
              ErrorLine("ymSound::LoadObject : オブジェクト数が多過ぎます"));
    // ReleaseObject returns the index it was given and clears Used, the first voice's buffer and
    // the name.
    EXPECT_EQ(ymSound::ReleaseObject(5), 5);
    EXPECT_EQ(ymSound::SoundObjects[5].Used, 0);
    EXPECT_EQ(ymSound::SoundObjects[5].Voices[0].Buffer, nullptr);
    EXPECT_EQ(ymSound::SoundObjects[5].Name[0], '\0');
    // Slot 5 is now the only free slot, so the next load takes it.
    EXPECT_EQ(ymSound::LoadObject(name.c_str(), 1), 5);
    EXPECT_EQ(ymSound::ReleaseObject(99), 99);  // outside the table: nothing happens
}

TEST_F(Load, NameOfThirtyBytesIsKeptAndLongerIsRefusedWithItsVoicesReleased) {
    const std::string base = Tone();  // "s<pid>_tone.wav"
    // The same file under longer names: "./" prefixes, and one more "/"
    // (the directory already ends in one) for an odd length.
    auto named = [&](std::size_t length) {
        std::string name = base;
        while (name.size() + 2 <= length) name = "./" + name;
        // At most one character is missing here, so a single leading "/" brings an odd target
        // length up exactly.
        if (name.size() < length) name = "/" + name;
        return name;
    };
    const std::string thirty = named(30), thirtyOne = named(31);
    ASSERT_EQ(thirty.size(), 30u);
    ASSERT_EQ(thirtyOne.size(), 31u);
    // A 30-byte name is kept whole, and slot 0 takes it with two voices.
    const int kept = ymSound::LoadObject(thirty.c_str(), 2);
    ASSERT_EQ(kept, 0);
    EXPECT_STREQ(ymSound::SoundObjects[0].Name, thirty.c_str());
    // A 31-byte name is refused after the load asked for three voices, and slot 1 must end with
    // none of them allocated.
    EXPECT_EQ(ymSound::LoadObject(thirtyOne.c_str(), 3), -1);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0],
              ErrorLine("ymSound::LoadObject : ファイル名またはリソース名が長すぎます"));
    const ymSound::SoundObject& refused = ymSound::SoundObjects[1];
    EXPECT_EQ(refused.Used, 0);
    for (const ymSound::Voice& voice : refused.Voices) EXPECT_EQ(voice.Buffer, nullptr);
    EXPECT_EQ(ymSound::LoadObject(base.c_str(), 1), 1);  // the slot is free again
}

// Hand-made files: each is refused with the one message, and nothing crashes;
// a line on standard error names the file and the reason.
TEST_F(Load, MalformedFilesAreRefusedAndNamedWithTheirReason) {
    using platform::LoadFailure;
    // header writes the 12-byte RIFF/WAVE preamble with whatever size field the case declares.
    auto header = [](std::uint32_t riffSize) {
        std::vector<std::uint8_t> out;
        PutId(out, "RIFF");
        AppendLe32(out, riffSize);
        PutId(out, "WAVE");
        return out;
    };
    // fmt writes a 44100 Hz, 16-bit format chunk with byte rate 44100 × blockAlign, then
    // zero-fills from byte 16 up to size, so a size of 20 adds four zero bytes after the 16-byte
    // core.
    auto fmt = [](std::vector<std::uint8_t>& out, std::uint32_t size, std::uint16_t tag,
                  std::uint16_t channels, std::uint16_t blockAlign) {
        PutId(out, "fmt ");
        AppendLe32(out, size);
        AppendLe16(out, tag);
        AppendLe16(out, channels);
        AppendLe32(out, 44100);
        AppendLe32(out, 44100u * blockAlign);
        AppendLe16(out, blockAlign);
        AppendLe16(out, 16);
        for (std::uint32_t i = 16; i < size; ++i) out.push_back(0);
    };
    // data declares one length but writes only present bytes, counting 0, 1, 2 and on, so a chunk
    // can claim more than the file holds.
    auto data = [](std::vector<std::uint8_t>& out, std::uint32_t declared, std::uint32_t present) {
        PutId(out, "data");
        AppendLe32(out, declared);
        for (std::uint32_t i = 0; i < present; ++i) out.push_back(static_cast<std::uint8_t>(i));
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        LoadFailure why;
    };
    std::vector<Case> cases;
    // Each case pairs its bytes with the LoadFailure that the standard-error line must name.
    cases.push_back({"empty file", {}, LoadFailure::kTruncated});
    cases.push_back({"cut inside the header", {'R', 'I', 'F', 'F', 4, 0}, LoadFailure::kTruncated});
    cases.push_back({"not RIFF",
                     {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
                     LoadFailure::kUnsupported});
    {
        std::vector<std::uint8_t> b = header(100);
        b[8] = 'A';  // form type AAVE
        fmt(b, 16, 1, 1, 2);
        data(b, 4, 4);
        cases.push_back({"not WAVE", b, LoadFailure::kUnsupported});
    }
    {
        std::vector<std::uint8_t> b = header(100);
        PutId(b, "fmt ");
        // The 14-byte fmt chunk is complete but under the 16-byte base record, which counts as
        // damage rather than truncation.
        AppendLe32(b, 14);
        for (int i = 0; i < 14; ++i) b.push_back(1);
        data(b, 4, 4);
        cases.push_back({"fmt shorter than 16", b, LoadFailure::kDamaged});
    }
    {
        std::vector<std::uint8_t> b = header(28);
        fmt(b, 16, 1, 1, 2);
        cases.push_back({"no data chunk", b, LoadFailure::kDamaged});
    }
    {
        // The RIFF size 100036 is 4 for "WAVE", plus 24 for the fmt chunk, plus 8 + 100000 for
        // data, so only the data chunk runs past the 300 bytes actually present.
        std::vector<std::uint8_t> b = header(100036);
        fmt(b, 16, 1, 1, 2);
        data(b, 100000, 300);
        cases.push_back({"data past the end of the file", b, LoadFailure::kTruncated});
    }
    {
        // A declared data size near the 32-bit limit with 16 bytes present must be reported as
        // truncated, like the smaller case above.
        std::vector<std::uint8_t> b = header(0xFFFFFFF0u);
        fmt(b, 16, 1, 1, 2);
        data(b, 0xFFFFFF00u, 16);
        cases.push_back({"huge data size", b, LoadFailure::kTruncated});
    }
    {
        // The fmt chunk declares 16 bytes, but the file ends after the tag and channel count, four
        // bytes in.
        std::vector<std::uint8_t> b = header(60);
        PutId(b, "fmt ");
        AppendLe32(b, 16);
        AppendLe16(b, 1);
        AppendLe16(b, 1);
        cases.push_back({"fmt cut short", b, LoadFailure::kTruncated});
    }
    {
        std::vector<std::uint8_t> b = header(60);
        PutId(b, "LIST");
        // The LIST size carries the reader far past the end of the file before it reaches fmt, so
        // the valid fmt and data after it are never seen.
        AppendLe32(b, 0x7FFFFFF0u);
        fmt(b, 16, 1, 1, 2);
        data(b, 4, 4);
        cases.push_back({"chunk size past the end before fmt", b, LoadFailure::kTruncated});
    }
    {
        std::vector<std::uint8_t> b = header(60);
        fmt(b, 16, 1, 0, 2);
        data(b, 4, 4);
        cases.push_back({"zero channels", b, LoadFailure::kDamaged});
    }
    {
        std::vector<std::uint8_t> b = header(60);
        fmt(b, 16, 1, 1, 0);
        data(b, 4, 4);
        cases.push_back({"zero block align", b, LoadFailure::kDamaged});
    }
    {
        std::vector<std::uint8_t> b = header(60);
        fmt(b, 20, 2, 1, 2);  // non-PCM, room for 2 extra bytes but a count of 255
        // Offset 12 + 8 + 16 is the first byte after the 16-byte fmt core, which holds the
        // little-endian extra-byte count; it is set to 255.
        b[12 + 8 + 16] = 0xFF;
        b[12 + 8 + 17] = 0x00;
        data(b, 4, 4);
        cases.push_back({"extra bytes larger than the fmt chunk", b, LoadFailure::kDamaged});
    }
    // The line, then the box: "messagebox: ..." follows on standard error.
    auto loadNamed = [](const std::string& name, const std::string& shown, LoadFailure why) {
        // Standard error is captured around this one load, so the checked line is its own, and
        // only the prefix is compared because the box text follows it.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ymSound::LoadObject(name.c_str(), 2), -1);
        const std::string said = testing::internal::GetCapturedStderr();
        // Program files are named by their full path in the program directory, while the
        // 300-character name is shown as given.
        const std::string line = "ymSound::LoadObject: cannot load " + shown + ": " +
                                 platform::LoadFailureText(why) + "\nmessagebox: ";
        EXPECT_EQ(said.substr(0, line.size()), line) << said;
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name =
            WriteProgramFile("bad" + std::to_string(index++) + ".wav", c.bytes);
        loadNamed(name, soundtest::ProgramDirectory() + name, c.why);
    }
    loadNamed("no_such_file.wav", soundtest::ProgramDirectory() + "no_such_file.wav",
              LoadFailure::kMissing);
    // A path that would not fit its 256-byte buffer is refused, not cut.
    loadNamed(std::string(300, 'a'), std::string(300, 'a'), LoadFailure::kPathTooLong);
    // Every case, plus the missing file and the long path, raises one box, all with the same text;
    // only standard error tells the reasons apart.
    ASSERT_EQ(test::MessageBoxes().size(), cases.size() + 2);
    for (const std::string& line : test::MessageBoxes()) {
        EXPECT_EQ(line, ErrorLine("ymSound::LoadObject : WAVEリソースが見つかりません"));
    }
    // No failed load leaves any slot marked as used.
    for (const ymSound::SoundObject& object : ymSound::SoundObjects) EXPECT_EQ(object.Used, 0);
}

TEST_F(Load, ReaderFollowsChunksPaddingAndExtraFormatBytes) {
    // An odd-sized chunk with its pad byte before "fmt ", a non-PCM format
    // with two extra bytes, and "data" before "fmt ".
    std::vector<std::uint8_t> b;
    PutId(b, "RIFF");
    // The RIFF size is patched in at b[4] once the length is known; only the low byte is set,
    // which is enough for this 62-byte file (size 54).
    AppendLe32(b, 0);
    PutId(b, "WAVE");
    PutId(b, "data");
    AppendLe32(b, 3);
    b.insert(b.end(), {9, 8, 7, 0});  // three bytes and the pad
    PutId(b, "junk");
    AppendLe32(b, 1);
    // A one-byte chunk followed by its pad byte, so the reader must skip two bytes to reach "fmt
    // ".
    b.insert(b.end(), {0x55, 0});
    PutId(b, "fmt ");
    // The chunk size of 20 covers the 16-byte core, a 2-byte extra count and 2 extra bytes.
    AppendLe32(b, 20);
    AppendLe16(b, 0x11);
    AppendLe16(b, 1);
    AppendLe32(b, 22050);
    AppendLe32(b, 11100);
    AppendLe16(b, 512);
    AppendLe16(b, 4);
    // An extra count of 2, matching the two bytes that follow.
    AppendLe16(b, 2);
    AppendLe16(b, 0x01F9);
    const std::uint32_t riffSize = static_cast<std::uint32_t>(b.size() - 8);
    b[4] = static_cast<std::uint8_t>(riffSize);
    const std::string path = soundtest::ProgramDirectory() + WriteProgramFile("odd.wav", b);
    std::uint8_t* wave = nullptr;
    std::uint8_t* bytes = nullptr;
    std::uint32_t headSize = 0, size = 0;
    ASSERT_EQ(ymSound::ReadWave(path.c_str(), &wave, &headSize, &bytes, &size), 0);
    // headSize is the 18-byte record plus its 2 extras, so all 20 bytes of the fmt chunk are kept.
    EXPECT_EQ(headSize, 20u);
    // Only the 3 declared data bytes are taken, and the pad byte is left out.
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes[2], 7);
    const platform::audio::WaveFormat format = ymSound::DecodeWaveFormat(wave);
    EXPECT_EQ(format.formatTag, 0x11);
    EXPECT_EQ(format.extraSize, 2);
    // The extras are copied right after the 18-byte record, low byte first.
    EXPECT_EQ(wave[18], 0xF9);
    EXPECT_EQ(wave[19], 0x01);
    ymSound::FreeWave(&wave, &bytes);
    // FreeWave also nulls the caller's pointer.
    EXPECT_EQ(wave, nullptr);
    // Readable, but not a format the service plays.
    EXPECT_EQ(ymSound::LoadObject(WriteProgramFile("adpcm.wav", b).c_str(), 1), -1);
    ASSERT_EQ(test::MessageBoxes().size(), 1u);
    EXPECT_EQ(test::MessageBoxes()[0],
              ErrorLine("ymSound::LoadObject : サウンドバッファが生成できません"));
}

// This test runs without the fixture: with YM_AUDIO_DEVICE set to "none", Init still returns 0 but
// sound stays off.
TEST(LoadWithoutDevice, EverythingIsSilentlyOff) {
    setenv("YM_AUDIO_DEVICE", "none", 1);
    test::OpenWindow();
    EXPECT_EQ(ymSound::Init(), 0);
    ymSound::ResetObjects();
    EXPECT_EQ(ymSound::SoundOn, 0);
    const std::string name = WriteProgramFile("tone.wav", MakeWave({}, Constant(100, 7)));
    EXPECT_EQ(ymSound::LoadObject(name.c_str(), 1), -1);
    EXPECT_EQ(ymSound::LoadObject(name.c_str(), 50), -1);  // not even the mix check
    // SelectFormat returns 1 when there is no device.
    EXPECT_EQ(ymSound::SelectFormat(2, 22, 16), 1);
    ymSound::Restore();
    ymSound::Release();
    // Restore and Release run without a device, and GetPosition then reports 0.
    EXPECT_EQ(ymSound::GetPosition(0), 0u);
    EXPECT_TRUE(test::MessageBoxes().empty());
    // The variable is unset and the program files removed here, so later tests see a device and an
    // empty directory.
    unsetenv("YM_AUDIO_DEVICE");
    soundtest::RemoveProgramFiles();
}

}  // namespace
