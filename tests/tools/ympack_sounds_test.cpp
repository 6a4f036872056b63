// ympack on sound packs as a user runs it: the game's sounds and a few WAVE
// files of other layouts packed, listed and written back out with the same
// format record and samples; files the library cannot take left out and
// said; damaged packs refused with a clear message and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "assets/asset_files.h"
#include "lib/sound/wave_reader.h"
#include "platform/bytes.h"
#include "support/temp_dir.h"
#include "ympack_run.h"

namespace {

namespace fs = std::filesystem;
using platform::AppendLe16;
using platform::AppendLe32;
using ympack_test::At;
using ympack_test::Entries;
using ympack_test::ExpectRefused;
using ympack_test::Lines;
using ympack_test::ReadBytes;
using ympack_test::Refusal;
using ympack_test::WriteBytes;
using ympack_test::Ympack;

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}
void Put(Bytes& out, const Bytes& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The body of a "fmt " chunk: 16 bytes, then for `extras` their count and
// themselves.
Bytes Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
          std::uint16_t blockAlign, const Bytes* extras = nullptr) {
    Bytes out;
    AppendLe16(out, tag);
    AppendLe16(out, channels);
    AppendLe32(out, rate);
    AppendLe32(out, rate * blockAlign);
    AppendLe16(out, blockAlign);
    AppendLe16(out, bits);
    if (extras != nullptr) {
        AppendLe16(out, static_cast<std::uint32_t>(extras->size()));
        Put(out, *extras);
    }
    return out;
}

// A WAVE file of a "fmt " chunk and samples, with an odd-sized "LIST" chunk
// between them when `withList` (each odd chunk padded, as the format says).
Bytes Wave(const Bytes& fmt, const Bytes& data, bool withList = false) {
    Bytes body;
    Put(body, "WAVE");
    const auto chunk = [&](const char* id, const Bytes& bytes) {
        Put(body, id);
        AppendLe32(body, static_cast<std::uint32_t>(bytes.size()));
        Put(body, bytes);
        if (bytes.size() % 2 != 0) body.push_back(0);
    };
    chunk("fmt ", fmt);
    if (withList) chunk("LIST", {'a', 'b', 'c'});
    chunk("data", data);
    Bytes out;
    Put(out, "RIFF");
    AppendLe32(out, static_cast<std::uint32_t>(body.size()));
    Put(out, body);
    return out;
}

// Bytes that differ from their neighbours, so a shift or a gap shows.
Bytes Samples(std::size_t n, unsigned seed) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(i * 7 + seed + i / 251);
    return out;
}

// A sound as the library reads it from a WAVE file: its format record and
// its samples.
struct Sound {
    Bytes record;
    Bytes samples;
    bool operator==(const Sound&) const = default;
};

Sound ReadSound(const std::string& path) {
    std::uint8_t* record = nullptr;
    std::uint8_t* samples = nullptr;
    std::uint32_t headSize = 0, size = 0;
    Sound sound;
    if (ymSound::ReadWave(path.c_str(), &record, &headSize, &samples, &size) == 0) {
        sound = Sound{Bytes(record, record + headSize), Bytes(samples, samples + size)};
    }
    ymSound::FreeWave(&record, &samples);
    return sound;
}

// The game's sounds and three files of other layouts, in a directory as a
// user would point at. Returns the file names in the byte order of the names,
// which is the pack's order.
std::vector<std::string> SoundDirectory(const std::string& dir) {
    fs::create_directories(At(dir));
    std::vector<std::string> names;
    for (const char* sound : assets_test::kSounds) {
        fs::copy_file(assets_test::BinDir() + sound, At(dir + "/" + sound));
        names.push_back(sound);
    }
    // One second of 8-bit stereo with a 16-byte "fmt " chunk.
    WriteBytes(At(dir + "/Chime.wav"), Wave(Fmt(1, 2, 11025, 8, 2), Samples(22050, 1)));
    // 16-bit stereo long enough to take many copies of the tool's buffer.
    WriteBytes(At(dir + "/long_stereo16.wav"), Wave(Fmt(1, 2, 44100, 16, 4), Samples(926100, 2)));
    // An odd number of 8-bit samples (a pad byte), an 18-byte "fmt " chunk
    // and a chunk to step over.
    const Bytes none;
    WriteBytes(At(dir + "/odd.WAV"), Wave(Fmt(1, 1, 8000, 8, 1, &none), Samples(4001, 3), true));
    names.insert(names.end(), {"Chime.wav", "long_stereo16.wav", "odd.WAV"});
    std::sort(names.begin(), names.end());
    return names;
}

