// Walking image packs in a file or in memory.
#include "lib/draw/image_pack_format.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes.h"

namespace ymDraw {

PackInput PackInputFromBytes(const std::uint8_t* data, std::size_t size) {
    return PackInput{nullptr, data, data != nullptr ? size : 0, 0};
}

bool PackInputFromFile(std::FILE* file, PackInput* input) {
    if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
    *input = PackInput{file, nullptr, static_cast<std::uint64_t>(size), 0};
    return true;
}

bool ReadPackBytes(PackInput& input, std::uint8_t* out, std::size_t n) {
    if (n > input.size - input.at) return false;
    // A member of 0 x 0 pixels has no bytes to read, and no buffer either.
    if (n == 0) return true;
    if (input.file != nullptr) {
        // The file may have shrunk since its size was taken.
        if (std::fread(out, 1, n, input.file) != n) {
            input.at = input.size;
            return false;
        }
    } else {
        std::memcpy(out, input.bytes + input.at, n);
    }
    input.at += n;
    return true;
}

namespace {

// Moves the input to `offset` (at most its size).
void SeekPack(PackInput& input, std::uint64_t offset) {
    input.at = offset;
    if (input.file != nullptr) std::fseek(input.file, static_cast<long>(offset), SEEK_SET);
}

}  // namespace

PackStep NextImageMember(PackInput& input, ImagePackMember* member, const char** problem) {
    *problem = "";
    if (input.at >= input.size) return PackStep::End;
    member->offset = input.at;
    // The width, height and name in one read of what can be there: the name
    // and its 0 byte end within 128 bytes.
    std::uint8_t head[4 + kMaxPackNameBytes + 1];
    const std::size_t got =
        static_cast<std::size_t>(std::min<std::uint64_t>(sizeof head, input.size - input.at));
    if (got < 4 || !ReadPackBytes(input, head, got)) {
        *problem = "the pack ends inside a member's width and height";
        return PackStep::Damaged;
    }
    member->width = platform::LoadLe16(head);
    member->height = platform::LoadLe16(head + 2);
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(head + 4, 0, got - 4));
    if (end == nullptr) {
        *problem = got < sizeof head ? "the pack ends inside a member's name"
                                     : "a member's name runs over 127 bytes";
        return PackStep::Damaged;
    }
    const std::size_t length = static_cast<std::size_t>(end - (head + 4));
    std::memcpy(member->name, head + 4, length);
    member->name[length] = '\0';
    member->pixelOffset = member->offset + 4 + length + 1;
    member->pixelBytes = std::uint64_t{member->width} * member->height * 2;
    SeekPack(input, member->pixelOffset);
    if (member->pixelBytes > input.size - input.at) {
        *problem = "a member's pixels run past the end of the pack";
        return PackStep::Damaged;
    }
    return PackStep::Member;
}

void SkipImagePixels(PackInput& input, const ImagePackMember& member) {
    // NextImageMember has made sure the pixels are there.
    SeekPack(input, member.pixelOffset + member.pixelBytes);
}

PackStep FindImageMember(PackInput& input, const char* name, ImagePackMember* member,
                         const char** problem) {
    for (;;) {
        const PackStep step = NextImageMember(input, member, problem);
        if (step != PackStep::Member) return step;
        if (std::strcmp(member->name, name) == 0) return PackStep::Member;
        SkipImagePixels(input, *member);
    }
}

std::uint16_t PackPixelFromColor(std::uint32_t colorref) {
    std::uint32_t red = colorref & 0xFF, green = (colorref >> 8) & 0xFF,
                  blue = (colorref >> 16) & 0xFF;
    if (red == 0 && green == 0 && blue == 0) return 0;
    red >>= 3;
    green >>= 3;
    blue >>= 3;
    if (red == 0 && green == 0 && blue == 0) blue = 1;
    return static_cast<std::uint16_t>((red << 10) | (green << 5) | blue);
}

}  // namespace ymDraw
