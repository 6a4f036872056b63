// Line breaking for word-wrapped text boxes, by the glyphs' advances.
#include "platform/gdi/text_wrap.h"

#include "platform/gdi/font.h"
#include "platform/gdi/text_decode.h"

namespace platform::gdi {

// Walks the text one character at a time from start, adding each glyph's advance and remembering
// the latest break chance. It returns at a line end, at that chance once a non-space character
// would pass maxWidth, or at the end of the text with drawEnd and next both equal to length.
WrappedLine NextWrappedLine(const char* text, std::size_t length, std::size_t start, bool wrap,
                            int maxWidth, HFONT font) {
    std::size_t pos = start;
    int width = 0;
    bool haveBreak = false;
    WrappedLine chance{};
    bool previousWide = false;
    bool previousSpace = false;
    while (pos < length) {
        const char byte = text[pos];
        if (byte == '\n') return {pos, pos + 1, width};
        if (byte == '\r') {
            // CR LF is one line end: drawEnd stops before the CR and next skips both bytes.
            const std::size_t next = pos + 1 < length && text[pos + 1] == '\n' ? pos + 2 : pos + 1;
            return {pos, next, width};
        }
        const Cp932Char c = ReadCp932Char(text, length, pos);
        const bool space = byte == ' ';
        const bool wide = IsWideCode(c.code);
        // No chance is taken at start itself, so every line keeps at least one character.
        if (pos > start) {
            // For "ab  cd" the first space at 2 gives chance {2, 4, width of "ab"}: the spaces are
            // dropped and the next line starts at 'c'.
            if (space && !previousSpace) {
                std::size_t after = pos;
                while (after < length && text[after] == ' ') ++after;
                chance = {pos, after, width};
                haveBreak = true;
            } else if (!space && (wide || previousWide)) {
                chance = {pos, pos, width};
                haveBreak = true;
            }
        }
        const int advance = FontGlyph(font, c.code).advance;
        // Spaces never break, so trailing spaces may pass maxWidth; with no chance yet the
        // character is added anyway.
        if (wrap && !space && pos > start && width + advance > maxWidth && haveBreak) {
            return chance;
        }
        width += advance;
        pos += static_cast<std::size_t>(c.bytes);
        previousWide = wide;
        previousSpace = space;
    }
    return {length, length, width};
}

}  // namespace platform::gdi
