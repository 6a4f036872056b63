// From the collected events to the piece the synthesiser plays: merged in
// time order, timed through the tempo map, limited in length, written as a
// format 0 file.
#include <algorithm>
#include <climits>

#include "platform/midi/smf.h"
#include "platform/midi/smf_events.h"

namespace platform::midi {
namespace {

using detail::Event;
using detail::Events;

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 bpm
constexpr std::uint32_t kSecondPerQuarter = 1000000;
constexpr std::uint32_t kMaxDelta = 0x0FFFFFFF;  // the largest four-byte delta time

void PutNumber(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t bytes[4];
    int n = 0;
    bytes[n++] = static_cast<std::uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0) bytes[n++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(bytes[--n]);
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t TempoOf(const std::uint8_t* event) {
    return (static_cast<std::uint32_t>(event[3]) << 16) |
           (static_cast<std::uint32_t>(event[4]) << 8) | event[5];
}

// A tick shorter than a microsecond would let the synthesiser's tick count
// race ahead of the piece; such tempos are slowed to one tick a microsecond.
std::uint32_t PlayableTempo(std::uint32_t tempo, std::uint16_t division) {
    return tempo < division ? division : tempo;
}

bool IsTempo(const Events& events, const Event& e) {
    return events.bytes[e.offset] == 0xFF;
}

std::uint64_t LengthMicros(const Events& events) {
    std::uint32_t tempo = events.fixedTempo ? kSecondPerQuarter : kDefaultTempo;
    std::uint64_t micros = 0, tick = 0;
    for (const Event& e : events.list) {
        micros += (e.tick - tick) * tempo / events.division;
        tick = e.tick;
        if (IsTempo(events, e))
            tempo = PlayableTempo(TempoOf(&events.bytes[e.offset]), events.division);
    }
    return micros + (events.endTick - tick) * tempo / events.division;
}

// A delta time beyond four bytes is split with empty text events.
void PutDelta(std::vector<std::uint8_t>& out, std::uint64_t delta) {
    while (delta > kMaxDelta) {
        PutNumber(out, kMaxDelta);
        out.insert(out.end(), {0xFF, 0x01, 0x00});
        delta -= kMaxDelta;
    }
    PutNumber(out, static_cast<std::uint32_t>(delta));
}

void PutEvent(std::vector<std::uint8_t>& out, const Events& events, const Event& e) {
    const std::uint8_t* bytes = &events.bytes[e.offset];
    if (bytes[0] == 0xF0) {
        out.push_back(0xF0);
        PutNumber(out, e.length - 1);
        out.insert(out.end(), bytes + 1, bytes + e.length);
    } else if (bytes[0] == 0xFF) {
        out.insert(out.end(), {0xFF, 0x51, 0x03});
        PutBig(out, PlayableTempo(TempoOf(bytes), events.division), 3);
    } else {
        out.insert(out.end(), bytes, bytes + e.length);
    }
}

void WriteSong(const Events& events, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(events.bytes.size() + events.list.size() * 5 + 64);
    out.insert(out.end(), {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1});
    PutBig(out, events.division, 2);
    out.insert(out.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});
    const std::size_t trackStart = out.size();
    if (events.fixedTempo) {
        out.insert(out.end(), {0x00, 0xFF, 0x51, 0x03});
        PutBig(out, kSecondPerQuarter, 3);
    }
    std::uint64_t tick = 0;
    for (const Event& e : events.list) {
        PutDelta(out, e.tick - tick);
        tick = e.tick;
        PutEvent(out, events, e);
    }
    PutDelta(out, events.endTick - tick);
    out.insert(out.end(), {0xFF, 0x2F, 0x00});
    const std::uint32_t trackLength = static_cast<std::uint32_t>(out.size() - trackStart);
    for (int i = 0; i < 4; ++i)
        out[trackStart - 4 + i] = static_cast<std::uint8_t>(trackLength >> (24 - 8 * i));
}

}  // namespace

const char* ReadStandardMidi(const std::uint8_t* data, std::size_t size, Song* song) {
    if (size > kMaxMidiFileBytes) return "it is larger than 4 MiB";
    Events events;
    if (const char* why = detail::CollectEvents(data, size, &events)) return why;
    if (events.endTick > INT_MAX) return "it is longer than the sequencer can count";
    // Tracks sound together: one time line, earlier tracks first at equal ticks.
    std::stable_sort(events.list.begin(), events.list.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    song->lengthMicros = LengthMicros(events);
    if (song->lengthMicros > kMaxPieceMicros) return "it lasts longer than a day";
    song->endTick = static_cast<std::uint32_t>(events.endTick);
    song->division = events.division;
    WriteSong(events, song->smf);
    return nullptr;
}

}  // namespace platform::midi
