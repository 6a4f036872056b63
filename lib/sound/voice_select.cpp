// Voice selectors and the slot check shared by the playback operations.
#include "lib/sound/voice_select.h"

#include "lib/sound/playback.h"

namespace ymSound {

// Null when the module is off or the slot holds no object, so every caller returns before touching
// a voice.
SoundObject* PlayableObject(int slot) {
    if (SoundOn == 0 || !IsUsedSlot(slot)) return nullptr;
    return &SoundObjects[slot];
}

// A cursor outside 0..MixCount-1 falls back to voice 0; for example, Cursor 3 with MixCount 2
// gives 0.
int CursorVoice(const SoundObject& object) {
    return object.Cursor >= 0 && object.Cursor < object.MixCount ? object.Cursor : 0;
}

// A named voice at or past MixCount yields the empty range {0, 0}, so the loop over it changes
// nothing.
VoiceRange ValueVoices(const SoundObject& object, int voice) {
    if (voice >= 0)
        return voice < object.MixCount ? VoiceRange{voice, voice + 1} : VoiceRange{0, 0};
    // Only this selector narrows to the cursor's one voice; every other negative selects them all.
    if (voice == kNextVoiceWithEcho) {
        const int next = CursorVoice(object);
        return VoiceRange{next, next + 1};
    }
    return VoiceRange{0, object.MixCount};
}

VoiceRange ControlVoices(const SoundObject& object, int voice) {
    if (voice >= 0)
        return voice < object.MixCount ? VoiceRange{voice, voice + 1} : VoiceRange{0, 0};
    return VoiceRange{0, object.MixCount};
}

}  // namespace ymSound
