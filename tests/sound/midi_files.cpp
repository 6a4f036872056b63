/*
 * Builds Standard MIDI File bytes for the tests from the bottom up. Note, Control, Program and
 * Tempo make events whose bytes are raw status and data, and Join concatenates lists of them.
 * TrackBody puts each delta as a variable-length number before its event's bytes, and TrackChunk
 * wraps the body in "MTrk" with a big-endian four-byte length. File or FileWithCount then put the
 * "MThd" header first and the chunks after it, in the order given.
 */
#include "midi_files.h"

namespace miditest {
namespace {

void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// Writes the low `bytes` bytes of value, most significant first, and drops any higher bytes;
// Big(6, 2) gives {0x00, 0x06}.
Bytes Big(std::uint32_t value, int bytes) {
    Bytes out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return out;
}

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

}  // namespace

// Builds from the end: the lowest seven bits go last with the top bit clear, and each higher group
// is put in front with the top bit set. For 200 the last byte is 0x48, value becomes 1, and the
// result is {0x81, 0x48}; zero gives {0x00}.
Bytes Number(std::uint32_t value) {
    Bytes out{Byte(value & 0x7F)};
    while ((value >>= 7) != 0) out.insert(out.begin(), Byte((value & 0x7F) | 0x80));
    return out;
}

Bytes TrackBody(const std::vector<TimedEvent>& events, int endDelta) {
    Bytes out;
    for (const TimedEvent& e : events) {
        Append(out, Number(e.delta));
        Append(out, e.bytes);
    }
    // A negative endDelta leaves the track without its end-of-track event, for the malformed
    // cases.
    if (endDelta >= 0) {
        Append(out, Number(static_cast<std::uint32_t>(endDelta)));
        Append(out, {0xFF, 0x2F, 0x00});
    }
    return out;
}

Bytes TrackChunk(const Bytes& body) {
    Bytes out{'M', 'T', 'r', 'k'};
    Append(out, Big(static_cast<std::uint32_t>(body.size()), 4));
    Append(out, body);
    return out;
}

// The header length is always 6 and the track count is written as passed, so it can disagree with
// the number of chunks.
Bytes FileWithCount(int format, int tracks, int division, std::initializer_list<Bytes> chunks) {
    Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    Append(out, Big(static_cast<std::uint32_t>(format), 2));
    Append(out, Big(static_cast<std::uint32_t>(tracks), 2));
    Append(out, Big(static_cast<std::uint32_t>(division), 2));
    for (const Bytes& chunk : chunks) Append(out, chunk);
    return out;
}

Bytes File(int format, int division, std::initializer_list<Bytes> chunks) {
    return FileWithCount(format, static_cast<int>(chunks.size()), division, chunks);
}

std::vector<TimedEvent> Note(int channel, int key, std::uint32_t startDelta, std::uint32_t ticks) {
    // The note-off follows the note-on by `ticks`, with velocity 0; the channel is ORed into each
    // status byte.
    return {{startDelta, {Byte(0x90 | channel), Byte(key), 100}},
            {ticks, {Byte(0x80 | channel), Byte(key), 0}}};
}

TimedEvent Control(int channel, int controller, int value, std::uint32_t delta) {
    return {delta, {Byte(0xB0 | channel), Byte(controller), Byte(value)}};
}

TimedEvent Program(int channel, int program, std::uint32_t delta) {
    return {delta, {Byte(0xC0 | channel), Byte(program)}};
}

// Only the low 24 bits of the tempo are stored, high byte first, after the set-tempo meta header.
TimedEvent Tempo(std::uint32_t microsPerQuarter, std::uint32_t delta) {
    return {delta,
            {0xFF, 0x51, 0x03, Byte(microsPerQuarter >> 16), Byte(microsPerQuarter >> 8),
             Byte(microsPerQuarter)}};
}

std::vector<TimedEvent> Join(std::initializer_list<std::vector<TimedEvent>> parts) {
    std::vector<TimedEvent> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace miditest
