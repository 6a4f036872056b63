// The sound device: start-up, release, output format, rebuild, freeing one
// object, the synchronous system sound and the play position.
#include "lib/sound/sound_device.h"

#include <cstring>

#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/streaming.h"
#include "lib/sound/voices.h"
#include "lib/sound/wave_reader.h"
#include "lib/system/app_state.h"
#include "lib/system/error.h"
#include "platform/files/load_failure.h"

namespace ymSound {
namespace {

namespace audio = platform::audio;

// A stream comes back from its own pack, with its loop offset. The current
// pack path is put back afterwards: the pack objects rebuilt after it must
// still come from the pack the program chose.
void RebuildStream(const SoundObject& object) {
    char chosen[kPathBytes];
    std::memcpy(chosen, CurrentPackPath, sizeof chosen);
    std::memcpy(CurrentPackPath, object.Stream.PackPath, sizeof chosen);
    LoadStream(object.Name, static_cast<int>(object.Stream.LoopPos - object.Stream.DataPos));
    std::memcpy(CurrentPackPath, chosen, sizeof chosen);
}

// Reloads every used slot in place, keeping slot numbers and voice values.
void RebuildObjects() {
    Reloading = 1;
    for (int slot = 0; slot < kSoundObjectCount; ++slot) {
        SoundObject& object = SoundObjects[slot];
        if (object.Used != 1) continue;
        CurrentSlot = slot;
        if (object.Stream.DataSize != 0) {
            RebuildStream(object);
        } else if (object.FromPack == 1) {
            LoadPack(object.Name, object.MixCount);
        } else {
            LoadObject(object.Name, object.MixCount);
        }
    }
    Reloading = 0;
}

std::uint32_t RateFromCode(int rate) {
    switch (rate) {
        case 8:
            return 8000;
        case 11:
            return 11025;
        case 22:
            return 22050;
        case 44:
            return 44100;
        default:
            return rate > 0 ? static_cast<std::uint32_t>(rate) : 0;
    }
}

// Values that don't fit the record's 16-bit fields become 0, which the
// service refuses.
std::uint16_t Field16(int value) {
    return value > 0 && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

}  // namespace

int Init() {
    Device = nullptr;
    PrimaryBuffer = nullptr;
    if (audio::CreateDevice(&Device) != audio::DS_OK) {
        Device = nullptr;
        SoundOn = 0;
        return 0;
    }
    if (audio::SetCooperativeLevel(Device, ymSystem::App.window, audio::DSSCL_PRIORITY) !=
        audio::DS_OK) {
        audio::SetCooperativeLevel(Device, ymSystem::App.window, audio::DSSCL_NORMAL);
    }
    audio::CreatePrimaryBuffer(Device, &PrimaryBuffer);
    // A new device has none of the old buffers.
    for (SoundObject& object : SoundObjects) {
        for (Voice& voice : object.Voices) voice.Buffer = nullptr;
    }
    Reloading = 0;
    SoundOn = 1;
    return 1;
}

void Release() {
    if (SoundOn != 1) return;
    for (SoundObject& object : SoundObjects) ReleaseVoices(object);
    if (PrimaryBuffer != nullptr) audio::ReleasePrimaryBuffer(PrimaryBuffer);
    PrimaryBuffer = nullptr;
    if (Device != nullptr) audio::ReleaseDevice(Device);
    Device = nullptr;
}

void ResetObjects() {
    for (SoundObject& object : SoundObjects) {
        object.Used = 0;
        object.MixCount = 1;
        object.Cursor = 0;
        object.BaseFrequency = 0;
        object.Name[0] = '\0';
        object.EchoState = -1;
        object.FromPack = 0;
        object.Stream.DataSize = 0;
        ClearVoiceValues(object);
    }
}

int SelectFormat(int channels, int rate, int bits) {
    if (SoundOn == 0) return 1;
    for (SoundObject& object : SoundObjects) {
        if (object.Used == 1) ReleaseVoices(object);
    }
    audio::WaveFormat format;
    format.formatTag = audio::WAVE_FORMAT_PCM;
    format.channels = Field16(channels);
    format.samplesPerSec = RateFromCode(rate);
    format.bitsPerSample = Field16(bits);
    format.blockAlign = static_cast<std::uint16_t>(format.channels * (format.bitsPerSample / 8));
    format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
    format.extraSize = 18;
    const audio::HRESULT result = audio::SetPrimaryFormat(PrimaryBuffer, format);
    if (result != audio::DS_OK) {
        return ymSystem::Error("ymSound::SelectFormat", "再生フォーマットを変更できません", result);
    }
    RebuildObjects();
    return 1;
}

void Restore() {
    if (SoundOn == 0) return;
    Init();
    RebuildObjects();
}

int ReleaseObject(int slot) {
    if (!IsUsedSlot(slot)) return slot;
    SoundObject& object = SoundObjects[slot];
    object.Used = 0;
    object.BaseFrequency = 0;
    object.Name[0] = '\0';
    object.FromPack = 0;
    object.Stream.DataSize = 0;
    ClearVoiceValues(object);
    ReleaseVoices(object);
    object.MixCount = 1;
    return slot;
}

void PlaySystemSound(const char* file) {
    Release();
    std::uint8_t* wave = nullptr;
    std::uint8_t* bytes = nullptr;
    std::uint32_t headSize = 0, size = 0;
    platform::LoadFailure why = platform::LoadFailure::kNone;
    if (ReadWave(file, &wave, &headSize, &bytes, &size, &why) == 0) {
        audio::PlaySoundSync(DecodeWaveFormat(wave), bytes, size);
        FreeWave(&wave, &bytes);
    } else {
        // Nothing is shown for a sound that cannot be played; the line says why.
        platform::ReportLoadFailure("ymSound::PlaySystemSound", file, why);
    }
    Restore();
}

std::uint32_t GetPosition(int slot) {
    if (slot < 0 || slot >= kSoundObjectCount) return 0;
    audio::SoundBuffer* buffer = SoundObjects[slot].Voices[0].Buffer;
    std::uint32_t play = 0;
    if (buffer == nullptr || audio::GetCurrentPosition(buffer, &play, nullptr) != audio::DS_OK) {
        return 0;
    }
    return play;
}

}  // namespace ymSound
