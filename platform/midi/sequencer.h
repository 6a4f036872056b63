// The sequencer service: command strings in, replies and completion notices
// out, as the music module expects of the platform's multimedia commands.
// One device at a time, under the alias its open command names. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform::midi {

// Carries out one command string (mci_command.h has the grammar). `reply`
// (may be null) receives a status reply ("playing", "stopped"), NUL-ended
// within `replyBytes`, and is left alone on failure. `notify` is the window
// that "play ALIAS notify" reports the end of the piece to. Returns 0, or an
// MCIERR_ code. When music can't sound at all (no sound output, no sound
// font), the open command fails and one line on stderr says why, once; a
// file that can't be played fails its open with one line naming the reason.
std::uint32_t SendString(const char* command, char* reply, std::uint32_t replyBytes, HWND notify);

// Every command string received, oldest first: the last kCommandLogSize.
inline constexpr std::size_t kCommandLogSize = 1024;
std::vector<std::string> ReceivedCommands();
void ClearReceivedCommands();

}  // namespace platform::midi
