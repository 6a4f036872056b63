// The shared WAVE corpus: every valid file reads with its whole "data" chunk,
// every broken one is refused cleanly, and decoded PCM plays back as the
// reference decoder's samples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/wave_reader.h"
#include "platform/bytes.h"
#include "sound_fixture.h"
#include "support/corpus.h"
#include "support/headless_app.h"

namespace {

using soundtest::ErrorLine;
using soundtest::SoundTest;
using soundtest::WriteProgramFile;

struct Entry {
    std::string file;
    std::string kind;  // valid, invalid, unsupported
    long dataSize = -1;
    int tag = -1;
    int extraCount = -1;  // -1 when the record has no count
};

std::string CorpusDir() {
    const char* dir = std::getenv("YM_CORPUS_DIR");
    return dir != nullptr ? std::string(dir) + "/wav/" : std::string();
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<Entry> Manifest(const std::string& set) {
    std::vector<Entry> entries;
    std::ifstream in(CorpusDir() + set + "/manifest.tsv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() < 6) continue;
        Entry e;
        e.file = set + "/" + f[0];
        e.kind = f[1];
        const std::size_t data = f[4].find("data:");
        if (data != std::string::npos)
            e.dataSize = std::strtol(f[4].c_str() + data + 5, nullptr, 10);
        const std::vector<std::string> fmt = Split(f[5], ',');
        if (fmt.size() == 6) {
            e.tag = static_cast<int>(std::strtol(fmt[0].c_str(), nullptr, 16));
            if (fmt[5] != "-") e.extraCount = std::atoi(fmt[5].c_str());
        }
        entries.push_back(e);
    }
    return entries;
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class Corpus : public SoundTest {
  protected:
    void SetUp() override {
        YM_NEED_CORPUS_FILE("wav/README.md");
        SoundTest::SetUp();
    }
};

TEST_F(Corpus, ValidFilesReadWithTheirWholeDataChunk) {
    int checked = 0;
    for (const std::string set : {"wavefile-gem", "generated-sox"}) {
        for (const Entry& e : Manifest(set)) {
            if (e.kind != "valid") continue;
            std::uint8_t* wave = nullptr;
            std::uint8_t* bytes = nullptr;
            std::uint32_t headSize = 0, size = 0;
            ASSERT_EQ(
                ymSound::ReadWave((CorpusDir() + e.file).c_str(), &wave, &headSize, &bytes, &size),
                0)
                << e.file;
            EXPECT_EQ(static_cast<long>(size), e.dataSize) << e.file;
            // PCM records never carry extras; others keep the count they give.
            const std::uint32_t extras =
                e.tag == 1 || e.extraCount < 0 ? 0u : static_cast<std::uint32_t>(e.extraCount);
            EXPECT_EQ(headSize, 18u + extras) << e.file;
            EXPECT_EQ(ymSound::DecodeWaveFormat(wave).formatTag, e.tag) << e.file;
            ymSound::FreeWave(&wave, &bytes);
            ++checked;
        }
    }
    EXPECT_GT(checked, 80);
}

// Files the corpus calls broken whose "fmt " and "data" chunks are intact:
// the reader needs nothing else, so it takes them.
const std::set<std::string> kIntactEnough = {
    "wavefile-gem/invalid/format_chunk_after_data_chunk.wav",  // "data" is searched from the start
    "wavefile-gem/invalid/smpl_chunk_empty.wav",               // "smpl" is never read
    "wavefile-gem/invalid/smpl_chunk_loop_count_too_high.wav",
    "wavefile-gem/invalid/smpl_chunk_truncated.wav",
    "wavefile-gem/invalid/smpl_chunk_truncated_sampler_specific_data.wav",
    // Extensible records whose extension is short but inside the chunk.
    "wavefile-gem/invalid/extensible_format_chunk_extension_incomplete.wav",
    "wavefile-gem/invalid/extensible_format_chunk_extension_incomplete_in_large_enough_chunk.wav",
    "wavefile-gem/invalid/extensible_format_chunk_extension_missing.wav",
};

TEST_F(Corpus, BrokenAndUnsupportedFilesAreRefusedCleanly) {
    int refused = 0;
    for (const Entry& e : Manifest("wavefile-gem")) {
        if (e.kind == "valid") continue;
        std::uint8_t* wave = nullptr;
        std::uint8_t* bytes = nullptr;
        std::uint32_t headSize = 0, size = 0;
        const int read =
            ymSound::ReadWave((CorpusDir() + e.file).c_str(), &wave, &headSize, &bytes, &size);
        const bool zeroField = e.file.find("bad_channel_count") != std::string::npos ||
                               e.file.find("bad_sample_rate") != std::string::npos;
        const bool readable =
            (e.kind == "unsupported" && !zeroField) || kIntactEnough.count(e.file) > 0;
        EXPECT_EQ(read, readable ? 0 : 1) << e.file;
        if (read == 1) {
            EXPECT_EQ(wave, nullptr);
            EXPECT_EQ(headSize, 0u);
            EXPECT_EQ(size, 0u);
        }
        ymSound::FreeWave(&wave, &bytes);

        // Through the loader: refused with the reader's message, or with the
        // buffer's when the reader took a format the service can't play.
        const std::size_t before = test::MessageBoxes().size();
        const std::string name = WriteProgramFile("c.wav", ReadAll(CorpusDir() + e.file));
        const int slot = ymSound::LoadObject(name.c_str(), 2);
        if (slot >= 0) {
            EXPECT_EQ(e.tag, 1) << e.file;  // only PCM plays
            ymSound::ReleaseObject(slot);
            continue;
        }
        ASSERT_EQ(test::MessageBoxes().size(), before + 1) << e.file;
        EXPECT_EQ(test::MessageBoxes().back(),
                  ErrorLine(readable ? "ymSound::LoadObject : サウンドバッファが生成できません"
                                     : "ymSound::LoadObject : WAVEリソースが見つかりません"))
            << e.file;
        ++refused;
    }
    EXPECT_GT(refused, 30);
}

// SoX's decode is the oracle: the output at 44.1 kHz lands on every source
// frame exactly (the rates divide 44100), so those output frames must equal
// the reference samples.
TEST_F(Corpus, PcmFilesPlayAsTheReferenceDecodes) {
    struct Case {
        const char* file;
        int channels;
        int outPerFrame;  // 44100 / rate
    };
    for (const Case c : {Case{"pcm_u8_mono_11025", 1, 4}, Case{"pcm_s16_stereo_22050", 2, 2}}) {
        const std::string dir = CorpusDir() + "generated-sox/";
        const std::vector<std::uint8_t> raw = ReadAll(dir + "reference-s16le/" + c.file + ".s16le");
        ASSERT_FALSE(raw.empty()) << c.file;
        std::vector<std::int16_t> reference(raw.size() / 2);
        for (std::size_t i = 0; i < reference.size(); ++i) {
            reference[i] = static_cast<std::int16_t>(platform::LoadLe16(raw.data() + 2 * i));
        }
        const std::string name =
            WriteProgramFile("sox.wav", ReadAll(dir + "valid/" + c.file + ".wav"));
        const int slot = ymSound::LoadObject(name.c_str(), 1);
        ASSERT_GE(slot, 0) << c.file;
        ClearCapture();
        ymSound::Play(slot, 0);
        Advance(20);  // 0.33 s: the whole quarter second
        const std::vector<std::int16_t> left = Channel(0), right = Channel(1);
        const std::size_t frames = reference.size() / c.channels;
        ASSERT_GE(left.size(), frames * c.outPerFrame) << c.file;
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t out = i * c.outPerFrame;
            ASSERT_EQ(left[out], reference[i * c.channels]) << c.file << " frame " << i;
            ASSERT_EQ(right[out], reference[i * c.channels + c.channels - 1])
                << c.file << " frame " << i;
        }
        ymSound::ReleaseObject(slot);
    }
}

}  // namespace
