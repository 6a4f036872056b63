/*
 * Bounded copy, append and format into fixed buffers of code page 932 text. AppendBounded does the
 * work: it copies whole characters until the next one would not fit, and CopyBounded empties the
 * buffer and appends. FormatBounded lets vsnprintf cut at a byte, then steps back off a split
 * two-byte character. Each returns the stored length and leaves the buffer terminated, except with
 * size 0, when nothing is written.
 */
#include "lib/system/bounded_text.h"

#include <cstdio>
#include <cstring>

#include "platform/text_encoding.h"

namespace ymSystem {

std::size_t AppendBounded(char* buffer, std::size_t size, const char* text) {
    if (size == 0) return 0;
    // Bounded by size - 1, so a buffer with no terminator counts as full and gets one at its last
    // byte.
    std::size_t length = ::strnlen(buffer, size - 1);
    if (text == nullptr) return length;
    std::size_t i = 0;
    while (text[i] != '\0') {
        const bool twoBytes =
            platform::IsCp932LeadByte(static_cast<unsigned char>(text[i])) && text[i + 1] != '\0';
        const std::size_t step = twoBytes ? 2 : 1;
        // With size 8 and length 6, a one-byte character still fits (7 ≤ 7) but a two-byte one
        // stops the copy (8 > 7).
        if (length + step > size - 1) break;
        std::memcpy(buffer + length, text + i, step);
        length += step;
        i += step;
    }
    buffer[length] = '\0';
    return length;
}

std::size_t CopyBounded(char* buffer, std::size_t size, const char* text) {
    if (size == 0) return 0;
    buffer[0] = '\0';
    return AppendBounded(buffer, size, text);
}

std::size_t FormatBounded(char* buffer, std::size_t size, const char* format, std::va_list args) {
    if (size == 0) return 0;
    const int wanted = std::vsnprintf(buffer, size, format, args);
    if (wanted < 0) {
        buffer[0] = '\0';
        return 0;
    }
    std::size_t length = static_cast<std::size_t>(wanted);
    if (length < size) return length;
    // Cut: walk the characters, and drop a lead byte whose second byte fell off.
    length = size - 1;
    std::size_t i = 0;
    // The walk starts at the first byte because a trail byte can look like a lead byte. With size
    // 6, a lead byte at index 4 sets length to 4.
    while (i < length) {
        if (!platform::IsCp932LeadByte(static_cast<unsigned char>(buffer[i]))) {
            ++i;
        } else if (i + 1 < length) {
            i += 2;
        } else {
            length = i;
        }
    }
    buffer[length] = '\0';
    return length;
}

}  // namespace ymSystem
