// The installed font faces, found with fontconfig: the face list a device
// context offers, and the font file that answers a font request.
#pragma once

#include <cstdint>

namespace platform::gdi {

// Called once per face with its name (code page 932, at most 31 bytes, cut
// before a character that would not fit) and its charset (128 for Japanese
// faces, 2 for symbol faces, 0 otherwise). A return of 0 stops the list.
using FontEnumProc = int (*)(const char* faceName, std::uint8_t charset, void* data);

// Lists every face once, sorted by name. Returns the last value the callback
// returned (1 when there was no face).
int EnumFonts(FontEnumProc proc, void* data);

// The file that answers a request, as fontconfig matches it.
struct FaceFile {
    char path[512];
    int index;  // face index within the file
    bool bold;  // the face itself is bold (no synthetic emboldening needed)
    bool italic;
};

// Finds the file for a face name (code page 932) and charset. The two
// standard names map to the installed Japanese Gothic and Mincho faces; an
// empty name with the Japanese charset picks a Japanese Gothic face. Returns
// false only when no usable font is installed at all.
bool ResolveFace(const char* faceName, std::uint8_t charset, bool bold, bool italic, FaceFile* out);

// The code page 932 bytes of the two standard face names.
bool IsStandardGothicName(const char* faceName);
bool IsStandardMinchoName(const char* faceName);

}  // namespace platform::gdi
