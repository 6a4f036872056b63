// The shared MIDI corpus: every file is read or refused cleanly, the refused
// ones for the reasons expected, and every playable one plays through the
// library without a crash or a hang.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "lib/sound/midi.h"
#include "platform/midi/smf.h"
#include "platform/vblank.h"
#include "sound_fixture.h"
#include "support/corpus.h"
#include "support/headless_app.h"

namespace {

// The corpus root comes from YM_CORPUS_DIR; if the variable is unset, the prefix is empty.
std::string CorpusDir() {
    const char* dir = std::getenv("YM_CORPUS_DIR");
    return dir != nullptr ? std::string(dir) + "/midi/" : std::string();
}

// Every file the two manifests list, as "set/file".
std::vector<std::string> CorpusFiles() {
    std::vector<std::string> files;
    // Only the first tab-separated field of each row, the file name, is kept, prefixed with its
    // set.
    for (const std::string set : {"jazz-soft", "midi-unit-test-cases"}) {
        std::ifstream in(CorpusDir() + set + "/manifest.tsv");
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line)) files.push_back(set + "/" + line.substr(0, line.find('\t')));
    }
    return files;
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Every file the reader must refuse, paired with the exact reason ReadStandardMidi returns; every
// other listed file must read.
const std::map<std::string, std::string> kRefused = {
    {"jazz-soft/test-empty-file.mid", "the file is empty"},
    {"jazz-soft/test-not-a-midi-file.mid", "it is not a standard MIDI file"},
    {"midi-unit-test-cases/header/header-type-00-single.mid", "it has no tracks"},
    {"midi-unit-test-cases/header/header-type-01-multi-track.mid", "it has no tracks"},
    {"midi-unit-test-cases/header/header-type-02-multi-song.mid", "it has no tracks"},
    {"midi-unit-test-cases/tracks/empty-00000-tracks.mid", "it has no tracks"},
};

class MidiCorpus : public soundtest::SoundTest {
  protected:
    void SetUp() override {
        YM_NEED_CORPUS_FILE("midi/README.md");
        SoundTest::SetUp();
        ymSound::InitMidi();
    }
};

TEST_F(MidiCorpus, EveryFileIsReadOrRefusedForItsReason) {
    const std::vector<std::string> files = CorpusFiles();
    // Pinning the count means a missing or extra file fails here instead of silently changing what
    // the loop checks.
    ASSERT_EQ(files.size(), 368u);
    for (const std::string& file : files) {
        const std::vector<std::uint8_t> bytes = ReadAll(CorpusDir() + file);
        platform::midi::Song song{};
        const char* why = platform::midi::ReadStandardMidi(bytes.data(), bytes.size(), &song);
        const auto refused = kRefused.find(file);
        if (refused == kRefused.end()) {
            EXPECT_EQ(why, nullptr) << file << ": " << why;
            // What the synthesiser gets reads back as itself.
            platform::midi::Song again{};
            // Reading song.smf again must give the same bytes, so the reader's output is a fixed
            // point of the reader.
            ASSERT_EQ(platform::midi::ReadStandardMidi(song.smf.data(), song.smf.size(), &again),
                      nullptr);
            EXPECT_EQ(again.smf, song.smf) << file;
        } else {
            ASSERT_NE(why, nullptr) << file;
            // The reason is compared as text, since the returned pointer is a C string.
            EXPECT_EQ(why, refused->second) << file;
        }
    }
}

TEST_F(MidiCorpus, EveryFilePlaysThroughTheLibrary) {
    // Standard error is captured across the whole loop so the "can't be played" notices can be
    // counted afterwards.
    testing::internal::CaptureStderr();
    int refusedLines = 0;
    for (const std::string& file : CorpusFiles()) {
        const std::string name =
            soundtest::WriteProgramFile("corpus.mid", ReadAll(CorpusDir() + file));
        // Every file, including the refused ones, must leave MidiOpen at 1.
        ymSound::PlayMidi(name.c_str(), 1);
        EXPECT_EQ(ymSound::MidiOpen, 1) << file;
        // A few refreshes of output with the notices handled, as in the game.
        for (int i = 0; i < 3; ++i) {
            test::HandleMessages();
            platform::WaitForVerticalBlank();
        }
        test::HandleMessages();
        // corpus.mid is removed after each file, so the next write starts from a fresh file.
        soundtest::RemoveProgramFiles();
    }
    ymSound::CloseMidi();
    const std::string lines = testing::internal::GetCapturedStderr();
    // Each occurrence counts once; with one line per refused file, the total must equal the size
    // of kRefused.
    for (std::size_t at = lines.find("can't be played"); at != std::string::npos;
         at = lines.find("can't be played", at + 1))
        ++refusedLines;
    EXPECT_EQ(refusedLines, static_cast<int>(kRefused.size())) << lines;
    // A non-empty capture shows that the playable files produced output.
    EXPECT_FALSE(Captured().empty());
}

}  // namespace
