// Building a sound pack: every WAVE file of a directory appended as one
// member, in the byte order of the file names.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_pack_format.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/wave_reader.h"
#include "lib/system/paths.h"
#include "platform/bytes.h"
#include "platform/files/directory_search.h"
#include "platform/text_encoding.h"

namespace ymSound {
namespace {

// Writes one member at the end of the open pack; false when a write failed.
bool WriteMember(std::FILE* file, const char* name, const std::uint8_t* record,
                 std::uint32_t headSize, const std::uint8_t* samples, std::uint32_t size) {
    std::uint8_t number[4];
    platform::StoreLe32(number, size);
    bool written = std::fwrite(number, 1, 4, file) == 4;
    written = written && std::fwrite(name, 1, std::strlen(name) + 1, file) == std::strlen(name) + 1;
    platform::StoreLe32(number, headSize);
    written = written && std::fwrite(number, 1, 4, file) == 4;
    written = written && std::fwrite(record, 1, headSize, file) == headSize;
    written = written && (size == 0 || std::fwrite(samples, 1, size, file) == size);
    return written;
}

// Appends the member to the pack at `path`; a failed append cuts the pack
// back to its old length, so one full disk can't leave half a member that
// every later walk would stop at.
bool AppendMember(const char* path, const char* name, const std::uint8_t* record,
                  std::uint32_t headSize, const std::uint8_t* samples, std::uint32_t size) {
    std::FILE* file = std::fopen(path, "ab");
    if (file == nullptr) return false;
    const long before = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    bool written = before >= 0 && WriteMember(file, name, record, headSize, samples, size);
    written = std::fclose(file) == 0 && written;
    if (!written && before >= 0) {
        std::error_code ignored;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(before), ignored);
    }
    return written;
}

}  // namespace

int AppendPack(const char* pack, const char* file) {
    char wavePath[kPathBytes];
    char packPath[kPathBytes];
    if (pack == nullptr || file == nullptr ||
        !ymSystem::ProgramFilePath(wavePath, sizeof wavePath, file) ||
        !ymSystem::ProgramFilePath(packPath, sizeof packPath, pack)) {
        return 0;
    }
    // The member is named by the base name, upper-cased here so that a load
    // spelling it in any case finds it, however the caller spelt the file.
    const char* slash = std::strrchr(file, '/');
    const char* base = slash != nullptr ? slash + 1 : file;
    if (base[0] == '\0' || std::strlen(base) > static_cast<std::size_t>(kMaxSoundNameBytes)) {
        return 0;
    }
    char name[kMaxSoundNameBytes + 1];
    std::memcpy(name, base, std::strlen(base) + 1);
    platform::UpperCaseCp932(name);

    std::uint8_t* record = nullptr;
    std::uint8_t* samples = nullptr;
    std::uint32_t headSize = 0, size = 0;
    if (ReadWave(wavePath, &record, &headSize, &samples, &size) != 0) return 0;
    const bool pcm = headSize == kPcmHeadSize &&
                     DecodeWaveFormat(record).formatTag == platform::audio::WAVE_FORMAT_PCM;
    const bool appended = pcm && AppendMember(packPath, name, record, headSize, samples, size);
    FreeWave(&record, &samples);
    return appended ? 1 : 0;
}

int Convert(const char* pack, const char* directory, int deleteFirst) {
    char path[kPathBytes];
    if (deleteFirst != 0 && pack != nullptr && ymSystem::ProgramFilePath(path, sizeof path, pack)) {
        std::remove(path);
    }
    const std::string folder = directory != nullptr ? directory : "";
    std::vector<std::string> files;
    if (!ymSystem::ProgramFilePath(path, sizeof path, folder.c_str()) ||
        !platform::FindFiles(path, "*.WAV", &files)) {
        return 1;
    }
    for (const std::string& file : files) {
        AppendPack(pack, (folder.empty() ? file : folder + "/" + file).c_str());
    }
    return 1;
}

}  // namespace ymSound
