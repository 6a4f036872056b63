// A file or a block of memory read front to back with every length checked
// against what is left, so a reader walking untrusted bytes (the image and
// sound packs) cannot pass their end, and one walk serves both kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace platform {

// Where the bytes come from: an open file (read from its start) or memory.
struct ByteSource {
    std::FILE* file;
    const std::uint8_t* bytes;
    std::uint64_t size;  // bytes in all
    std::uint64_t at;    // offset of the next byte to read
};

ByteSource SourceFromBytes(const std::uint8_t* data, std::size_t size);
// False when the file's size cannot be found (it is not a seekable file).
bool SourceFromFile(std::FILE* file, ByteSource* source);

// Reads exactly n bytes; false (nothing consumed) when fewer are left, also
// when a file has shrunk since its size was taken.
bool ReadSource(ByteSource& source, std::uint8_t* out, std::size_t n);
// Moves to `offset`; false when it lies past the end.
bool SeekSource(ByteSource& source, std::uint64_t offset);

}  // namespace platform
