// Background music: one standard MIDI file at a time from the program's
// directory, played by the platform's sequencer under the alias "midi" and
// looped by this module when the window procedure hands it the end notice.
// Its state, MidiOpen and MidiLoop, is in the module's state header.
#pragma once

#include "lib/sound/sound_objects.h"

namespace ymSound {

// MidiOpen 0, MidiLoop 1. Called by ymDraw::Screen.
void InitMidi();
// Closes an open piece, opens `name` (in the program's directory), rewinds
// and plays it with the end notice to the program's window; MidiOpen 1 and
// MidiLoop = loop whether or not the commands succeed.
void PlayMidi(const char* name, int loop);
// At the end of the piece: from the start again (MidiLoop 1) or CloseMidi.
void ReplayMidi();
// When a piece is open: stop, close, MidiOpen 0.
void CloseMidi();
// Stop and close without looking at or changing MidiOpen.
void StopMidi();
// The piece plays to its end and then closes.
void EndMidiLoop();

}  // namespace ymSound
