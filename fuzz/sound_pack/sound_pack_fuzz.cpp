// Fuzz harness: sound packs, walked member by member as the loaders and the
// streams walk them, from memory and from a file. Besides memory errors it
// checks that every member read lies within the pack, that the walk moves on
// and ends, that the file and memory readers agree member for member, and
// that a search by name finds the first member of that name.
// options: -max_len=65536
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/pack_walks.h"
#include "lib/sound/sound_pack_format.h"

namespace {

using Walked = fuzz::Walked<ymSound::SoundPackMember, ymSound::SoundPackStep>;

bool Same(const ymSound::SoundPackMember& a, const ymSound::SoundPackMember& b) {
    return a.size == b.size && a.headSize == b.headSize && a.offset == b.offset &&
           a.formatOffset == b.formatOffset && a.dataOffset == b.dataOffset &&
           std::strcmp(a.name, b.name) == 0;
}

// The walk of the loaders: each member's header, its record read, then the
// step over it.
Walked Walk(ymSound::SoundPackInput& input) {
    Walked walked{{}, ymSound::SoundPackStep::End};
    const char* problem = nullptr;
    for (;;) {
        ymSound::SoundPackMember member;
        walked.last = ymSound::NextSoundMember(input, &member, &problem);
        if (walked.last != ymSound::SoundPackStep::Member) break;
        if (std::memchr(member.name, '\0', sizeof member.name) == nullptr ||
            member.headSize < ymSound::kPcmHeadSize || member.headSize > ymSound::kMaxHeadSize ||
            member.formatOffset <= member.offset ||
            member.dataOffset != member.formatOffset + member.headSize ||
            member.dataOffset + member.size > input.size || input.at != member.formatOffset) {
            fuzz::Broken("a member that does not lie within the pack as read");
        }
        std::vector<std::uint8_t> record(member.headSize);
        if (!platform::ReadSource(input, record.data(), record.size())) {
            fuzz::Broken("a member whose record cannot be read");
        }
        if (!platform::SeekSource(input, member.formatOffset)) fuzz::Broken("no way back");
        walked.members.push_back(member);
        walked.last = ymSound::SkipSoundMember(input, member, &problem);
        if (walked.last == ymSound::SoundPackStep::Damaged) break;
        if (input.at <= member.offset) fuzz::Broken("a walk that does not move on");
    }
    if (walked.last == ymSound::SoundPackStep::Damaged && (problem == nullptr || *problem == 0)) {
        fuzz::Broken("a damaged pack without a reason");
    }
    return walked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Walked fromMemory = fuzz::WalkBothWays(data, size, Walk, Same);

    if (!fromMemory.members.empty()) {
        ymSound::SoundPackInput again = platform::SourceFromBytes(data, size);
        ymSound::SoundPackMember found;
        const char* problem = nullptr;
        const char* name = fromMemory.members.front().name;
        if (ymSound::FindSoundMember(again, name, &found, &problem) !=
                ymSound::SoundPackStep::Member ||
            found.offset != 0) {
            fuzz::Broken("the search misses the first member");
        }
    }
    return 0;
}
