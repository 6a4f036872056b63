// Walking rendered text one glyph at a time, and the rule for characters
// that may not begin a line.
#pragma once

#include <cstddef>

namespace ymDraw {

// A glyph buffer: the current glyph's 1 or 2 bytes and a NUL.
using GlyphBuffer = char[4];

struct TextGlyph {
    int step;       // bytes the glyph takes: 1 or 2
    bool lineFeed;  // its last byte is a line feed: no glyph to draw, extent 0 × 0
    bool ends;      // nothing left to read: a lead byte at the very end is not a character
};

// Reads the glyph that starts at text[*i] (with *i < length) and leaves *i on
// its last byte. A lead byte takes the next byte with it; a line feed leaves
// the buffer as it was; any other glyph is copied into the buffer. Never reads
// past `length`.
TextGlyph ReadGlyph(const char* text, std::size_t length, std::size_t* i, GlyphBuffer& buffer);

// True when the buffer holds one of the LineStartTable strings.
bool IsLineStart(const GlyphBuffer& buffer);

}  // namespace ymDraw
