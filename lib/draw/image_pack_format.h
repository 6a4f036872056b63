// The image pack file: no header, a run of members from offset 0 to the end,
// each a little-endian 16-bit width and height, the member name and its 0
// byte, then width × height 15-bit pixels (rows from the top, bit 15 zero,
// red in bits 10-14, green 5-9, blue 0-4). This reader walks a pack held in
// a file or in memory with every length checked against what is left, so a
// damaged pack is refused and never read past its end. It needs nothing
// else of the program: a fuzzer or a tool can call it on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/files/byte_source.h"

namespace ymDraw {

// Longest member name, without its 0 byte: the name and its 0 byte must be
// found within 128 bytes.
inline constexpr int kMaxPackNameBytes = 127;

// A pack is read through a byte source: a file or a block of memory.
using PackInput = platform::ByteSource;

struct ImagePackMember {
    std::uint16_t width;
    std::uint16_t height;
    char name[kMaxPackNameBytes + 1];
    std::uint64_t offset;       // of the member's first byte
    std::uint64_t pixelOffset;  // of its first pixel
    std::uint64_t pixelBytes;   // width × height × 2
};

enum class PackStep {
    Member,   // a member was read; the input is at its pixels
    End,      // nothing left: the walk is over
    Damaged,  // the bytes left do not make a member
};

// Reads the next member's header, checking that its name ends within 128
// bytes and that its pixels lie within the pack. When damaged, `problem`
// says how, in plain words.
PackStep NextImageMember(PackInput& input, ImagePackMember* member, const char** problem);
// Steps over the pixels of the member just read.
void SkipImagePixels(PackInput& input, const ImagePackMember& member);

// The member search: the first member named `name` (compared byte for
// byte), leaving the input at its pixels. End when there is none.
PackStep FindImageMember(PackInput& input, const char* name, ImagePackMember* member,
                         const char** problem);

// The stored 15-bit pixel of a 0x00BBGGRR colour: each component cut to its
// top five bits, except that a colour which is not black but would become
// black is stored as the darkest blue (1), so black alone stays transparent.
std::uint16_t PackPixelFromColor(std::uint32_t colorref);

}  // namespace ymDraw
