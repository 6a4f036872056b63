// Music written as standard MIDI files (format 0): notes with their start
// and length in ticks, turned into the file's delta-timed events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct MidiNote {
    uint32_t start = 0;   // ticks from the beginning
    uint32_t length = 0;  // ticks
    uint8_t channel = 0;
    uint8_t key = 60;  // 60 is middle C
    uint8_t velocity = 96;
};

struct MidiTune {
    uint16_t ticksPerQuarter = 96;
    uint32_t microsPerQuarter = 500000;  // 120 beats a minute
    std::vector<uint8_t> programs;       // the General MIDI program of channel 0, 1, ...
    std::vector<MidiNote> notes;
};

// The bytes of the file: header, then one track with the tempo, the
// programs and the notes (a note's end before another's start at the same tick).
std::vector<uint8_t> MidiFileBytes(const MidiTune& tune);

struct DataFile {
    std::string file;
    std::vector<uint8_t> bytes;
};

// "gal_tune.mid": eight bars of a vibraphone tune over a bass, about 16 s.
std::vector<DataFile> GalleryMusic();

}  // namespace assets
