// The multimedia joystick service: joystick numbers 0 and 1 for the pads
// plugged in, and the extended reading with its flags and dead zone. Shared
// by both hosts; the host edge (joystick_edge.h) only lists and reads pads.
//
// Numbers follow the pads, not the sockets: a pad plugged in takes the lowest
// free number, a pulled pad frees its number at the next reading (which then
// fails, as for a joystick that was never there), and a pad plugged in later
// takes a free number at the next reading. A third pad waits until a number
// is free.
#pragma once

#include <cstdint>

namespace platform::joystick {

inline constexpr int kJoystickNumbers = 2;

// Which fields a reading fills (JoyInfoEx::flags).
inline constexpr std::uint32_t JOY_RETURNX = 0x001;
inline constexpr std::uint32_t JOY_RETURNY = 0x002;
inline constexpr std::uint32_t JOY_RETURNZ = 0x004;
inline constexpr std::uint32_t JOY_RETURNR = 0x008;
inline constexpr std::uint32_t JOY_RETURNU = 0x010;
inline constexpr std::uint32_t JOY_RETURNV = 0x020;
inline constexpr std::uint32_t JOY_RETURNPOV = 0x040;
inline constexpr std::uint32_t JOY_RETURNBUTTONS = 0x080;
inline constexpr std::uint32_t JOY_RETURNALL = 0x0FF;
// Positions within kDeadZone of the middle read as the middle, so a stick
// at rest reads the same every time.
inline constexpr std::uint32_t JOY_USEDEADZONE = 0x800;

// Results of a reading.
inline constexpr std::uint32_t JOYERR_NOERROR = 0;
inline constexpr std::uint32_t JOYERR_PARMS = 165;      // no such number, or a bad record
inline constexpr std::uint32_t JOYERR_UNPLUGGED = 167;  // nothing plugged in under that number

// The middle of the position range, where a stick at rest reads.
inline constexpr std::uint32_t kMiddlePosition = 32767;
// Half-width of the dead zone in position units (an eighth of each half of
// the range): enough for a worn stick's drift, far below the halfway marks
// at which the library counts a direction.
inline constexpr std::uint32_t kDeadZone = 4096;
// The point of view a pad reports: pads are read by their stick only.
inline constexpr std::uint32_t JOY_POVCENTERED = 0xFFFF;

// The extended reading record: thirteen 32-bit fields, 52 bytes. The caller
// sets size (kJoyInfoExSize) and flags; a reading writes only the fields
// the flags ask for. Positions are 0..65535; bit n - 1 of buttons is button n.
struct JoyInfoEx {
    std::uint32_t size;
    std::uint32_t flags;
    std::uint32_t xpos, ypos, zpos, rpos, upos, vpos;
    std::uint32_t buttons;
    std::uint32_t buttonNumber;  // how many buttons are down
    std::uint32_t pov;
    std::uint32_t reserved1, reserved2;
};
inline constexpr std::uint32_t kJoyInfoExSize = 52;
static_assert(sizeof(JoyInfoEx) == kJoyInfoExSize);

// Reads joystick `number` (0 or 1) into `info`, after taking up newly plugged
// pads and letting pulled ones go. Only a pad's x and y position and its
// buttons are read: the other axes report the middle and the point of view
// JOY_POVCENTERED. Main thread. Returns JOYERR_NOERROR, JOYERR_UNPLUGGED or
// JOYERR_PARMS.
std::uint32_t JoyGetPosEx(std::uint32_t number, JoyInfoEx* info);

// The joystick configuration may have changed: looks at the plugged pads
// again at once. `flags` is unused (0).
std::uint32_t JoyConfigChanged(std::uint32_t flags);

}  // namespace platform::joystick
