// The music module over the sequencer's command strings. Their results are
// not examined: a missing file or an absent device leaves them failing
// silently, and the game plays on.
#include "lib/sound/midi.h"

#include <cstdio>

#include "lib/system/app_state.h"
#include "lib/system/paths.h"
#include "platform/midi/sequencer.h"
#include "platform/text_encoding.h"

namespace ymSound {

namespace {

constexpr int kCommandBytes = 256;

void Send(const char* command, platform::HWND notify = nullptr) {
    platform::midi::SendString(command, nullptr, 0, notify);
}

void Rewind() {
    Send("seek midi to start");
    Send("play midi notify", ymSystem::App.window);
}

}  // namespace

void InitMidi() {
    MidiOpen = 0;
    MidiLoop = 1;
}

void PlayMidi(const char* name, int loop) {
    if (name == nullptr) name = "";
    char open[kCommandBytes];
    const int length = std::snprintf(open, sizeof open, "open \"%s%s\" type sequencer alias midi",
                                     ymSystem::GetPath(0), name);
    if (MidiOpen == 1) CloseMidi();
    // A path cut to fit the buffer could name another file: it is not sent.
    if (length >= 0 && length < kCommandBytes) {
        Send(open);
    } else {
        std::fprintf(stderr, "music: \"%s\" can't be played: its path is too long\n",
                     platform::Cp932ToUtf8(name).c_str());
    }
    Rewind();
    MidiOpen = 1;
    MidiLoop = loop;
}

void ReplayMidi() {
    if (MidiLoop == 1) {
        Rewind();
    } else {
        CloseMidi();
    }
}

void CloseMidi() {
    if (MidiOpen != 1) return;
    Send("stop midi");
    Send("close midi");
    MidiOpen = 0;
}

void StopMidi() {
    Send("stop midi");
    Send("close midi");
}

void EndMidiLoop() {
    MidiLoop = 0;
}

}  // namespace ymSound
