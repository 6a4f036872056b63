// Which voices of an object an operation acts on.
#pragma once

#include "lib/sound/sound_objects.h"

namespace ymSound {

// A range of voice numbers, [first, last).
struct VoiceRange {
    int first;
    int last;
};

// The object behind a slot when the module is on and the slot holds one;
// null otherwise (playback then does nothing).
SoundObject* PlayableObject(int slot);

// For the volume, pan and frequency operations: the named voice, the voice at
// the cursor (-2), or every voice (other negatives). Empty when a named voice
// is not below MixCount.
VoiceRange ValueVoices(const SoundObject& object, int voice);
// For stop and pause: the named voice or, for any negative selector, every voice.
VoiceRange ControlVoices(const SoundObject& object, int voice);
// The cursor, kept inside the object's voices.
int CursorVoice(const SoundObject& object);

}  // namespace ymSound
