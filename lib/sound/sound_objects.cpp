// The sound module's state, with its start-up values.
#include "lib/sound/sound_objects.h"

namespace ymSound {

SoundObject SoundObjects[kSoundObjectCount] = {};
int SoundOn = 0;
int Reloading = 0;
int CurrentSlot = -1;
platform::audio::SoundDevice* Device = nullptr;
platform::audio::SoundBuffer* PrimaryBuffer = nullptr;
char CurrentPackPath[kPathBytes] = {};
int MidiOpen = 0;
int MidiLoop = 1;

bool IsUsedSlot(int slot) {
    return slot >= 0 && slot < kSoundObjectCount && SoundObjects[slot].Used == 1;
}

}  // namespace ymSound
