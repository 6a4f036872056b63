// The sound font search: the setting first, then the packaged fonts.
#include "platform/midi/soundfont.h"

#include <unistd.h>

#include "platform/settings.h"

namespace platform::midi {
namespace {

// The small font the install script brings first (6 MB, loads in tens of
// milliseconds), then whatever Debian's default General MIDI font points to.
constexpr const char* kStandardFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

}  // namespace

const char* FindSoundFont() {
    const char* chosen = settings::Text(settings::Id::SoundFont);
    if (*chosen != '\0') return chosen;
    for (const char* path : kStandardFonts) {
        if (access(path, R_OK) == 0) return path;
    }
    return nullptr;
}

}  // namespace platform::midi
