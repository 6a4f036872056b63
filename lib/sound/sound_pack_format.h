// The sound pack file: no header, a run of members from offset 0 to the end,
// each a little-endian 32-bit sample byte count `Size`, the member name and
// its 0 byte, a 32-bit `HeadSize`, the wave format record (`HeadSize` bytes,
// 18 for PCM) and the `Size` sample bytes. This reader walks a pack held in a
// file or in memory with every length checked against what is left, so a
// damaged pack is refused and never read past its end. It needs nothing else
// of the program: a fuzzer or a tool can call it on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/files/byte_source.h"

namespace ymSound {

// Longest member name, without its 0 byte: the name and its 0 byte must be
// found within 128 bytes.
inline constexpr int kMaxSoundNameBytes = 127;
// The format record of a PCM member, the only size the walk can step over.
inline constexpr std::uint32_t kPcmHeadSize = 18;
// The largest record a WAVE file can give: 18 bytes and up to 65535 extras.
inline constexpr std::uint32_t kMaxHeadSize = kPcmHeadSize + 0xFFFFu;

// A pack is read through a byte source: a file or a block of memory.
using SoundPackInput = platform::ByteSource;

struct SoundPackMember {
    std::uint32_t size;  // sample bytes
    char name[kMaxSoundNameBytes + 1];
    std::uint32_t headSize;      // bytes of the format record
    std::uint64_t offset;        // of the member's first byte
    std::uint64_t formatOffset;  // of its format record
    std::uint64_t dataOffset;    // of its first sample byte
};

enum class SoundPackStep {
    Member,   // a member was read; the input is at its format record
    End,      // nothing left: the walk is over
    Damaged,  // the bytes left do not make a member
};

// Reads the next member's header, checking that its name ends within 128
// bytes, that its record is 18 to kMaxHeadSize bytes, and that the record and
// the samples lie within the pack. When damaged, `problem` says how.
SoundPackStep NextSoundMember(SoundPackInput& input, SoundPackMember* member, const char** problem);
// Steps over the member just read. The walk takes every member it passes to
// hold an 18-byte (PCM) record, as the packs the converter writes do; a
// member with any other record is refused as damaged rather than misread.
SoundPackStep SkipSoundMember(SoundPackInput& input, const SoundPackMember& member,
                              const char** problem);

// The member search: the first member named `name` (compared byte for byte;
// the loaders pass the name upper-cased), leaving the input at its format
// record. End when there is none.
SoundPackStep FindSoundMember(SoundPackInput& input, const char* name, SoundPackMember* member,
                              const char** problem);

}  // namespace ymSound
