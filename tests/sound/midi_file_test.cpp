// Standard MIDI files: what the reader keeps, how tracks merge and how long a
// piece lasts, and the malformed files it refuses with a reason.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "midi_files.h"
#include "platform/midi/smf.h"

namespace {

namespace midi = platform::midi;
using miditest::Bytes;
using miditest::File;
using miditest::TrackBody;
using miditest::TrackChunk;

const Bytes kHeader0 = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};

// The one-track file the reader writes around the given track bytes.
Bytes Canonical(const Bytes& events, int division = 96) {
    return File(0, division, {TrackChunk(events)});
}

midi::Song Read(const Bytes& file) {
    midi::Song song{};
    const char* why = midi::ReadStandardMidi(file.data(), file.size(), &song);
    EXPECT_EQ(why, nullptr) << why;
    return song;
}

const char* Refusal(const Bytes& file) {
    midi::Song song{};
    return midi::ReadStandardMidi(file.data(), file.size(), &song);
}

// The tracks of a format 1 file sound together, merged in time order; those
// of a format 2 file one after another.
TEST(MidiFile, TracksMergeIntoOneTrack) {
    const Bytes first = TrackChunk(TrackBody(miditest::Note(0, 60, 0, 96)));
    const Bytes second = TrackChunk(TrackBody(miditest::Note(1, 64, 48, 96)));
    struct Case {
        int format;
        Bytes events;
        std::uint32_t endTick;
    };
    const Case cases[] = {
        {1,
         {0x00, 0x90, 60,   100,  0x30, 0x91, 64,   100,  0x30, 0x80,
          60,   0,    0x30, 0x81, 64,   0,    0x00, 0xFF, 0x2F, 0x00},
         144},
        {2,
         {0x00, 0x90, 60,   100,  0x60, 0x80, 60,   0,    0x30, 0x91,
          64,   100,  0x60, 0x81, 64,   0,    0x00, 0xFF, 0x2F, 0x00},
         240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const midi::Song song = Read(File(c.format, 96, {first, second}));
        EXPECT_EQ(song.smf, Canonical(c.events));
        EXPECT_EQ(song.endTick, c.endTick);
        EXPECT_EQ(song.division, 96);
        // At 120 bpm a quarter note of 96 ticks lasts half a second.
        EXPECT_EQ(song.lengthMicros, c.endTick * 500000u / 96u);
    }
}

TEST(MidiFile, RunningStatusSystemExclusiveAndTempoAreKeptOtherMessagesDropped) {
    const Bytes body = {
        0x00, 0xFF, 0x03, 0x02, 'h',  'i',               // track name: dropped
        0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,  // GM on: kept
        0x00, 0x90, 60,   100,                           // note on
        0x00, 0xF2, 0x01, 0x02,                          // song position inside a track: skipped
        0x00, 0xF8,                                      // clock: skipped
        0x10, 64,   100,                                 // running status kept across them
        0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,        // tempo 250000: kept
        0x00, 0xF7, 0x02, 0x01, 0x02,                    // escaped bytes: dropped
        0x20, 0xFF, 0x2F, 0x00,                          // end of track
        0x00, 0x91, 70,   100,                           // after the end: ignored
    };
    const midi::Song song = Read(File(0, 96, {TrackChunk(body)}));
    EXPECT_EQ(song.smf, Canonical({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00,
                                   0x90, 60,   100,  0x10, 0x90, 64,   100,  0x00, 0xFF,
                                   0x51, 0x03, 0x03, 0xD0, 0x90, 0x20, 0xFF, 0x2F, 0x00}));
    EXPECT_EQ(song.endTick, 48u);
    // 16 ticks at 120 bpm, then 32 at 240 bpm.
    EXPECT_EQ(song.lengthMicros, 16u * 500000u / 96u + 32u * 250000u / 96u);
}

TEST(MidiFile, ATrackCutByTheEndOfTheFilePlaysUpToItsLastWholeEvent) {
    // The chunk claims more bytes than follow, and the last note-off lacks a byte.
    Bytes file =
        File(0, 96, {TrackChunk({0x00, 0x90, 60, 100, 0x10, 0x91, 62, 100, 0x60, 0x80, 60})});
    file[21] = 0x40;  // the chunk's length
    const midi::Song song = Read(file);
    EXPECT_EQ(song.smf,
              Canonical({0x00, 0x90, 60, 100, 0x10, 0x91, 62, 100, 0x00, 0xFF, 0x2F, 0x00}));
    EXPECT_EQ(song.endTick, 16u);
}

TEST(MidiFile, UnknownChunksAndBytesAfterTheLastTrackAreSkipped) {
    const Bytes junk = {'J', 'u', 'n', 'k', 0, 0, 0, 3, 1, 2, 3};
    Bytes file = miditest::FileWithCount(1, 2, 96,
                                         {junk, TrackChunk(TrackBody(miditest::Note(0, 60, 0, 96))),
                                          junk, TrackChunk(TrackBody({}, 200))});
    file.push_back(0x00);
    EXPECT_EQ(Read(file).endTick, 200u);
}

TEST(MidiFile, SmpteTimeBecomesTicksPerSecondAtAFixedTempo) {
    // 25 frames a second of 40 ticks: 1000 ticks a second; tempo events don't count.
    const Bytes body = TrackBody({miditest::Tempo(100000), {500, {0x90, 60, 100}}});
    const midi::Song song = Read(File(0, 0xE728, {TrackChunk(body)}));
    EXPECT_EQ(song.division, 1000);
    EXPECT_EQ(song.lengthMicros, 500000u);
    EXPECT_EQ(song.smf, Canonical({0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x83, 0x74, 0x90, 60,
                                   100, 0x00, 0xFF, 0x2F, 0x00},
                                  1000));
}

TEST(MidiFile, ATempoFasterThanATickAMicrosecondIsSlowedToIt) {
    const midi::Song song = Read(File(0, 96, {TrackChunk(TrackBody({miditest::Tempo(0)}, 96))}));
    EXPECT_EQ(song.lengthMicros, 96u);
}

TEST(MidiFile, LongSilencesAreKeptUpToADay) {
    // The longest delta time at the finest division: 4096 seconds.
    const midi::Song song = Read(File(0, 0x7FFF, {TrackChunk(TrackBody({}, 0x0FFFFFFF))}));
    EXPECT_EQ(song.endTick, 0x0FFFFFFFu);
    EXPECT_EQ(song.lengthMicros, 0x0FFFFFFFull * 500000u / 0x7FFF);
    // Two of them in a row, across two sequential tracks, need a delta time
    // beyond four bytes: it is split, and the result reads back the same.
    const Bytes half = TrackChunk(TrackBody({}, 0x0FFFFFFF));
    const Bytes late = TrackChunk(TrackBody(miditest::Note(0, 60, 0x0FFFFFFF, 1)));
    const midi::Song split = Read(File(2, 0x7FFF, {half, late}));
    EXPECT_EQ(split.endTick, 2u * 0x0FFFFFFF + 1u);
    const midi::Song again = Read(split.smf);
    EXPECT_EQ(again.smf, split.smf);
    EXPECT_EQ(again.endTick, split.endTick);
    EXPECT_EQ(again.lengthMicros, split.lengthMicros);
}

TEST(MidiFile, MalformedFilesAreRefusedWithAReason) {
    const Bytes note = TrackChunk(TrackBody(miditest::Note(0, 60, 0, 96)));
    Bytes shortHeader = File(0, 96, {note});
    shortHeader[7] = 5;
    Bytes longHeader = File(0, 96, {note});
    longHeader[7] = 200;
    Bytes tooMany = {0x00, 0x90, 60, 100};
    for (std::size_t i = 0; i < midi::kMaxMidiEvents; ++i)
        tooMany.insert(tooMany.end(), {0, 60, 0});
    Bytes nineLongDeltas;
    for (int i = 0; i < 9; ++i) {
        const Bytes number = miditest::Number(0x0FFFFFFF);
        nineLongDeltas.insert(nineLongDeltas.end(), number.begin(), number.end());
        nineLongDeltas.insert(nineLongDeltas.end(), {0xFF, 0x01, 0x00});
    }
    nineLongDeltas.insert(nineLongDeltas.end(), {0x00, 0xFF, 0x2F, 0x00});
    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "the file is empty"},
        {"text",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'},
         "it is not a standard MIDI file"},
        {"header only, cut", Bytes(kHeader0.begin(), kHeader0.begin() + 12),
         "it is not a standard MIDI file"},
        {"header length 5", shortHeader, "its header is too short"},
        {"header past the end", longHeader, "its header runs past the end of the file"},
        {"format 3", File(3, 96, {note}), "its format is not 0, 1 or 2"},
        {"no tracks", miditest::FileWithCount(1, 0, 96, {}), "it has no tracks"},
        {"division 0", File(0, 0, {note}), "its time division is 0"},
        {"SMPTE 23 frames", File(0, 0xE928, {note}), "its SMPTE time division is not valid"},
        {"no track chunk", miditest::FileWithCount(0, 1, 96, {}), "it has no track"},
        {"running status first", File(0, 96, {TrackChunk({0x00, 60, 100, 0x00, 0xFF, 0x2F, 0})}),
         "a track begins with running status"},
        {"five-byte delta",
         File(0, 96, {TrackChunk({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 100})}),
         "a delta time is longer than four bytes"},
        {"five-byte meta length",
         File(0, 96, {TrackChunk({0x00, 0xFF, 0x01, 0x81, 0x80, 0x80, 0x80, 0x00})}),
         "a message length is longer than four bytes"},
        {"status byte as data", File(0, 96, {TrackChunk({0x00, 0x90, 60, 0x90})}),
         "a channel message has a data byte above 127"},
        {"too many events", File(0, 96, {TrackChunk(tooMany)}), "it has too many events"},
        {"longer than a day", File(0, 96, {TrackChunk(TrackBody({}, 0x0FFFFFFF))}),
         "it lasts longer than a day"},
        {"too many ticks", File(0, 0x7FFF, {TrackChunk(nineLongDeltas)}),
         "it is longer than the sequencer can count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* why = Refusal(c.file);
        ASSERT_NE(why, nullptr);
        EXPECT_STREQ(why, c.reason);
    }
    Bytes huge(midi::kMaxMidiFileBytes + 1, 0);
    EXPECT_STREQ(Refusal(huge), "it is larger than 4 MiB");
}

}  // namespace
