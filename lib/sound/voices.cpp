// The voices of one object: a separate platform buffer per voice, each with
// its own full copy of the samples.
#include "lib/sound/voices.h"

#include <cstring>

#include "lib/sound/wave_reader.h"
#include "lib/system/error.h"

namespace ymSound {
namespace {

namespace audio = platform::audio;

constexpr std::uint32_t kVoiceBufferFlags = audio::DSBCAPS_STATIC | audio::DSBCAPS_CTRLFREQUENCY |
                                            audio::DSBCAPS_CTRLPAN | audio::DSBCAPS_CTRLVOLUME;

// Copies the samples in through the lock's one or two regions.
void FillBuffer(audio::SoundBuffer* buffer, const std::uint8_t* data, std::uint32_t size) {
    void* first = nullptr;
    void* second = nullptr;
    std::uint32_t firstBytes = 0, secondBytes = 0;
    if (audio::Lock(buffer, 0, size, &first, &firstBytes, &second, &secondBytes) != audio::DS_OK) {
        return;
    }
    std::memcpy(first, data, firstBytes);
    if (second != nullptr) std::memcpy(second, data + firstBytes, secondBytes);
    audio::Unlock(buffer, first, firstBytes, second, secondBytes);
}

// What a refused buffer says about the file its samples came from.
platform::LoadFailure BufferFailure(audio::HRESULT result, std::uint32_t size) {
    if (result == audio::DSERR_BADFORMAT) return platform::LoadFailure::kUnsupported;
    if (size == 0) return platform::LoadFailure::kDamaged;  // no samples at all
    return platform::LoadFailure::kTooLarge;
}

}  // namespace

void ClearVoiceValues(SoundObject& object) {
    for (Voice& voice : object.Voices) {
        voice.Volume = 0;
        voice.Frequency = 0;
        voice.Pan = 0;
    }
}

void ReleaseVoices(SoundObject& object) {
    for (Voice& voice : object.Voices) {
        if (voice.Buffer == nullptr) continue;
        audio::Stop(voice.Buffer);
        audio::ReleaseBuffer(voice.Buffer);
        voice.Buffer = nullptr;
    }
}

int EchoStateForLoad(const SoundObject& object, int mix) {
    if (mix < 2) return -1;
    // A rebuild passes the stored voice count, which has lost the sign of a
    // negative mix: an object that had no echo keeps none.
    if (Reloading == 1 && object.EchoState == -1) return -1;
    return 0;
}

bool MakeVoices(const char* operation, const std::uint8_t* record, const std::uint8_t* data,
                std::uint32_t size, platform::LoadFailure* why) {
    SoundObject& object = SoundObjects[CurrentSlot];
    const audio::WaveFormat format = DecodeWaveFormat(record);
    for (int v = 0; v < object.MixCount; ++v) {
        Voice& voice = object.Voices[v];
        audio::SoundBuffer* buffer = nullptr;
        const audio::HRESULT result =
            audio::CreateSoundBuffer(Device, kVoiceBufferFlags, size, format, &buffer);
        if (result != audio::DS_OK) {
            // The voices made so far would play nothing anyone can reach.
            ReleaseVoices(object);
            if (why != nullptr) *why = BufferFailure(result, size);
            ymSystem::Error(operation, "サウンドバッファが生成できません", result);
            return false;
        }
        voice.Buffer = buffer;
        FillBuffer(buffer, data, size);
        SettleVoice(object, voice);
    }
    return true;
}

void SettleVoice(SoundObject& object, Voice& voice) {
    if (Reloading == 0) {
        audio::GetFrequency(voice.Buffer, &voice.Frequency);
        object.BaseFrequency = voice.Frequency;
        voice.Volume = 0;
        voice.Pan = 0;
    } else {
        audio::SetVolume(voice.Buffer, voice.Volume);
        audio::SetFrequency(voice.Buffer, voice.Frequency);
        audio::SetPan(voice.Buffer, voice.Pan);
    }
}

}  // namespace ymSound