TEST(YmpackSounds, TheGamesSoundsComeBackWithTheirFormatAndSamples) {
    const std::vector<std::string> files = SoundDirectory("sounds");
    const test::ProgramRun built = Ympack({"sounds", "game.pak", "sounds"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    EXPECT_EQ(built.out + built.err, "");

    // One line per file, in the byte order of the names: rate, bits,
    // channels, sample bytes, seconds and the member name.
    const Sound game = ReadSound(At("sounds/kahun_break.wav"));
    ASSERT_EQ(game.record.size(), 18u) << "kahun_break.wav is built with the game";
    const platform::audio::WaveFormat format = ymSound::DecodeWaveFormat(game.record.data());
    char gameLine[128];
    std::snprintf(gameLine, sizeof gameLine, "%6u Hz  16-bit  mono    %10zu bytes  %8.2f s  %s",
                  format.samplesPerSec, game.samples.size(),
                  static_cast<double>(game.samples.size()) / (format.samplesPerSec * 2.0),
                  "KAHUN_BREAK.WAV");
    ASSERT_EQ(format.channels, 1);
    ASSERT_EQ(format.bitsPerSample, 16);
    const std::vector<std::string> expected = {
        " 11025 Hz   8-bit  stereo       22050 bytes      1.00 s  CHIME.WAV",
        gameLine,
        " 44100 Hz  16-bit  stereo      926100 bytes      5.25 s  LONG_STEREO16.WAV",
        "  8000 Hz   8-bit  mono          4001 bytes      0.50 s  ODD.WAV",
    };
    const test::ProgramRun listed = Ympack({"list", "game.pak"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(Lines(listed.out), expected);
    EXPECT_EQ(Ympack({"list", "--kind", "sounds", "game.pak"}).out, listed.out);

    // Each member, named in any case, comes out as a WAVE file the library
    // reads back to the source's own record and samples.
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        fs::remove(At("out.wav"));
        const test::ProgramRun extracted = Ympack({"extract", "game.pak", file, "out.wav"});
        ASSERT_EQ(extracted.exitCode, 0) << extracted.err;
        EXPECT_EQ(extracted.out + extracted.err, "");
        const Sound source = ReadSound(At("sounds/" + file));
        ASSERT_FALSE(source.record.empty());
        EXPECT_TRUE(ReadSound(At("out.wav")) == source);
        // A plain file: the RIFF size covers the rest, the record is the
        // pack's 18 bytes, the samples follow with their pad byte.
        const Bytes out = ReadBytes(At("out.wav"));
        ASSERT_GE(out.size(), 46u);
        EXPECT_EQ(platform::LoadLe32(out.data() + 4), out.size() - 8);
        EXPECT_EQ(platform::LoadLe32(out.data() + 16), 18u);
        EXPECT_EQ(std::string(out.begin() + 38, out.begin() + 42), "data");
        EXPECT_EQ(out.size(), 46 + source.samples.size() + source.samples.size() % 2);
    }
}

// A pack laid out by hand: members as the converter writes them.
Bytes Member(const std::string& name, const Bytes& record, const Bytes& samples) {
    Bytes out;
    AppendLe32(out, static_cast<std::uint32_t>(samples.size()));
    Put(out, name);
    out.push_back(0);
    AppendLe32(out, static_cast<std::uint32_t>(record.size()));
    Put(out, record);
    Put(out, samples);
    return out;
}

TEST(YmpackSounds, AMemberComesOutAsExactlyItsRecordAndSamples) {
    // A PCM member and, last, one whose 20-byte record carries two extra
    // bytes: the library can still find the last one, and each comes out
    // with its record as its "fmt " chunk, byte for byte.
    const Bytes none, extras = {0xAB, 0xCD};
    const Bytes pcm = Fmt(1, 1, 8000, 8, 1, &none);
    const Bytes other = Fmt(2, 1, 8000, 4, 256, &extras);
    const Bytes a = {1, 2, 3}, b = {9, 8, 7, 6, 5};
    Bytes pack = Member("A.WAV", pcm, a);
    Put(pack, Member("B.WAV", other, b));
    WriteBytes(At("hand.pak"), pack);

    const test::ProgramRun listed = Ympack({"list", "hand.pak"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(Lines(listed.out),
              (std::vector<std::string>{
                  "  8000 Hz   8-bit  mono             3 bytes      0.00 s  A.WAV",
                  "  8000 Hz   4-bit  mono             5 bytes      0.00 s  B.WAV"}));

    for (const auto& [name, record, samples] :
         {std::tuple{"a.wav", pcm, a}, std::tuple{"b.wav", other, b}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Ympack({"extract", "hand.pak", name, "out.wav"}).exitCode, 0);
        Bytes expected;
        Put(expected, "RIFF");
        AppendLe32(expected,
                   static_cast<std::uint32_t>(4 + 8 + record.size() + 8 + samples.size() + 1));
        Put(expected, "WAVEfmt ");
        AppendLe32(expected, static_cast<std::uint32_t>(record.size()));
        Put(expected, record);
        Put(expected, "data");
        AppendLe32(expected, static_cast<std::uint32_t>(samples.size()));
        Put(expected, samples);
        expected.push_back(0);
        EXPECT_EQ(ReadBytes(At("out.wav")), expected);
    }

    // The same members the other way round: the walk cannot step over a
    // record other than PCM's, so the pack reads only up to it.
    Bytes reversed = Member("B.WAV", other, b);
    Put(reversed, Member("A.WAV", pcm, a));
    WriteBytes(At("reversed.pak"), reversed);
    const test::ProgramRun told = Ympack({"list", "--kind", "sounds", "reversed.pak"});
    EXPECT_EQ(told.exitCode, 1);
    EXPECT_EQ(Lines(told.out).size(), 1u);
    EXPECT_NE(told.err.find("reversed.pak: damaged at byte 0: a member passed over has a format "
                            "record other than PCM's"),
              std::string::npos)
        << told.err;
    EXPECT_EQ(Ympack({"extract", "--kind", "sounds", "reversed.pak", "b.wav", "b.wav"}).exitCode,
              0);
    ExpectRefused({"extract", "--kind", "sounds", "reversed.pak", "a.wav", "x.wav"}, 1,
                  "reversed.pak: damaged at byte 0: a member passed over");
    EXPECT_FALSE(fs::exists(At("x.wav")));
}

TEST(YmpackSounds, AFileTheLibraryCannotTakeIsLeftOutAndSaid) {
    fs::create_directories(At("mixed"));
    fs::copy_file(assets_test::BinDir() + "kahun_break.wav", At("mixed/kahun_break.wav"));
    std::ofstream(At("mixed/broken.wav")) << "not a sound\n";
    const Bytes extras = {0, 0};
    WriteBytes(At("mixed/adpcm.wav"), Wave(Fmt(2, 1, 8000, 4, 256, &extras), Samples(256, 4)));

    const test::ProgramRun run = Ympack({"sounds", "mixed.pak", "mixed"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err),
              (std::vector<std::string>{
                  "ympack: mixed/adpcm.wav: not PCM (format 2), and sound packs hold PCM only; "
                  "left out of the pack",
                  "ympack: mixed/broken.wav: not a WAVE file the library can read; left out of "
                  "the pack"}));
    const test::ProgramRun listed = Ympack({"list", "mixed.pak"});
    ASSERT_EQ(Lines(listed.out).size(), 1u) << listed.out;
    EXPECT_NE(listed.out.find("KAHUN_BREAK.WAV"), std::string::npos);

    // With nothing the library can take, no pack is written and the old one
    // stays as it was.
    fs::create_directories(At("junk"));
    fs::copy_file(At("mixed/broken.wav"), At("junk/broken.wav"));
    std::ofstream(At("old.pak")) << "the pack from before";
    const test::ProgramRun none = Ympack({"sounds", "old.pak", "junk"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("junk/broken.wav: not a WAVE file the library can read"),
              std::string::npos);
    EXPECT_NE(none.err.find("old.pak: nothing to pack; not written"), std::string::npos)
        << none.err;
    const std::string before = "the pack from before";
    EXPECT_EQ(ReadBytes(At("old.pak")), Bytes(before.begin(), before.end()));
    for (const std::string& name : Entries(test::TempDir())) {
        EXPECT_EQ(name.find("old.pak."), std::string::npos) << "left behind: " << name;
    }
}

TEST(YmpackSounds, BuildFailuresSayWhatIsWrongAndWriteNothing) {
    fs::create_directories(At("pictures_only"));
    fs::copy_file(assets_test::BinDir() + "kahun.bmp", At("pictures_only/kahun.bmp"));
    // The library loads a member by a name of up to 30 bytes.
    fs::create_directories(At("long"));
    fs::copy_file(assets_test::BinDir() + "kahun_break.wav",
                  At("long/a_sound_with_a_name_of_31_b.wav"));
    fs::create_directories(At("fits"));
    fs::copy_file(assets_test::BinDir() + "kahun_break.wav",
                  At("fits/a_sound_with_a_name_of_30b.wav"));
    const Refusal cases[] = {
        {{"sounds", "a.pak", "no_such_dir"}, "no_such_dir: No such file or directory"},
        {{"sounds", "a.pak", "pictures_only"}, "pictures_only: has no .wav files; no pack written"},
        {{"sounds", "a.pak", "long"},
         "long/a_sound_with_a_name_of_31_b.wav: the library loads no file whose name is over 30 "
         "bytes; no pack written"},
        {{"sounds", "no_such_dir/a.pak", "fits"}, "no_such_dir/a.pak: cannot create a file there"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(c.arguments, 1, c.message);
        EXPECT_FALSE(fs::exists(At("a.pak")));
    }
    const test::ProgramRun fits = Ympack({"sounds", "a.pak", "fits"});
    EXPECT_EQ(fits.exitCode, 0) << fits.err;
}

TEST(YmpackSounds, DamagedPacksAndMissingMembersAreRefused) {
    SoundDirectory("sounds");
    ASSERT_EQ(Ympack({"sounds", "whole.pak", "sounds"}).exitCode, 0);
    // The same pack cut in the samples of its second member.
    const Bytes whole = ReadBytes(At("whole.pak"));
    const std::size_t second = 4 + 10 + 4 + 18 + 22050;  // CHIME.WAV
    const std::size_t cut = second + 4 + 16 + 4 + 18 + 100;
    WriteBytes(At("cut.pak"), {whole.begin(), whole.begin() + cut});
    const std::string garbage = "this is no pack of any kind\n";
    WriteBytes(At("garbage.pak"), Bytes(garbage.begin(), garbage.end()));

    const test::ProgramRun guessed = Ympack({"list", "cut.pak"});
    EXPECT_EQ(guessed.exitCode, 1);
    EXPECT_EQ(guessed.out, "");
    EXPECT_NE(guessed.err.find("cut.pak: not a pack ympack can read; as images: "),
              std::string::npos)
        << guessed.err;
    EXPECT_NE(guessed.err.find("; as sounds: damaged at byte " + std::to_string(second) +
                               ": the samples run past the end of the pack"),
              std::string::npos)
        << guessed.err;
    const test::ProgramRun told = Ympack({"list", "--kind=sounds", "cut.pak"});
    EXPECT_EQ(told.exitCode, 1);
    EXPECT_EQ(Lines(told.out).size(), 1u);  // the whole member, then the damage
    EXPECT_NE(told.err.find("cut.pak: damaged at byte " + std::to_string(second)),
              std::string::npos)
        << told.err;

    const Refusal cases[] = {
        {{"list", "garbage.pak"}, "garbage.pak: not a pack ympack can read"},
        {{"list", "--kind", "sounds", "garbage.pak"},
         "garbage.pak: damaged at byte 0: the name is cut off"},
        {{"extract", "--kind", "sounds", "garbage.pak", "a.wav", "x.wav"},
         "garbage.pak: damaged at byte 0"},
        {{"extract", "cut.pak", "chime.wav", "x.wav"}, "cut.pak: not a pack ympack can read"},
        {{"extract", "--kind", "sounds", "cut.pak", "odd.wav", "x.wav"},
         "cut.pak: damaged at byte"},
        {{"extract", "whole.pak", "nothing.wav", "x.wav"}, "whole.pak: has no member NOTHING.WAV"},
        {{"extract", "whole.pak", "odd.wav", "no_such_dir/x.wav"},
         "no_such_dir/x.wav: cannot create a file there"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(c.arguments, 1, c.message);
        EXPECT_FALSE(fs::exists(At("x.wav")));
    }
    // The member before the damage still comes out whole.
    const test::ProgramRun first =
        Ympack({"extract", "--kind", "sounds", "cut.pak", "chime.wav", "chime.wav"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(ReadSound(At("chime.wav")) == ReadSound(At("sounds/Chime.wav")));
}

}  // namespace
