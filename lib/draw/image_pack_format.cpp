// Walking image packs in a file or in memory.
#include "lib/draw/image_pack_format.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes.h"

namespace ymDraw {

PackStep NextImageMember(PackInput& input, ImagePackMember* member, const char** problem) {
    *problem = "";
    // An empty pack, or one walked to its end, gives End at once.
    if (input.at >= input.size) return PackStep::End;
    member->offset = input.at;
    // The width, height and name in one read of what can be there: the name
    // and its 0 byte end within 128 bytes.
    std::uint8_t head[4 + kMaxPackNameBytes + 1];
    // Reads at most 132 bytes and never past the end, so a short last member is still read whole.
    const std::size_t got =
        static_cast<std::size_t>(std::min<std::uint64_t>(sizeof head, input.size - input.at));
    if (got < 4 || !platform::ReadSource(input, head, got)) {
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
    // A member at offset 100 named "A.BMP" (5 bytes) has its pixels at 100 + 4 + 5 + 1 = 110.
    member->pixelOffset = member->offset + 4 + length + 1;
    // Computed in 64 bits: 65535 × 65535 × 2 would not fit in 32.
    member->pixelBytes = std::uint64_t{member->width} * member->height * 2;
    // The head read may have gone past the name; this puts the input back at the first pixel.
    platform::SeekSource(input, member->pixelOffset);
    // Compared with what is left rather than by adding to the position, so the sum cannot
    // overflow.
    if (member->pixelBytes > input.size - input.at) {
        *problem = "a member's pixels run past the end of the pack";
        return PackStep::Damaged;
    }
    return PackStep::Member;
}

void SkipImagePixels(PackInput& input, const ImagePackMember& member) {
    // NextImageMember has made sure the pixels are there.
    platform::SeekSource(input, member.pixelOffset + member.pixelBytes);
}

PackStep FindImageMember(PackInput& input, const char* name, ImagePackMember* member,
                         const char** problem) {
    // Ends on the first member whose name matches, so later members of the same name are never
    // reached, or on End or Damaged.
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
    // Only exact black keeps the value 0.
    if (red == 0 && green == 0 && blue == 0) return 0;
    red >>= 3;
    green >>= 3;
    blue >>= 3;
    // 0x00000007 cuts to all zeros and is stored as 0x0001; white 0x00FFFFFF becomes 0x7FFF.
    if (red == 0 && green == 0 && blue == 0) blue = 1;
    return static_cast<std::uint16_t>((red << 10) | (green << 5) | blue);
}

}  // namespace ymDraw
