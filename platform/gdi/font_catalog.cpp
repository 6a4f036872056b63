// The face list and face matching over fontconfig.
#include "platform/gdi/font_catalog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/font_types.h"
#include "platform/text_encoding.h"

namespace platform::gdi {
namespace {

// The library's own configuration, loaded once. It is finished at exit:
// fontconfig keeps some of its start-up allocations where only FcFini frees them.
FcConfig* Config() {
    // Initialised once, on the first call, through a static local. If FcInit fails, every later
    // call gets nullptr and nothing retries. FcFini is registered with atexit only after FcInit
    // has succeeded.
    static FcConfig* config = [] {
        if (FcInit() == FcFalse) return static_cast<FcConfig*>(nullptr);
        std::atexit([] { FcFini(); });
        return FcConfigGetCurrent();
    }();
    return config;
}

// Copies a code page 932 name into 32 bytes, cut before a character that
// would not fit.
void CopyFaceName(char (&out)[LF_FACESIZE], const std::string& name) {
    // Counts whole characters and never splits a two-byte one. With the limit of 31 bytes, if n is
    // 30 and the next character is two bytes, 32 > 31 stops the copy at 30. A lead byte in the
    // last position of the string has no trail byte, so it counts as one byte.
    std::size_t n = 0;
    while (n < name.size()) {
        const bool two =
            IsCp932LeadByte(static_cast<unsigned char>(name[n])) && n + 1 < name.size();
        const std::size_t step = two ? 2 : 1;
        if (n + step > LF_FACESIZE - 1) break;
        n += step;
    }
    std::memcpy(out, name.data(), n);
    out[n] = '\0';
}

// The name a Japanese desktop would show: the family's Japanese name when it
// has one, else its first name.
std::string DisplayName(FcPattern* font) {
    FcChar8* first = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &first) != FcResultMatch) return {};
    // Falls back to the first family name when no entry is tagged Japanese.
    std::string chosen = reinterpret_cast<const char*>(first);
    // FC_FAMILYLANG entry i labels FC_FAMILY entry i. The scan ends at the first index where
    // either list runs out.
    for (int i = 0;; ++i) {
        FcChar8* lang = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(font, FC_FAMILYLANG, i, &lang) != FcResultMatch) break;
        if (FcPatternGetString(font, FC_FAMILY, i, &family) != FcResultMatch) break;
        if (std::strcmp(reinterpret_cast<const char*>(lang), "ja") == 0) {
            chosen = reinterpret_cast<const char*>(family);
            break;
        }
    }
    return chosen;
}

std::uint8_t CharsetOf(FcPattern* font) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual) {
        // Checked before the symbol flag, so a face that covers Japanese and is also marked symbol
        // reports the Japanese charset.
        return SHIFTJIS_CHARSET;
    }
    FcBool symbol = FcFalse;
    if (FcPatternGetBool(font, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol) {
        return SYMBOL_CHARSET;
    }
    return ANSI_CHARSET;
}

void AddFamily(FcPattern* pattern, const char* family) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
}

}  // namespace

bool IsStandardGothicName(const char* faceName) {
    // An exact byte comparison with no folding of case or spaces. faceName must be NUL-terminated.
    return std::strcmp(faceName, "標準ゴシック") == 0;
}

bool IsStandardMinchoName(const char* faceName) {
    return std::strcmp(faceName, "標準明朝") == 0;
}

int EnumFonts(FontEnumProc proc, void* data) {
    struct Face {
        char name[LF_FACESIZE];
        std::uint8_t charset;
    };
    std::vector<Face> faces;
    FcPattern* all = FcPatternCreate();
    // Only these properties are requested, so fontconfig merges fonts that agree on them all.
    // Faces that differ in them, such as different styles, still arrive as separate entries.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_LANG, FC_SYMBOL, nullptr);
    // An empty pattern matches every installed font.
    FcFontSet* set = FcFontList(Config(), all, objects);
    if (set != nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            const std::string name = DisplayName(set->fonts[i]);
            // Fonts without any family name are left out of the list.
            if (name.empty()) continue;
            Face face{};
            // The name is converted to code page 932 and cut to 31 bytes before the duplicate
            // check. Two families that agree in their first 31 bytes therefore become one face.
            CopyFaceName(face.name, Utf8ToCp932(name.c_str()));
            face.charset = CharsetOf(set->fonts[i]);
            // Styles of one family share its name; Japanese wins if any style has it.
            auto same = std::find_if(faces.begin(), faces.end(), [&](const Face& f) {
                return std::strcmp(f.name, face.name) == 0;
            });
            if (same == faces.end()) {
                faces.push_back(face);
            } else if (face.charset == SHIFTJIS_CHARSET) {
                same->charset = SHIFTJIS_CHARSET;
            }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    // Sorted by raw code page 932 bytes, not by any locale collation.
    std::sort(faces.begin(), faces.end(),
              [](const Face& a, const Face& b) { return std::strcmp(a.name, b.name) < 0; });
    // Stays 1 when the list is empty, so the caller sees the value for "continue".
    int result = 1;
    for (const Face& face : faces) {
        result = proc(face.name, face.charset, data);
        if (result == 0) break;
    }
    return result;
}

bool ResolveFace(const char* faceName, std::uint8_t charset, bool bold, bool italic,
                 FaceFile* out) {
    FcPattern* pattern = FcPatternCreate();
    const bool japanese = charset == SHIFTJIS_CHARSET;
    if (IsStandardMinchoName(faceName)) {
        // fontconfig prefers families in the order they are added. The installed Mincho faces are
        // tried first, and the generic alias comes last.
        for (const char* f : {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP", "serif"}) {
            AddFamily(pattern, f);
        }
    } else if (IsStandardGothicName(faceName) || (faceName[0] == '\0' && japanese)) {
        for (const char* f : {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "sans-serif"}) {
            AddFamily(pattern, f);
        }
    } else if (faceName[0] != '\0') {
        AddFamily(pattern, Cp932ToUtf8(faceName).c_str());
    }
    // Every named request asks for Japanese coverage, even one with a Western charset.
    if (japanese || faceName[0] != '\0') {
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // The configuration's substitutions and then the defaults have to fill the pattern before
    // FcFontMatch can score it.
    FcConfigSubstitute(Config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(Config(), pattern, &result);
    // The request pattern is no longer needed. The match is a separate pattern and is freed at the
    // end.
    FcPatternDestroy(pattern);
    if (match == nullptr) return false;
    FcChar8* file = nullptr;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    // The path must be shorter than 512 bytes so that its NUL also fits. Too long a path returns
    // false and leaves out unchanged.
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
              std::strlen(reinterpret_cast<const char*>(file)) < sizeof out->path;
    if (ok) {
        // Missing index, weight or slant values keep the defaults set above: 0, regular and roman.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        std::strcpy(out->path, reinterpret_cast<const char*>(file));
        out->index = index;
        out->bold = weight >= FC_WEIGHT_DEMIBOLD;
        // Oblique counts as italic as well as italic itself.
        out->italic = slant != FC_SLANT_ROMAN;
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace platform::gdi
