// Line breaking for word-wrapped text boxes.
#pragma once

#include <cstddef>

#include "platform/gdi/font_types.h"

namespace platform::gdi {

struct WrappedLine {
    std::size_t drawEnd;  // the line's text is [start, drawEnd)
    std::size_t next;     // where the next line starts
    int width;            // pixels of [start, drawEnd)
};

// The line starting at text[start] (start < length). Without wrapping lines
// end only at line feeds (LF, CR or CR LF). With wrapping a line also ends before
// the first character that would pass maxWidth, at the last break chance:
// before a run of spaces (the spaces are dropped), before or after a two-byte
// character. A word with no break chance is not split; every line takes at
// least one character.
WrappedLine NextWrappedLine(const char* text, std::size_t length, std::size_t start, bool wrap,
                            int maxWidth, HFONT font);

}  // namespace platform::gdi
