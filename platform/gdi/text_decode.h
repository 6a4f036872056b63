// Reading code page 932 text one character at a time, for glyph lookup.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gdi {

// One character of a code page 932 string. `code` is the byte itself for a
// one-byte character and (lead << 8) | trail for a two-byte one. A lead byte
// with no valid trail after it (at the end of the text, or followed by a byte
// that cannot be a trail) is one byte with code kBrokenLead: it is drawn as an
// empty half-width cell and never reaches past the end of the text.
struct Cp932Char {
    std::uint16_t code;
    int bytes;  // 1 or 2
};

inline constexpr std::uint16_t kBrokenLead = 0xFFFF;

// Reads the character starting at text[index]; index < length.
Cp932Char ReadCp932Char(const char* text, std::size_t length, std::size_t index);

// True when a two-byte character's trail byte may be this byte.
bool IsCp932TrailByte(unsigned char byte);

// The Unicode code point of a character code, or 0 when it has none.
char32_t Cp932CodeToUnicode(std::uint16_t code);

// True for codes drawn full-width (every two-byte character).
inline bool IsWideCode(std::uint16_t code) {
    return code >= 0x8100 && code != kBrokenLead;
}

}  // namespace platform::gdi
