// Standard MIDI files made by the tests: tracks of (delta, bytes) events
// wrapped in their chunks, with the lengths right or, for the malformed
// cases, as the test writes them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace miditest {

using Bytes = std::vector<std::uint8_t>;

struct TimedEvent {
    std::uint32_t delta;  // ticks since the event before
    Bytes bytes;          // as stored: status (or running-status data), data
};

// A delta time as a variable-length number.
Bytes Number(std::uint32_t value);
// Track bytes: each event's delta and bytes, then the end of track after
// `endDelta` more ticks (no end of track when endDelta is negative).
Bytes TrackBody(const std::vector<TimedEvent>& events, int endDelta = 0);
// "MTrk", the length of the body, the body.
Bytes TrackChunk(const Bytes& body);
// "MThd" with a length of 6, then the given track chunks.
Bytes File(int format, int division, std::initializer_list<Bytes> chunks);
// The same with a track count that need not match the chunks.
Bytes FileWithCount(int format, int tracks, int division, std::initializer_list<Bytes> chunks);

// One note of `key` on `channel` at velocity 100 for `ticks`, as two events.
std::vector<TimedEvent> Note(int channel, int key, std::uint32_t startDelta, std::uint32_t ticks);
// Controller and program events.
TimedEvent Control(int channel, int controller, int value, std::uint32_t delta = 0);
TimedEvent Program(int channel, int program, std::uint32_t delta = 0);
TimedEvent Tempo(std::uint32_t microsPerQuarter, std::uint32_t delta = 0);

// Concatenates event lists.
std::vector<TimedEvent> Join(std::initializer_list<std::vector<TimedEvent>> parts);

}  // namespace miditest
