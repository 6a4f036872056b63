// The font vocabulary the library speaks to the platform: the 60-byte font
// description, charsets, weights and the font handle, with the values a
// program of this kind expects.
#pragma once

#include <cstdint>

namespace platform::gdi {

// A font request. Field order and sizes are fixed: the library allocates the
// record once and fills it field by field.
struct LOGFONT {
    std::int32_t lfHeight;       // > 0 cell height, < 0 character height, 0 default (pixels)
    std::int32_t lfWidth;        // 0: the face's own proportions
    std::int32_t lfEscapement;   // direction of the text, tenths of a degree counter-clockwise
    std::int32_t lfOrientation;  // not used
    std::int32_t lfWeight;       // 0 default, 400 normal, 700 bold
    std::uint8_t lfItalic;
    std::uint8_t lfUnderline;
    std::uint8_t lfStrikeOut;
    std::uint8_t lfCharSet;
    std::uint8_t lfOutPrecision;
    std::uint8_t lfClipPrecision;
    std::uint8_t lfQuality;
    std::uint8_t lfPitchAndFamily;
    char lfFaceName[32];  // code page 932, NUL-terminated
};
static_assert(sizeof(LOGFONT) == 60, "the font description is 60 bytes");

inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t SYMBOL_CHARSET = 2;
inline constexpr std::uint8_t SHIFTJIS_CHARSET = 128;

inline constexpr std::int32_t FW_DONTCARE = 0;
inline constexpr std::int32_t FW_NORMAL = 400;
inline constexpr std::int32_t FW_BOLD = 700;

inline constexpr int LF_FACESIZE = 32;

// A created font; nullptr is "no font".
struct Font;
using HFONT = Font*;

}  // namespace platform::gdi
