#include "platform/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Runs iconv over the whole input, substituting `replacement` for each byte
// sequence it cannot convert and skipping one input byte.
std::string Convert(const char* to, const char* from, const char* text, const char* replacement) {
    std::string out;
    if (text == nullptr) return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    size_t inLeft = std::strlen(text);
    char* in = const_cast<char*>(text);  // iconv's signature; it does not write the input
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (an incomplete sequence at the end): skip one byte.
            if (errno == EILSEQ || inLeft > 1) out += replacement;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Cp932ToUtf8(const char* text) {
    return Convert("UTF-8", "CP932", text, "\xEF\xBF\xBD");
}

std::string Utf8ToCp932(const char* text) {
    return Convert("CP932", "UTF-8", text, "?");
}

bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void UpperCaseCp932(char* text) {
    if (text == nullptr) return;
    for (char* p = text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (IsCp932LeadByte(byte)) {
            if (p[1] == '\0') return;
            ++p;  // the trail byte belongs to the character
        } else if (byte >= 'a' && byte <= 'z') {
            *p = static_cast<char>(byte - 'a' + 'A');
        }
    }
}

}  // namespace platform
