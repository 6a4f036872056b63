// The headless host's pads, plugged in, pulled, steered and pressed by the
// input script. Pads are named by the script (0 to kScriptPads - 1 here, the
// letters a to h there); the program numbers them as it numbers real pads.
#pragma once

#include <cstdint>

namespace platform::headless {

inline constexpr int kScriptPads = 8;

// Plugs a pad in at rest: stick in the middle (32767, 32767), no button
// down. A pad already plugged in stays as it is.
void PlugPad(int pad);
void PullPad(int pad);
// Stick position, 0..65535 on each axis, of a pad that is plugged in.
void SetPadStick(int pad, std::uint32_t x, std::uint32_t y);
// Button 1 to 32 down or up, of a pad that is plugged in.
void SetPadButton(int pad, int button, bool down);

}  // namespace platform::headless
