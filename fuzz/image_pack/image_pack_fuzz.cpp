// Fuzz harness: image packs, walked member by member as the loaders walk
// them, from memory and from a file. Besides memory errors it checks that
// every member read lies within the pack, that its pixels can be read whole,
// that the walk moves on and ends, that the file and memory readers agree
// member for member, and that a search by name finds the first member of
// that name.
// options: -max_len=65536
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/pack_walks.h"
#include "lib/draw/image_pack_format.h"

namespace {

using Walked = fuzz::Walked<ymDraw::ImagePackMember, ymDraw::PackStep>;

bool Same(const ymDraw::ImagePackMember& a, const ymDraw::ImagePackMember& b) {
    return a.width == b.width && a.height == b.height && a.offset == b.offset &&
           a.pixelOffset == b.pixelOffset && a.pixelBytes == b.pixelBytes &&
           std::strcmp(a.name, b.name) == 0;
}

// The walk of the loaders: each member's header, its pixels read, then on.
Walked Walk(ymDraw::PackInput& input) {
    Walked walked{{}, ymDraw::PackStep::End};
    const char* problem = nullptr;
    std::vector<std::uint8_t> pixels;
    for (;;) {
        ymDraw::ImagePackMember member;
        walked.last = ymDraw::NextImageMember(input, &member, &problem);
        if (walked.last != ymDraw::PackStep::Member) break;
        if (std::memchr(member.name, '\0', sizeof member.name) == nullptr ||
            member.pixelOffset <= member.offset || input.at != member.pixelOffset ||
            member.pixelBytes != 2ull * member.width * member.height ||
            member.pixelOffset + member.pixelBytes > input.size) {
            fuzz::Broken("a member that does not lie within the pack as read");
        }
        pixels.resize(member.pixelBytes);
        if (!platform::ReadSource(input, pixels.data(), pixels.size())) {
            fuzz::Broken("a member whose pixels cannot be read");
        }
        walked.members.push_back(member);
        if (input.at <= member.offset) fuzz::Broken("a walk that does not move on");
    }
    if (walked.last == ymDraw::PackStep::Damaged && (problem == nullptr || *problem == 0)) {
        fuzz::Broken("a damaged pack without a reason");
    }
    return walked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Walked fromMemory = fuzz::WalkBothWays(data, size, Walk, Same);

    if (!fromMemory.members.empty()) {
        ymDraw::PackInput again = platform::SourceFromBytes(data, size);
        ymDraw::ImagePackMember found;
        const char* problem = nullptr;
        const char* name = fromMemory.members.front().name;
        if (ymDraw::FindImageMember(again, name, &found, &problem) != ymDraw::PackStep::Member ||
            found.offset != 0 || again.at != found.pixelOffset) {
            fuzz::Broken("the search misses the first member");
        }
    }
    return 0;
}
