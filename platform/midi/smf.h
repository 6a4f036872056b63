// Standard MIDI files, read defensively and rewritten for the synthesiser as
// one clean track: every byte bounds-checked, sizes limited before anything
// is allocated, malformed files refused with a reason. Pure logic, callable
// on any byte buffer (a fuzz harness's entry point is ReadStandardMidi).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::midi {

// Larger files are refused before they are read.
inline constexpr std::size_t kMaxMidiFileBytes = 4u * 1024u * 1024u;
// More kept events (notes, controllers, tempo, system exclusive) than this
// are refused, which bounds the memory a file can make us use.
inline constexpr std::size_t kMaxMidiEvents = 1u << 20;
// Pieces longer than a day are refused: the synthesiser counts time in
// milliseconds in 32 bits, and no music is that long.
inline constexpr std::uint64_t kMaxPieceMicros = 24ull * 3600ull * 1000000ull;

struct Song {
    // Format 0, one track: channel messages with their status byte, system
    // exclusive, tempo, and the end of track at `endTick`. Tracks of a
    // format 1 file sound together; those of a format 2 file one after another.
    std::vector<std::uint8_t> smf;
    std::uint32_t endTick;       // where the piece ends, in ticks
    std::uint16_t division;      // ticks per quarter note in `smf`
    std::uint64_t lengthMicros;  // from the start to the end of track
};

// Reads `size` bytes of a standard MIDI file into `song`. Returns nullptr, or
// a short English reason the bytes are no playable piece (`song` is then
// unspecified). A track cut short by the end of the file plays up to its last
// whole event; system common and real-time bytes inside a track are skipped.
const char* ReadStandardMidi(const std::uint8_t* data, std::size_t size, Song* song);

}  // namespace platform::midi
