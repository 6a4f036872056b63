// The chunk and track walk of a standard MIDI file: header checks, running
// status, delta times, and the events worth keeping for playback.
#include <cstring>

#include "platform/midi/smf.h"
#include "platform/midi/smf_events.h"

namespace platform::midi::detail {
namespace {

// System exclusive messages longer than this are dropped (no synthesiser
// message is that long); the file still plays.
constexpr std::uint32_t kMaxSysexBytes = 64u * 1024u;

// Big-endian reads for chunk headers. Callers check first that four, or two, bytes are there.
std::uint32_t Big32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

std::uint16_t Big16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// Data bytes that follow a system common or real-time status byte.
std::size_t SystemDataBytes(std::uint8_t status) {
    // Read calls this only for statuses other than 0xF0, 0xF7 and 0xFF. 0xF1 and 0xF3 carry one
    // data byte, 0xF2 two, and the rest none.
    switch (status) {
        case 0xF1:
        case 0xF3:
            return 1;
        case 0xF2:
            return 2;
        default:
            return 0;
    }
}

// Ok means an event was read. Cut means the bytes ran out mid-event, so the track ends at its last
// whole event. Bad means a malformed event, which refuses the whole file with `reason_`.
enum class Step { Ok, Cut, Bad };

// One track's bytes, read front to back.
class TrackReader {
  public:
    // Keeps only pointers, so `data` and `events` must outlive the reader. `length` is the track
    // body after clipping to the file.
    TrackReader(const std::uint8_t* data, std::size_t length, Events* events)
        : data_(data), length_(length), events_(events) {}

    // Reads events from `tick` until the end of track or the end of the
    // bytes; `*endTick` is where the track ends.
    const char* Read(std::uint64_t tick, std::uint64_t* endTick) {
        // Running status stays 0 until the first channel message. Only channel messages set it;
        // later messages that start with a data byte reuse it.
        std::uint8_t running = 0;
        *endTick = tick;
        while (pos_ < length_) {
            std::uint32_t delta = 0;
            Step step = Number(&delta);
            if (step == Step::Bad) return "a delta time is longer than four bytes";
            // A delta with no status byte after it ends the track quietly.
            if (step == Step::Cut || pos_ >= length_) return nullptr;
            const std::uint64_t at = tick + delta;
            std::uint8_t status = data_[pos_];
            // A byte below 0x80 is the first data byte of a running-status message. `pos_` is left
            // on it, so Channel reads it as data.
            if (status < 0x80) {
                if (running == 0) return "a track begins with running status";
                status = running;
            } else {
                ++pos_;
            }
            bool ended = false;
            if (status < 0xF0) {
                step = Channel(status, at);
                running = status;
            } else if (status == 0xF0) {
                step = Sysex(at);
            } else if (status == 0xF7) {
                step = Skip();
            } else if (status == 0xFF) {
                step = Meta(at, &ended);
            } else {
                // For example 0xF2 skips two bytes, or cuts the track if fewer remain.
                step = Bytes(SystemDataBytes(status)) ? Step::Ok : Step::Cut;
            }
            if (step == Step::Bad) return reason_;
            if (step == Step::Cut) return nullptr;
            // The list is shared by all tracks, so the limit counts kept events across the whole
            // file. The file is refused once it exceeds kMaxMidiEvents.
            if (events_->list.size() > kMaxMidiEvents) return "it has too many events";
            // Time advances only after a whole event, so `*endTick` is always the time of the last
            // complete event.
            tick = at;
            *endTick = tick;
            // An end-of-track meta event stops the track; any bytes after it are ignored.
            if (ended) return nullptr;
        }
        return nullptr;
    }

  private:
    // A variable-length number of at most four bytes.
    Step Number(std::uint32_t* value) {
        *value = 0;
        // Seven bits per byte, most significant first. For example, 0x81 0x00 gives 128. A fourth
        // byte that still has its top bit set is Bad, so the largest value is 0x0FFFFFFF.
        for (int i = 0; i < 4; ++i) {
            if (pos_ >= length_) return Step::Cut;
            const std::uint8_t byte = data_[pos_++];
            *value = (*value << 7) | (byte & 0x7Fu);
            if ((byte & 0x80) == 0) return Step::Ok;
        }
        return Step::Bad;
    }

    bool Bytes(std::size_t n) {
        // Written as a subtraction so that `pos_ + n` cannot overflow; `pos_` never passes
        // `length_`.
        if (length_ - pos_ < n) return false;
        pos_ += n;
        return true;
    }

    // Appends head then body to the shared arena, and records where they start and their total
    // length as one event.
    void Keep(std::uint64_t tick, const std::uint8_t* head, std::size_t headLength,
              const std::uint8_t* body, std::size_t bodyLength) {
        std::vector<std::uint8_t>& bytes = events_->bytes;
        const std::size_t offset = bytes.size();
        bytes.insert(bytes.end(), head, head + headLength);
        bytes.insert(bytes.end(), body, body + bodyLength);
        events_->list.push_back(Event{tick, static_cast<std::uint32_t>(offset),
                                      static_cast<std::uint32_t>(headLength + bodyLength)});
    }

    Step Channel(std::uint8_t status, std::uint64_t tick) {
        const std::uint8_t kind = status & 0xF0;
        // Program change (0xC0) and channel pressure (0xD0) take one data byte; the other channel
        // messages take two.
        const std::size_t n = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        if (length_ - pos_ < n) return Step::Cut;
        for (std::size_t i = 0; i < n; ++i) {
            if (data_[pos_ + i] >= 0x80) {
                reason_ = "a channel message has a data byte above 127";
                return Step::Bad;
            }
        }
        // The status is passed in separately, so running-status messages are still stored
        // complete, with the status byte first.
        Keep(tick, &status, 1, data_ + pos_, n);
        pos_ += n;
        return Step::Ok;
    }

