// Choosing the current sound pack and loading a member of it into a sound
// object.
#include <new>

#include "lib/sound/object_slots.h"
#include "lib/sound/pack_member.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/wave_reader.h"
#include "lib/system/error.h"
#include "lib/system/paths.h"

namespace ymSound {
namespace {

constexpr char kOperation[] = "ymSound::LoadPack";

}  // namespace

void SetPack(const char* name) {
    if (name == nullptr || !ymSystem::ProgramFilePath(CurrentPackPath, kPathBytes, name)) {
        CurrentPackPath[0] = '\0';
    }
}

int LoadPack(const char* name, int mix) {
    if (SoundOn == 0) return -1;
    if (!MixAllowed(kOperation, mix) || !TakeSlot(kOperation)) return -1;
    PackFile pack;
    SoundPackMember member;
    if (!FindPackMember(kOperation, CurrentPackPath, name, &pack, &member)) return -1;
    // Sizes are limited before anything is allocated, as for a WAVE file.
    std::uint8_t* record =
        member.size <= kMaxWaveDataBytes ? ReadPackRecord(pack, member) : nullptr;
    std::uint8_t* samples = record != nullptr ? new (std::nothrow)
                                                    std::uint8_t[member.size > 0 ? member.size : 1]
                                              : nullptr;
    const bool read =
        samples != nullptr && platform::ReadSource(pack.input(), samples, member.size);
    pack.Close();
    int slot = -1;
    if (read) {
        slot = FillSlot(kOperation, name, mix, record, samples, member.size, 1,
                        "ファイル名が長すぎます");
    } else {
        ymSystem::Error(kOperation, "WAVEファイルを読み込めません", 0);
    }
    FreeWave(&record, &samples);
    return slot;
}

}  // namespace ymSound
