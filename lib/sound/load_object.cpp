// Loading a WAVE file from the program's directory into a sound object.
#include "lib/sound/object_slots.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/wave_reader.h"
#include "lib/system/error.h"
#include "lib/system/paths.h"
#include "platform/files/load_failure.h"

namespace ymSound {
namespace {

constexpr char kOperation[] = "ymSound::LoadObject";

}  // namespace

int LoadObject(const char* name, int mix) {
    if (SoundOn == 0) return -1;
    if (!MixAllowed(kOperation, mix) || !TakeSlot(kOperation)) return -1;

    // The program carries no WAVE resources, so a file that can't be read
    // (or whose path doesn't fit) ends here. The box says the same for every
    // reason, so the file and the reason go to standard error first.
    char path[kPathBytes];
    std::uint8_t* wave = nullptr;
    std::uint8_t* bytes = nullptr;
    std::uint32_t headSize = 0, size = 0;
    platform::LoadFailure why = platform::LoadFailure::kPathTooLong;
    if (name == nullptr || !ymSystem::ProgramFilePath(path, sizeof path, name) ||
        ReadWave(path, &wave, &headSize, &bytes, &size, &why) != 0) {
        const bool pathMade = why != platform::LoadFailure::kPathTooLong;
        platform::ReportLoadFailure(kOperation, pathMade ? path : name, why);
        return ymSystem::Error(kOperation, "WAVEリソースが見つかりません", 0), -1;
    }
    const int slot = FillSlot(kOperation, name, mix, wave, bytes, size, 0,
                              "ファイル名またはリソース名が長すぎます", &why);
    FreeWave(&wave, &bytes);
    // A file the mixer cannot play gets a box about its buffer; the line says
    // which file, and why.
    if (slot < 0 && why != platform::LoadFailure::kNone) {
        platform::ReportLoadFailure(kOperation, path, why);
    }
    return slot;
}

}  // namespace ymSound