    // Length-prefixed bytes: where they start and how many.
    Step Block(std::size_t* start, std::uint32_t* length) {
        const Step step = Number(length);
        // Only an over-long length number is Bad. A length that runs past the track's bytes is a
        // Cut.
        if (step == Step::Bad) reason_ = "a message length is longer than four bytes";
        if (step != Step::Ok) return step;
        *start = pos_;
        return Bytes(*length) ? Step::Ok : Step::Cut;
    }

    Step Sysex(std::uint64_t tick) {
        std::size_t start = 0;
        std::uint32_t length = 0;
        const Step step = Block(&start, &length);
        // An oversize message is still stepped over but not kept. Cut and Bad results pass through
        // unchanged.
        if (step == Step::Ok && length <= kMaxSysexBytes) {
            const std::uint8_t head = 0xF0;
            // Stored as 0xF0 followed by the message bytes, without the length number.
            Keep(tick, &head, 1, data_ + start, length);
        }
        return step;
    }

    // 0xF7 escape messages are read over and thrown away.
    Step Skip() {
        std::size_t start = 0;
        std::uint32_t length = 0;
        return Block(&start, &length);
    }

    Step Meta(std::uint64_t tick, bool* ended) {
        if (pos_ >= length_) return Step::Cut;
        const std::uint8_t type = data_[pos_++];
        std::size_t start = 0;
        std::uint32_t length = 0;
        const Step step = Block(&start, &length);
        if (step != Step::Ok) return step;
        // Meta types other than end of track and a three-byte tempo are stepped over and not kept.
        if (type == 0x2F) {
            *ended = true;
        } else if (type == 0x51 && length == 3 && !events_->fixedTempo) {
            const std::uint8_t head[3] = {0xFF, 0x51, 0x03};
            Keep(tick, head, 3, data_ + start, 3);
        }
        return Step::Ok;
    }

    const std::uint8_t* data_;
    std::size_t length_;
    std::size_t pos_ = 0;
    Events* events_;
    const char* reason_ = nullptr;
};

// The header's time division as ticks per quarter note; SMPTE time (frames
// per second times ticks per frame) becomes ticks per second at a fixed
// tempo of one quarter note a second.
const char* TakeDivision(std::uint16_t division, Events* events) {
    if (division == 0) return "its time division is 0";
    if ((division & 0x8000) == 0) {
        events->division = division;
        return nullptr;
    }
    // The high byte holds minus the frame rate in two's complement. For example, 0xE7 gives 256 -
    // 231 = 25; with 40 ticks per frame the division becomes 25 × 40 = 1000 ticks a second.
    const int frames = 256 - (division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if ((frames != 24 && frames != 25 && frames != 29 && frames != 30) || ticksPerFrame == 0)
        return "its SMPTE time division is not valid";
    // 29 stands for 29.97 frames a second.
    events->division = static_cast<std::uint16_t>((frames == 29 ? 30 : frames) * ticksPerFrame);
    // Set before any track is read, which Meta relies on to drop tempo events.
    events->fixedTempo = true;
    return nullptr;
}

}  // namespace

const char* CollectEvents(const std::uint8_t* data, std::size_t size, Events* events) {
    if (size == 0) return "the file is empty";
    if (size < 14 || std::memcmp(data, "MThd", 4) != 0) return "it is not a standard MIDI file";
    const std::uint32_t headerLength = Big32(data + 4);
    if (headerLength < 6) return "its header is too short";
    // `size` is at least 14 here, so `size - 8` cannot wrap.
    if (headerLength > size - 8) return "its header runs past the end of the file";
    const std::uint16_t format = Big16(data + 8);
    const std::uint16_t tracks = Big16(data + 10);
    if (format > 2) return "its format is not 0, 1 or 2";
    if (tracks == 0) return "it has no tracks";
    if (const char* why = TakeDivision(Big16(data + 12), events)) return why;

    // Chunks start after the header's declared length, so extra header bytes beyond six are
    // skipped.
    std::size_t pos = 8 + static_cast<std::size_t>(headerLength);
    int found = 0;
    std::uint64_t nextStart = 0;  // format 2: each track follows the one before
    // Stops once as many MTrk chunks as the header declares have been read, or when fewer than
    // eight bytes remain for a chunk header.
    while (found < tracks && size - pos >= 8) {
        const std::uint8_t* id = data + pos;
        const std::uint32_t length = Big32(data + pos + 4);
        pos += 8;
        const std::size_t available = size - pos;
        // A chunk longer than the rest of the file is clipped to what remains. Its track is still
        // read, and then the loop stops.
        const std::size_t body = length < available ? length : available;
        // Chunks with any other id are stepped over unread.
        if (std::memcmp(id, "MTrk", 4) == 0) {
            ++found;
            std::uint64_t end = 0;
            TrackReader reader(data + pos, body, events);
            // Format 0 and 1 tracks all start at tick 0; a format 2 track starts where the
            // previous track ended.
            const std::uint64_t start = format == 2 ? nextStart : 0;
            if (const char* why = reader.Read(start, &end)) return why;
            if (end > events->endTick) events->endTick = end;
            nextStart = end;
        }
        if (length > available) break;
        pos += length;
    }
    // For example, the header declares tracks but only chunks with other ids follow it.
    if (found == 0) return "it has no track";
    return nullptr;
}

}  // namespace platform::midi::detail
