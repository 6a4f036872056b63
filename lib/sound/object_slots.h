// The steps every loader shares: the mix check, taking a slot, making the
// voices from a format record and samples, and keeping the name that a
// rebuild loads the object by again.
#pragma once

#include <cstdint>

#include "lib/sound/sound_objects.h"
#include "platform/files/load_failure.h"

namespace ymSound {

// False, after reporting "ミックス数が多過ぎます" under `operation`, for a
// mix outside 1..10 voices either way (0 would make an object without voices
// that nothing can play).
bool MixAllowed(const char* operation, int mix);

// Outside a rebuild, sets CurrentSlot to the lowest free slot; false after
// reporting "オブジェクト数が多過ぎます" when there is none. False too when a
// rebuild's CurrentSlot is not a slot.
bool TakeSlot(const char* operation);

// Makes |mix| voices in SoundObjects[CurrentSlot] holding `size` bytes of
// `data` in the format `record`, marks the object used with `fromPack`, and
// keeps its name (KeepName). The slot, or -1 after a report; a failed first
// load leaves the slot free. When the voices cannot be made, `why` (when
// given) says what that means for the file (MakeVoices).
int FillSlot(const char* operation, const char* name, int mix, const std::uint8_t* record,
             const std::uint8_t* data, std::uint32_t size, int fromPack,
             const char* longNameMessage, platform::LoadFailure* why = nullptr);

// A loader's last step. In a rebuild the slot keeps its name; otherwise
// `name` is stored, or, when it is over 30 bytes and so could not be loaded
// again, the object is released and `longNameMessage` reported. The slot, or
// -1.
int KeepName(const char* operation, const char* name, const char* longNameMessage);

// Puts back what a failed first load wrote into a free slot.
void ClearFreeSlot(SoundObject& object);

}  // namespace ymSound
