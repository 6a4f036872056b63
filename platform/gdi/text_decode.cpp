// Code page 932 characters, one at a time, to Unicode for the glyph lookup.
#include "platform/gdi/text_decode.h"

#include <iconv.h>

#include "platform/text_encoding.h"

namespace platform::gdi {

bool IsCp932TrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

Cp932Char ReadCp932Char(const char* text, std::size_t length, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    if (!IsCp932LeadByte(lead)) return {lead, 1};
    if (index + 1 >= length) return {kBrokenLead, 1};
    const auto trail = static_cast<unsigned char>(text[index + 1]);
    if (!IsCp932TrailByte(trail)) return {kBrokenLead, 1};
    return {static_cast<std::uint16_t>((lead << 8) | trail), 2};
}

char32_t Cp932CodeToUnicode(std::uint16_t code) {
    if (code == kBrokenLead) return 0;
    if (code < 0x80) return code;
    if (code >= 0xA1 && code <= 0xDF) return 0xFF61 + (code - 0xA1);  // half-width katakana
    if (code < 0x100) return 0;
    // Two-byte characters go through iconv, once per character: the glyph
    // cache keeps the result, so this runs only on a cache miss.
    static iconv_t converter = iconv_open("UTF-32LE", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) return 0;
    char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    unsigned char out[8] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = sizeof in;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (result == static_cast<std::size_t>(-1) || outLeft != 4) return 0;
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
}

}  // namespace platform::gdi
