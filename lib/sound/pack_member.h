// Opening a sound pack file and finding one member in it for the loaders,
// with the failures reported.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lib/sound/sound_pack_format.h"

namespace ymSound {

// A pack file open for reading through the pack reader; closed when it goes
// out of scope. Opened anew for every load and refill: the pack is never
// kept open between frames.
class PackFile {
  public:
    PackFile() = default;
    ~PackFile() { Close(); }
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;

    // False when `path` can't be opened as a file whose size can be found.
    bool Open(const char* path);
    void Close();
    SoundPackInput& input() { return input_; }

  private:
    std::FILE* file_ = nullptr;
    SoundPackInput input_{};
};

// Opens the pack at `path` into `pack` and finds `name`, compared
// upper-cased, leaving the input at its format record. False after
// reporting under `operation`: "パックファイル名が指定されていません" when the
// pack can't be opened, "WAVEファイルを読み込めません" when it has no such
// member or is damaged before it.
bool FindPackMember(const char* operation, const char* path, const char* name, PackFile* pack,
                    SoundPackMember* member);

// Reads the member's format record (headSize bytes, at least 18) into a new[]
// block; nullptr when it can't be read.
std::uint8_t* ReadPackRecord(PackFile& pack, const SoundPackMember& member);

}  // namespace ymSound
