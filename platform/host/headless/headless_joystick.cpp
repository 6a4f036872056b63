// The headless joystick edge: the script's pads, listed in the order they
// were plugged in.
#include "platform/host/headless/headless_joystick.h"

#include "platform/host/headless/headless_edges.h"
#include "platform/joystick/joystick.h"

namespace platform::headless {
namespace {

// One script pad slot: the slot index is the script's letter, id is what the program sees.
struct ScriptPad {
    bool plugged = false;
    std::uint32_t id = 0;  // new at every plugging, as a real host's ids are
    joystick::PadReading reading;
};

ScriptPad gPads[kScriptPads];
// Counts pluggings and is never reused, so a pad pulled and plugged again gets a new id; the first
// id is 1.
std::uint32_t gLastId = 0;

bool IsPad(int pad) {
    return pad >= 0 && pad < kScriptPads;
}

bool IsPlugged(int pad) {
    return IsPad(pad) && gPads[pad].plugged;
}

// Each pass picks the smallest plugged id above the last one listed, so ids 5 and 2 are listed 2
// then 5; it stops at capacity or when none is left.
int ListPads(std::uint32_t* ids, int capacity) {
    // Ids grow with every plugging, so ordering by id is plugging order.
    int count = 0;
    // Starting at 0 finds every pad because ids start at 1.
    std::uint32_t after = 0;
    while (count < capacity) {
        const ScriptPad* next = nullptr;
        for (const ScriptPad& p : gPads) {
            if (p.plugged && p.id > after && (next == nullptr || p.id < next->id)) next = &p;
        }
        if (next == nullptr) break;
        ids[count++] = next->id;
        after = next->id;
    }
    return count;
}

// Looks up by id, not slot: an id from before a pull finds nothing, returns false and leaves
// reading as it was.
bool ReadPad(std::uint32_t id, joystick::PadReading* reading) {
    for (const ScriptPad& p : gPads) {
        if (p.plugged && p.id == id) {
            *reading = p.reading;
            return true;
        }
    }
    return false;
}

}  // namespace

const joystick::JoystickEdge kJoystickEdge = {
    .listPads = ListPads,
    .readPad = ReadPad,
};

void PlugPad(int pad) {
    if (!IsPad(pad) || gPads[pad].plugged) return;
    gPads[pad].plugged = true;
    gPads[pad].id = ++gLastId;
    // At rest: stick centred, no button down.
    gPads[pad].reading = {joystick::kMiddlePosition, joystick::kMiddlePosition, 0};
}

void PullPad(int pad) {
    // The id and reading stay until the next PlugPad replaces both.
    if (IsPad(pad)) gPads[pad].plugged = false;
}

void SetPadStick(int pad, std::uint32_t x, std::uint32_t y) {
    if (!IsPlugged(pad)) return;
    gPads[pad].reading.x = x > 65535 ? 65535 : x;
    gPads[pad].reading.y = y > 65535 ? 65535 : y;
}

void SetPadButton(int pad, int button, bool down) {
    if (!IsPlugged(pad) || button < 1 || button > 32) return;
    // Button 1 is bit 0 and button 32 bit 31; the range check keeps the shift below 32.
    const std::uint32_t bit = 1u << (button - 1);
    if (down) {
        gPads[pad].reading.buttons |= bit;
    } else {
        gPads[pad].reading.buttons &= ~bit;
    }
}

}  // namespace platform::headless
