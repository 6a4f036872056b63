// The sound pack reader: the member walk over a file or a block of memory.
#include "lib/sound/sound_pack_format.h"

#include <cstring>

#include "platform/bytes.h"

namespace ymSound {
namespace {

// Reads four bytes and decodes them little-endian; false when fewer than four remain, in which
// case `value` is left unchanged.
bool ReadLe32(SoundPackInput& input, std::uint32_t* value) {
    std::uint8_t bytes[4];
    if (!platform::ReadSource(input, bytes, sizeof bytes)) return false;
    *value = platform::LoadLe32(bytes);
    return true;
}

// Records the reason only when the caller asked for one.
SoundPackStep Damaged(const char** problem, const char* what) {
    if (problem != nullptr) *problem = what;
    return SoundPackStep::Damaged;
}

}  // namespace

SoundPackStep NextSoundMember(SoundPackInput& input, SoundPackMember* member,
                              const char** problem) {
    *member = SoundPackMember{};
    member->offset = input.at;
    // Reaching exactly the end between members is a clean End rather than damage; `offset` is
    // already set, so the caller sees where the walk stopped.
    if (input.at >= input.size) return SoundPackStep::End;
    if (!ReadLe32(input, &member->size)) return Damaged(problem, "the sample count is cut off");
    // The name is read byte by byte up to its 0 byte, which must come within
    // 128 bytes.
    int length = 0;
    for (;;) {
        std::uint8_t byte = 0;
        if (!platform::ReadSource(input, &byte, 1)) return Damaged(problem, "the name is cut off");
        if (byte == 0) break;
        // A name may hold 127 bytes, and its 0 byte goes at index 127 of the 128-byte buffer; a
        // 128th non-zero byte is refused.
        if (length == kMaxSoundNameBytes) {
            return Damaged(problem, "the name has no 0 byte within 128 bytes");
        }
        member->name[length++] = static_cast<char>(byte);
    }
    member->name[length] = '\0';
    if (!ReadLe32(input, &member->headSize)) return Damaged(problem, "the record size is cut off");
    if (member->headSize < kPcmHeadSize || member->headSize > kMaxHeadSize) {
        return Damaged(problem, "the format record size is not 18 to 65553 bytes");
    }
    member->formatOffset = input.at;
    // Example: a member at offset 0 named "A" has 4 + 2 + 4 = 10 header bytes, so formatOffset is
    // 10 and, with an 18-byte record, dataOffset is 28.
    member->dataOffset = member->formatOffset + member->headSize;
    if (member->dataOffset > input.size) return Damaged(problem, "the format record is cut off");
    // Comparing against `input.size - dataOffset` cannot wrap, because the check above has ensured
    // dataOffset <= input.size.
    if (member->size > input.size - member->dataOffset) {
        return Damaged(problem, "the samples run past the end of the pack");
    }
    return SoundPackStep::Member;
}

SoundPackStep SkipSoundMember(SoundPackInput& input, const SoundPackMember& member,
                              const char** problem) {
    if (member.headSize != kPcmHeadSize) {
        return Damaged(problem, "a member passed over has a format record other than PCM's");
    }
    // Jumps straight past the samples without reading them.
    if (!platform::SeekSource(input, member.dataOffset + member.size)) {
        return Damaged(problem, "the pack cannot be read past the member");
    }
    return SoundPackStep::Member;
}

SoundPackStep FindSoundMember(SoundPackInput& input, const char* name, SoundPackMember* member,
                              const char** problem) {
    for (;;) {
        const SoundPackStep step = NextSoundMember(input, member, problem);
        if (step != SoundPackStep::Member) return step;
        if (std::strcmp(member->name, name) == 0) return SoundPackStep::Member;
        // SkipSoundMember has already set `problem`, so only the step is passed on.
        if (SkipSoundMember(input, *member, problem) != SoundPackStep::Member) {
            return SoundPackStep::Damaged;
        }
    }
}

}  // namespace ymSound
