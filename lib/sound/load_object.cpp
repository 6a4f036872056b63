// Loading a WAVE file from the program's directory into a sound object.
#include <cstring>

#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/voices.h"
#include "lib/sound/wave_reader.h"
#include "lib/system/error.h"
#include "lib/system/paths.h"

namespace ymSound {
namespace {

constexpr char kOperation[] = "ymSound::LoadObject";
constexpr int kMaxNameLength = kNameBytes - 1;

int FindFreeSlot() {
    for (int slot = 0; slot < kSoundObjectCount; ++slot) {
        if (SoundObjects[slot].Used == 0) return slot;
    }
    return -1;
}

void ClearFreeSlot(SoundObject& object) {
    object.MixCount = 1;
    object.EchoState = -1;
    object.BaseFrequency = 0;
    for (Voice& voice : object.Voices) {
        voice.Volume = 0;
        voice.Frequency = 0;
        voice.Pan = 0;
    }
}

}  // namespace

int LoadObject(const char* name, int mix) {
    if (SoundOn == 0) return -1;
    // A mix of 0 would make an object without voices that nothing can play.
    if (mix > kMaxVoices || mix < -kMaxVoices || mix == 0) {
        return ymSystem::Error(kOperation, "ミックス数が多過ぎます", 0), -1;
    }
    if (Reloading == 0) {
        CurrentSlot = -1;
        CurrentSlot = FindFreeSlot();
        if (CurrentSlot < 0)
            return ymSystem::Error(kOperation, "オブジェクト数が多過ぎます", 0), -1;
    }
    if (CurrentSlot < 0 || CurrentSlot >= kSoundObjectCount) return -1;

    // The program carries no WAVE resources, so a file that can't be read
    // (or whose path doesn't fit) ends here.
    char path[kPathBytes];
    std::uint8_t* wave = nullptr;
    std::uint8_t* bytes = nullptr;
    std::uint32_t headSize = 0, size = 0;
    if (name == nullptr || !ymSystem::ProgramFilePath(path, sizeof path, name) ||
        ReadWave(path, &wave, &headSize, &bytes, &size) != 0) {
        return ymSystem::Error(kOperation, "WAVEリソースが見つかりません", 0), -1;
    }

    SoundObject& object = SoundObjects[CurrentSlot];
    object.MixCount = mix < 0 ? -mix : mix;
    object.EchoState = EchoStateForLoad(object, mix);
    if (Reloading == 0) object.Cursor = 0;
    const bool made = MakeVoices(kOperation, wave, bytes, size);
    FreeWave(&wave, &bytes);
    if (!made) {
        // A failed first load leaves the slot as free as it was.
        if (Reloading == 0) ClearFreeSlot(object);
        return -1;
    }
    object.Used = 1;
    object.FromPack = 0;
    object.Stream.DataSize = 0;

    if (Reloading == 1) return CurrentSlot;
    if (std::strlen(name) > static_cast<std::size_t>(kMaxNameLength)) {
        // The name can't be stored for a rebuild: undo the load.
        ReleaseObject(CurrentSlot);
        return ymSystem::Error(kOperation, "ファイル名またはリソース名が長すぎます", 0), -1;
    }
    std::memcpy(object.Name, name, std::strlen(name) + 1);
    return CurrentSlot;
}

}  // namespace ymSound
