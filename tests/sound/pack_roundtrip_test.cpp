// A pack round trip: the game's break sound and every valid PCM file of the
// shared WAVE corpus, converted into one pack, load from it with the same
// format and samples as LoadObject gives them from the files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/wave_reader.h"
#include "pack_fixture.h"
#include "platform/audio/buffer_pool.h"
#include "platform/files/directory_search.h"
#include "support/corpus.h"
#include "support/headless_app.h"

namespace {

using soundtest::MakeProgramDirectory;
using soundtest::PackTest;
using soundtest::WriteFileAt;

// Reads byte by byte until EOF. A file that can't be opened yields an empty vector, which the game
// test asserts against.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<std::uint8_t> bytes;
    if (f == nullptr) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    return bytes;
}

// Returns true only if ReadWave succeeds and the decoded format tag is 1. Both buffers are freed
// before returning, so unreadable files are simply skipped by the caller.
bool IsPcm(const std::string& path) {
    std::uint8_t* wave = nullptr;
    std::uint8_t* bytes = nullptr;
    std::uint32_t headSize = 0, size = 0;
    if (ymSound::ReadWave(path.c_str(), &wave, &headSize, &bytes, &size) != 0) return false;
    const bool pcm = ymSound::DecodeWaveFormat(wave).formatTag == 1;
    ymSound::FreeWave(&wave, &bytes);
    return pcm;
}

// Captures voice 0's format and samples. The defaulted == compares all four fields member by
// member.
struct Voice0 {
    std::uint32_t rate;
    std::uint16_t channels, bits;
    std::vector<std::uint8_t> samples;
    bool operator==(const Voice0&) const = default;
};

// The sample bytes are copied, so the value stays comparable after the slot is released.
Voice0 Heard(int slot) {
    const platform::audio::SoundBuffer* b = ymSound::SoundObjects[slot].Voices[0].Buffer;
    return Voice0{b->rate, b->channels, b->bits,
                  std::vector<std::uint8_t>(b->data, b->data + b->bytes)};
}

class PackRoundTrip : public PackTest {};

TEST_F(PackRoundTrip, CorpusPcmFilesLoadFromAPackAsFromTheirFiles) {
    YM_NEED_CORPUS_FILE("wav/README.md");
    const std::string dir = MakeProgramDirectory("corpus");
    // Copied under short names: loaders keep names of at most 30 bytes.
    std::vector<std::string> names;
    // One counter runs across both sets, so names stay unique (C0.WAV, C1.WAV, …) and well under
    // 30 bytes.
    for (const std::string set : {"wavefile-gem/valid", "generated-sox/valid"}) {
        const std::string from = std::string(std::getenv("YM_CORPUS_DIR")) + "/wav/" + set;
        std::vector<std::string> files;
        ASSERT_TRUE(platform::FindFiles(from, "*.wav", &files)) << from;
        for (const std::string& file : files) {
            if (!IsPcm(from + "/" + file)) continue;
            const std::string name = "C" + std::to_string(names.size()) + ".WAV";
            WriteFileAt(dir + "/" + name, ReadAll(from + "/" + file));
            names.push_back(name);
        }
    }
    // More than 20 PCM files are required, so a corpus that is mostly missing fails instead of
    // passing on a handful.
    ASSERT_GT(names.size(), 20u);
    // Flag 1 deletes any earlier pack first, so the pack holds exactly the copied files.
    ymSound::Convert((dir + ".pak").c_str(), dir.c_str(), 1);
    ymSound::SetPack((dir + ".pak").c_str());
    for (const std::string& name : names) {
        const int fromFile = ymSound::LoadObject((dir + "/" + name).c_str(), 1);
        // The converter stores names upper-cased, and the load finds "C0.WAV" by this same
        // spelling.
        const int fromPack = ymSound::LoadPack(name.c_str(), 1);
        if (fromFile < 0) {
            // Formats the service can't play are refused alike.
            EXPECT_LT(fromPack, 0) << name;
            continue;
        }
        ASSERT_GE(fromPack, 0) << name;
        EXPECT_TRUE(Heard(fromPack) == Heard(fromFile)) << name;
        // Both slots are released on each pass. Otherwise a large corpus would run out of the
        // fixed number of object slots.
        ymSound::ReleaseObject(fromFile);
        ymSound::ReleaseObject(fromPack);
    }
}

TEST_F(PackRoundTrip, GameBreakSoundPlaysTheSameFromAPack) {
    const std::string bin = std::getenv("YM_BIN_DIR");
    const std::vector<std::uint8_t> bytes = ReadAll(bin + "/kahun_break.wav");
    ASSERT_FALSE(bytes.empty()) << "kahun_break.wav is built with the game";
    const std::string dir = MakeProgramDirectory("game");
    WriteFileAt(dir + "/kahun_break.wav", bytes);
    ymSound::Convert((dir + ".pak").c_str(), dir.c_str(), 1);
    ymSound::SetPack((dir + ".pak").c_str());
    const int fromFile = ymSound::LoadObject((dir + "/kahun_break.wav").c_str(), 1);
    const int fromPack = ymSound::LoadPack("kahun_break.wav", 1);
    ASSERT_GE(fromFile, 0);
    ASSERT_GE(fromPack, 0);
    std::vector<std::vector<std::int16_t>> heard;
    // Each slot is played from a cleared capture for 90 frames, so the two recordings line up
    // sample for sample.
    for (const int slot : {fromFile, fromPack}) {
        ClearCapture();
        ymSound::Play(slot, -1);
        Advance(90);
        heard.push_back(Captured());
    }
    EXPECT_EQ(heard[0], heard[1]);
    // This guards against the equality above holding only because both recordings are silence.
    EXPECT_NE(heard[0], std::vector<std::int16_t>(heard[0].size(), 0));
}

}  // namespace
