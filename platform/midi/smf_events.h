// The reader's intermediate form: the events kept from every track, each
// with its absolute tick and its bytes in one shared arena.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::midi::detail {

struct Event {
    std::uint64_t tick;
    std::uint32_t offset;  // into Events::bytes
    std::uint32_t length;  // complete message: status byte first (0xF0 sysex, 0xFF 0x51 tempo)
};

struct Events {
    std::vector<Event> list;  // in track order, each track in time order
    std::vector<std::uint8_t> bytes;
    std::uint64_t endTick = 0;  // the latest end of track
    std::uint16_t division = 0;
    bool fixedTempo = false;  // SMPTE time: one quarter note is one second, tempo ignored
};

// Walks the file's chunks and tracks into `events`; nullptr or the reason.
const char* CollectEvents(const std::uint8_t* data, std::size_t size, Events* events);

}  // namespace platform::midi::detail
