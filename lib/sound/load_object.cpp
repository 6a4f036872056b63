// Loading a WAVE file from the program's directory into a sound object.
#include "lib/sound/object_slots.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/wave_reader.h"
#include "lib/system/error.h"
#include "lib/system/paths.h"

namespace ymSound {
namespace {

constexpr char kOperation[] = "ymSound::LoadObject";

}  // namespace

int LoadObject(const char* name, int mix) {
    if (SoundOn == 0) return -1;
    if (!MixAllowed(kOperation, mix) || !TakeSlot(kOperation)) return -1;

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
    const int slot = FillSlot(kOperation, name, mix, wave, bytes, size, 0,
                              "ファイル名またはリソース名が長すぎます");
    FreeWave(&wave, &bytes);
    return slot;
}

}  // namespace ymSound
