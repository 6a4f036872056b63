// Opening a sound pack and finding a member by name for the loaders.
#include "lib/sound/pack_member.h"

#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "lib/system/error.h"
#include "platform/text_encoding.h"

namespace ymSound {

bool PackFile::Open(const char* path) {
    Close();
    // A directory (SetPack with an empty name) opens for reading here but is
    // no pack.
    std::error_code error;
    if (path == nullptr || !std::filesystem::is_regular_file(path, error)) return false;
    file_ = std::fopen(path, "rb");
    if (file_ != nullptr && platform::SourceFromFile(file_, &input_)) return true;
    Close();
    return false;
}

void PackFile::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    input_ = SoundPackInput{};
}

bool FindPackMember(const char* operation, const char* path, const char* name, PackFile* pack,
                    SoundPackMember* member) {
    if (!pack->Open(path)) {
        ymSystem::Error(operation, "パックファイル名が指定されていません", 0);
        return false;
    }
    // Names are stored upper-cased; a request longer than any stored name
    // can't match one.
    char wanted[kMaxSoundNameBytes + 1] = {};
    const std::size_t length = name != nullptr ? std::strlen(name) : sizeof wanted;
    bool found = false;
    if (length < sizeof wanted) {
        std::memcpy(wanted, name, length + 1);
        platform::UpperCaseCp932(wanted);
        found = FindSoundMember(pack->input(), wanted, member, nullptr) == SoundPackStep::Member;
    }
    if (!found) {
        pack->Close();
        ymSystem::Error(operation, "WAVEファイルを読み込めません", 0);
        return false;
    }
    return true;
}

std::uint8_t* ReadPackRecord(PackFile& pack, const SoundPackMember& member) {
    if (!platform::SeekSource(pack.input(), member.formatOffset)) return nullptr;
    std::uint8_t* record = new (std::nothrow) std::uint8_t[member.headSize];
    if (record != nullptr && !platform::ReadSource(pack.input(), record, member.headSize)) {
        delete[] record;
        return nullptr;
    }
    return record;
}

}  // namespace ymSound
