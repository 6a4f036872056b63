// Code page 932 (Shift-JIS) ↔ UTF-8 at the host edge. The library's strings
// stay code page 932 everywhere above the platform layer.
#pragma once

#include <string>

namespace platform {

// Converts a code page 932 string to UTF-8. Invalid sequences become U+FFFD;
// a lead byte at the very end is dropped.
std::string Cp932ToUtf8(const char* text);

// Converts UTF-8 to code page 932; characters without a code become '?'.
std::string Utf8ToCp932(const char* text);

// True when the byte starts a two-byte character in code page 932.
bool IsCp932LeadByte(unsigned char byte);

// Upper-cases a code page 932 string in place, as the platform's
// locale-aware upper-casing does: single-byte letters a-z only. The second
// byte of a two-byte character is never touched, even where it looks like a
// letter (0x61-0x7A are valid trail bytes), and a lead byte at the very end
// stays as it is.
void UpperCaseCp932(char* text);

}  // namespace platform
