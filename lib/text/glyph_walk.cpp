// Glyph reading for rendered text and the line-start table.
#include "lib/text/glyph_walk.h"

#include <cstring>

#include "lib/text/rendered_text.h"
#include "platform/text_encoding.h"

namespace ymDraw {

const char* const LineStartTable[kLineStartEntries] = {
    "、", "。", "，", "．", "・", "…", "‥", "”", "’", "（", "」", ",", ".", "\x81\x40", " ",
};

TextGlyph ReadGlyph(const char* text, std::size_t length, std::size_t* i, GlyphBuffer& buffer) {
    const auto byte = static_cast<unsigned char>(text[*i]);
    if (platform::IsCp932LeadByte(byte)) {
        // Cut in the middle of a character: the text ends before its lead byte.
        if (*i + 1 >= length) return {1, false, true};
        *i += 1;
        const bool lineFeed = text[*i] == '\n';
        if (!lineFeed) {
            buffer[0] = static_cast<char>(byte);
            buffer[1] = text[*i];
            buffer[2] = '\0';
        }
        return {2, lineFeed, false};
    }
    if (byte == '\n') return {1, true, false};
    buffer[0] = static_cast<char>(byte);
    buffer[1] = '\0';
    return {1, false, false};
}

bool IsLineStart(const GlyphBuffer& buffer) {
    for (const char* entry : LineStartTable) {
        if (std::strcmp(buffer, entry) == 0) return true;
    }
    return false;
}

}  // namespace ymDraw
