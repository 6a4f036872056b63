// The joystick numbers over the host's pads, and the extended reading.
#include "platform/joystick/joystick.h"

#include <bit>

#include "platform/host/host.h"

namespace platform::joystick {
namespace {

// A joystick number's claim on one host pad; used false means the number is free.
struct NumberSlot {
    bool used = false;
    std::uint32_t padId = 0;
};

NumberSlot gSlots[kJoystickNumbers];

bool Listed(std::uint32_t id, const std::uint32_t* ids, int count) {
    for (int i = 0; i < count; ++i) {
        if (ids[i] == id) return true;
    }
    return false;
}

bool Numbered(std::uint32_t id) {
    for (const NumberSlot& slot : gSlots) {
        if (slot.used && slot.padId == id) return true;
    }
    return false;
}

// Lets pulled pads go and gives waiting pads the free numbers, oldest first.
void FollowPlugging() {
    std::uint32_t ids[kMaxPads];
    int count = host::Joystick().listPads(ids, kMaxPads);
    // Clamped to 0..kMaxPads so the loops below never read past ids.
    if (count < 0) count = 0;
    if (count > kMaxPads) count = kMaxPads;
    // Freeing pulled pads first lets pads newly listed in this same call take their numbers: with
    // slots {A, B} and the host listing {B, C}, slot 0 is freed and then given C, while slot 1
    // keeps B.
    for (NumberSlot& slot : gSlots) {
        if (slot.used && !Listed(slot.padId, ids, count)) slot = NumberSlot{};
    }
    for (int i = 0; i < count; ++i) {
        if (Numbered(ids[i])) continue;
        for (NumberSlot& slot : gSlots) {
            if (!slot.used) {
                slot = NumberSlot{true, ids[i]};
                break;
            }
        }
    }
}

// The distance is taken in whichever direction keeps it unsigned: 30000 is 2767 from the middle,
// below 4096, so it reads 32767; 40000 is 7233 away and stays 40000.
std::uint32_t WithDeadZone(std::uint32_t position) {
    const std::uint32_t distance =
        position > kMiddlePosition ? position - kMiddlePosition : kMiddlePosition - position;
    return distance < kDeadZone ? kMiddlePosition : position;
}

}  // namespace

std::uint32_t JoyGetPosEx(std::uint32_t number, JoyInfoEx* info) {
    if (number >= kJoystickNumbers || info == nullptr || info->size != kJoyInfoExSize) {
        return JOYERR_PARMS;
    }
    FollowPlugging();
    NumberSlot& slot = gSlots[number];
    PadReading pad;
    if (!slot.used) return JOYERR_UNPLUGGED;
    // A pad that fails to read loses its number at once, so the next FollowPlugging can give that
    // number to another listed pad.
    if (!host::Joystick().readPad(slot.padId, &pad)) {
        slot = NumberSlot{};
        return JOYERR_UNPLUGGED;
    }
    const std::uint32_t flags = info->flags;
    const bool deadZone = (flags & JOY_USEDEADZONE) != 0;
    if ((flags & JOY_RETURNX) != 0) info->xpos = deadZone ? WithDeadZone(pad.x) : pad.x;
    if ((flags & JOY_RETURNY) != 0) info->ypos = deadZone ? WithDeadZone(pad.y) : pad.y;
    if ((flags & JOY_RETURNZ) != 0) info->zpos = kMiddlePosition;
    if ((flags & JOY_RETURNR) != 0) info->rpos = kMiddlePosition;
    if ((flags & JOY_RETURNU) != 0) info->upos = kMiddlePosition;
    if ((flags & JOY_RETURNV) != 0) info->vpos = kMiddlePosition;
    if ((flags & JOY_RETURNPOV) != 0) info->pov = JOY_POVCENTERED;
    if ((flags & JOY_RETURNBUTTONS) != 0) {
        info->buttons = pad.buttons;
        // Counts the set bits: buttons 0b101 (buttons 1 and 3 down) gives 2.
        info->buttonNumber = static_cast<std::uint32_t>(std::popcount(pad.buttons));
    }
    return JOYERR_NOERROR;
}

// The flags are ignored; only the plugged pads are looked at again.
std::uint32_t JoyConfigChanged(std::uint32_t) {
    FollowPlugging();
    return JOYERR_NOERROR;
}

}  // namespace platform::joystick
