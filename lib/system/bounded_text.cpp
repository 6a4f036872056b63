#include "lib/system/bounded_text.h"

#include <cstring>

#include "platform/text_encoding.h"

namespace ymSystem {

std::size_t AppendBounded(char* buffer, std::size_t size, const char* text) {
    if (size == 0) return 0;
    std::size_t length = ::strnlen(buffer, size - 1);
    if (text == nullptr) return length;
    std::size_t i = 0;
    while (text[i] != '\0') {
        const bool twoBytes =
            platform::IsCp932LeadByte(static_cast<unsigned char>(text[i])) && text[i + 1] != '\0';
        const std::size_t step = twoBytes ? 2 : 1;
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

}  // namespace ymSystem
