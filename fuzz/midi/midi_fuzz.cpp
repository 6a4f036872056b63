// Fuzz harness: standard MIDI files as the music path reads them, into the
// one clean track it hands the synthesiser. Besides memory errors it checks
// that a refusal gives a reason, and that the track made from a file is
// itself a file the reader takes, and reads back to the same piece: what
// reaches the synthesiser is always well formed.
// seeds: corpus/midi
// options: -max_len=16384
#include <cstddef>
#include <cstdint>

#include "fuzz/support/input_files.h"
#include "platform/midi/smf.h"

namespace midi = platform::midi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    midi::Song song;
    const char* why = midi::ReadStandardMidi(data, size, &song);
    if (why != nullptr) {
        if (*why == '\0') fuzz::Broken("a refusal without a reason");
        return 0;
    }
    if (song.lengthMicros > midi::kMaxPieceMicros) fuzz::Broken("a piece longer than a day");
    midi::Song again;
    if (midi::ReadStandardMidi(song.smf.data(), song.smf.size(), &again) != nullptr) {
        fuzz::Broken("a clean track the reader refuses");
    }
    if (again.smf != song.smf || again.endTick != song.endTick || again.division != song.division ||
        again.lengthMicros != song.lengthMicros) {
        fuzz::Broken("a clean track that reads back as another piece");
    }
    return 0;
}
