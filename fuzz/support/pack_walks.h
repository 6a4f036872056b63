// The pack harnesses walk one input twice, from memory and as a file, since
// the loaders read packs both ways; the two walks must meet the same members
// and end the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fuzz/support/input_files.h"
#include "platform/files/byte_source.h"

namespace fuzz {

// What a walk met: its members and how it ended.
template <class Member, class Step>
struct Walked {
    std::vector<Member> members;
    Step last;
};

// Walks the input from memory and from a file with `walk` (a ByteSource& to
// Walked), stops the run when the walks differ (`same` compares two
// members), and gives the walk from memory.
template <class Walk, class Same>
auto WalkBothWays(const std::uint8_t* data, std::size_t size, Walk walk, Same same) {
    platform::ByteSource memory = platform::SourceFromBytes(data, size);
    const auto fromMemory = walk(memory);

    std::FILE* file = std::fopen(InputAsFile(data, size), "rb");
    platform::ByteSource onDisk;
    if (file == nullptr || !platform::SourceFromFile(file, &onDisk)) {
        Broken("the input file cannot be read");
    }
    const auto fromFile = walk(onDisk);
    std::fclose(file);
    if (fromFile.last != fromMemory.last || fromFile.members.size() != fromMemory.members.size()) {
        Broken("the file and memory walks differ");
    }
    for (std::size_t i = 0; i < fromFile.members.size(); ++i) {
        if (!same(fromFile.members[i], fromMemory.members[i])) {
            Broken("the file and memory walks read another member");
        }
    }
    return fromMemory;
}

}  // namespace fuzz
