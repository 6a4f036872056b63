// The steps every loader shares, from the mix check to the stored name.
#include "lib/sound/object_slots.h"

#include <cstring>

#include "lib/sound/sound_device.h"
#include "lib/sound/voices.h"
#include "lib/system/error.h"

namespace ymSound {
namespace {

// Holds the loader steps in the order they run: MixAllowed, TakeSlot, then FillSlot, which ends in
// KeepName. CurrentSlot, set by TakeSlot, carries the slot between them. During a rebuild
// (Reloading 1) the slot is already chosen and keeps its cursor and name. kMaxNameLength leaves
// one byte of Name for the terminator.
constexpr std::size_t kMaxNameLength = kNameBytes - 1;

int FindFreeSlot() {
    for (int slot = 0; slot < kSoundObjectCount; ++slot) {
        if (SoundObjects[slot].Used == 0) return slot;
    }
    return -1;
}

}  // namespace

bool MixAllowed(const char* operation, int mix) {
    // The sign of mix is allowed either way; FillSlot takes its magnitude as the voice count and
    // passes the sign on to EchoStateForLoad.
    if (mix <= kMaxVoices && mix >= -kMaxVoices && mix != 0) return true;
    ymSystem::Error(operation, "ミックス数が多過ぎます", 0);
    return false;
}

bool TakeSlot(const char* operation) {
    if (Reloading == 0) {
        CurrentSlot = -1;
        // A failed search leaves CurrentSlot at -1.
        CurrentSlot = FindFreeSlot();
        if (CurrentSlot < 0) {
            ymSystem::Error(operation, "オブジェクト数が多過ぎます", 0);
            return false;
        }
    }
    // In a rebuild the slot set by the caller is only range-checked.
    return CurrentSlot >= 0 && CurrentSlot < kSoundObjectCount;
}

void ClearFreeSlot(SoundObject& object) {
    object.MixCount = 1;
    object.EchoState = -1;
    object.BaseFrequency = 0;
    object.Stream.DataSize = 0;
    ClearVoiceValues(object);
}

int FillSlot(const char* operation, const char* name, int mix, const std::uint8_t* record,
             const std::uint8_t* data, std::uint32_t size, int fromPack,
             const char* longNameMessage, platform::LoadFailure* why) {
    SoundObject& object = SoundObjects[CurrentSlot];
    object.MixCount = mix < 0 ? -mix : mix;
    object.EchoState = EchoStateForLoad(object, mix);
    // A rebuild keeps the object's cursor.
    if (Reloading == 0) object.Cursor = 0;
    if (!MakeVoices(operation, record, data, size, why)) {
        // A failed rebuild leaves the slot as it was.
        if (Reloading == 0) ClearFreeSlot(object);
        return -1;
    }
    object.Used = 1;
    object.FromPack = fromPack;
    object.Stream.DataSize = 0;
    return KeepName(operation, name, longNameMessage);
}

int KeepName(const char* operation, const char* name, const char* longNameMessage) {
    // A rebuild returns before the length check, so the stored name stays.
    if (Reloading == 1) return CurrentSlot;
    const std::size_t length = std::strlen(name);
    if (length > kMaxNameLength) {
        // The name can't be stored for a rebuild: undo the load.
        ReleaseObject(CurrentSlot);
        return ymSystem::Error(operation, longNameMessage, 0), -1;
    }
    // Copying length + 1 bytes takes the terminator along.
    std::memcpy(SoundObjects[CurrentSlot].Name, name, length + 1);
    return CurrentSlot;
}

}  // namespace ymSound
