// Where the General MIDI sound font is: the YM_SOUNDFONT setting, else the
// first of Debian's standard places that holds one.
#pragma once

namespace platform::midi {

// The sound font's path, or nullptr when there is none.
const char* FindSoundFont();

}  // namespace platform::midi
