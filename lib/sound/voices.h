// Making and releasing the platform buffers behind an object's voices; shared
// by every loader.
#pragma once

#include <cstdint>

#include "lib/sound/sound_objects.h"
#include "platform/files/load_failure.h"

namespace ymSound {

// Fills the voices 0..MixCount-1 of SoundObjects[CurrentSlot] with buffers
// holding `size` bytes of `data` in the format `record`. Outside a rebuild
// each voice takes the buffer's frequency and full volume, centre pan; in a
// rebuild each gets its stored volume, frequency and pan back. On failure
// reports "サウンドバッファが生成できません" under `operation`, releases the
// voices made so far and returns false, with what it means for the file in
// `why` when given (a format the mixer cannot play is unsupported).
bool MakeVoices(const char* operation, const std::uint8_t* record, const std::uint8_t* data,
                std::uint32_t size, platform::LoadFailure* why = nullptr);

// A voice with its new buffer: outside a rebuild it takes the buffer's
// frequency (which becomes the object's BaseFrequency), full volume and
// centre pan; in a rebuild the buffer gets the voice's stored volume,
// frequency and pan.
void SettleVoice(SoundObject& object, Voice& voice);

// Volume, frequency and pan 0 in all ten voices: the values of a free slot.
void ClearVoiceValues(SoundObject& object);

// Stops, releases and clears the buffers of all ten voices of an object.
void ReleaseVoices(SoundObject& object);

// The echo state a load gives an object of `mix` voices (negative: no echo).
int EchoStateForLoad(const SoundObject& object, int mix);

}  // namespace ymSound
