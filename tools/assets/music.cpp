/*
 * Turns a MidiTune into a single-track Standard MIDI File. Each note becomes a note-on and a
 * note-off event, and the events are sorted by tick. They are then written as delta times after a
 * tempo event and one program change per channel, and the track ends with an end-of-track event.
 * GalleryMusic composes a melody on channel 0 and a bass on channel 1, and returns the file as
 * "gal_tune.mid".
 */
#include "tools/assets/music.h"

#include <algorithm>
#include <tuple>

namespace assets {

namespace {

// Writes the low `bytes` bytes of value, most significant first; for example, (6, 4) gives 00 00
// 00 06.
void AppendBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A delta time: seven bits a byte, the high bit set on all but the last.
void AppendVariable(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    // Groups are collected from the low end and emitted in reverse. For example, 200 gives groups
    // 0x48 and 0x01, which are written as 0x81 0x48. The do-while makes zero a single 0x00 byte.
    do {
        groups[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

struct Event {
    uint32_t tick;
    // When one note ends on the tick where another begins, the note-off is written first.
    int order;  // at one tick: ends (0) before starts (1)
    uint8_t status, data1, data2;
};

}  // namespace

std::vector<uint8_t> MidiFileBytes(const MidiTune& tune) {
    std::vector<Event> events;
    for (const MidiNote& n : tune.notes) {
        events.push_back({n.start, 1, static_cast<uint8_t>(0x90 | n.channel), n.key, n.velocity});
        events.push_back({n.start + n.length, 0, static_cast<uint8_t>(0x80 | n.channel), n.key, 0});
    }
    // A stable sort keeps events with an equal tick and order in the order the notes were listed.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });

    std::vector<uint8_t> track;
    AppendVariable(track, 0);
    track.insert(track.end(), {0xFF, 0x51, 0x03});
    AppendBig(track, tune.microsPerQuarter, 3);
    for (std::size_t channel = 0; channel < tune.programs.size(); ++channel) {
        AppendVariable(track, 0);
        track.push_back(static_cast<uint8_t>(0xC0 | channel));
        track.push_back(tune.programs[channel]);
    }
    uint32_t now = 0;
    for (const Event& e : events) {
        // The delta is never negative, because the events are sorted by tick.
        AppendVariable(track, e.tick - now);
        now = e.tick;
        track.insert(track.end(), {e.status, e.data1, e.data2});
    }
    AppendVariable(track, 0);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    AppendBig(file, 6, 4);
    AppendBig(file, 0, 2);  // format 0: one track
    AppendBig(file, 1, 2);
    AppendBig(file, tune.ticksPerQuarter, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    AppendBig(file, static_cast<uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::vector<DataFile> GalleryMusic() {
    constexpr uint32_t kBeat = 96;
    // The melody by beats: key and length in beats.
    constexpr struct {
        uint8_t key;
        uint32_t beats;
    } kMelody[] = {
        {64, 1}, {67, 1}, {69, 1}, {67, 1}, {64, 1}, {62, 1}, {60, 2}, {62, 1}, {64, 1},
        {67, 1}, {69, 1}, {72, 2}, {69, 1}, {67, 1}, {64, 1}, {67, 1}, {69, 1}, {72, 1},
        {74, 1}, {72, 1}, {69, 2}, {67, 1}, {64, 1}, {62, 1}, {64, 1}, {60, 4},
    };
    // The bass: each bar's root on beat 1 and its fifth on beat 3.
    constexpr uint8_t kRoots[] = {48, 48, 43, 41, 48, 50, 43, 48};

    MidiTune tune;
    tune.programs = {11, 32};  // vibraphone, acoustic bass
    uint32_t tick = 0;
    for (const auto& note : kMelody) {
        // Each note is 8 ticks shorter than its slot, so a two-beat note lasts 184 ticks. The
        // melody's slots add up to 32 beats, which fills the eight four-beat bars of the bass.
        tune.notes.push_back({tick, note.beats * kBeat - 8, 0, note.key, 100});
        tick += note.beats * kBeat;
    }
    for (uint32_t bar = 0; bar < std::size(kRoots); ++bar) {
        // Bars are four beats long, so bar 2 starts at tick 768 and its fifth, 7 semitones above
        // the root, starts at tick 960.
        const uint32_t start = bar * 4 * kBeat;
        tune.notes.push_back({start, 2 * kBeat - 8, 1, kRoots[bar], 90});
        tune.notes.push_back(
            {start + 2 * kBeat, 2 * kBeat - 8, 1, static_cast<uint8_t>(kRoots[bar] + 7), 80});
    }
    return {{"gal_tune.mid", MidiFileBytes(tune)}};
}

}  // namespace assets
