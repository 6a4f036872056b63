// Copying into the library's fixed text buffers without running past them.
#pragma once

#include <cstdarg>
#include <cstddef>

namespace ymSystem {

// Copies `text` into `buffer` of `size` bytes, always terminated. A text that
// does not fit is cut before the character that would not fit, so a two-byte
// code page 932 character is never split. Returns the length stored.
std::size_t CopyBounded(char* buffer, std::size_t size, const char* text);

// Appends `text` to the terminated string in `buffer` the same way.
std::size_t AppendBounded(char* buffer, std::size_t size, const char* text);

// Formats into `buffer` of `size` bytes (vsnprintf), always terminated; a
// text that does not fit is cut the same way. Returns the length stored.
std::size_t FormatBounded(char* buffer, std::size_t size, const char* format, std::va_list args)
    __attribute__((format(printf, 3, 0)));

}  // namespace ymSystem
