// FreeType fonts behind the font handles: faces opened once, one sized
// "strike" per face, pixel size, style and direction, and each strike's glyph
// bitmaps rendered in monochrome (so every text pixel is exactly the text
// colour) and kept in a fixed table.
#include "platform/gdi/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/gdi/font_catalog.h"
#include "platform/gdi/text_decode.h"

namespace platform::gdi {

// A font handle points at one of these. `strike` indexes `strikes`, and the underline flag lives
// here because it does not change the glyph bitmaps.
struct Font {
    bool used;
    int strike;
    bool underline;
    int escapement;
};

namespace {

constexpr int kMaxFaces = 16;
constexpr int kMaxStrikes = 16;
constexpr int kMaxFonts = 32;
constexpr int kMaxRequests = 32;
constexpr int kGlyphSlots = 2048;  // a power of two: the table is probed by mask
// Requested heights are clamped to ±1024 before sizing.
constexpr int kMaxPixelHeight = 1024;

// One opened FreeType face, keyed by path and face index. `bold` and `italic` say whether the file
// itself has that style, so MakeFont synthesises only the missing part.
struct FaceEntry {
    bool used;
    char path[512];
    int index;
    bool bold;
    bool italic;
    FT_Face face;
};

// A remembered answer to a face request, so a font made every frame does
// not ask fontconfig every frame.
struct RequestEntry {
    bool used;
    char name[LF_FACESIZE];
    std::uint8_t charset;
    bool bold;
    bool italic;
    int face;
};

// One slot of a strike's open-addressed glyph table, keyed by character code.
struct CachedGlyph {
    bool used;
    std::uint16_t code;
    Glyph glyph;
};

// `refs` counts the fonts holding this strike, and only a strike with zero refs can be evicted.
// `lastUse` comes from `useClock` and picks the eviction victim, and `arena` holds glyph bitmaps
// allocated by bumping `arenaUsed`.
struct Strike {
    bool used;
    int refs;
    std::uint64_t lastUse;
    int face;
    int height;   // the description's height
    bool bold;    // synthetic emboldening
    bool italic;  // synthetic slant
    int escapement;
    FT_Size size;
    // These four values are in pixels.
    int ascent, descent, em, underline;
    std::unique_ptr<std::uint8_t[]> arena;
    std::size_t arenaSize, arenaUsed;
    int glyphCount;
    std::unique_ptr<CachedGlyph[]> glyphs;
};

FT_Library library = nullptr;
FaceEntry faces[kMaxFaces];
RequestEntry requests[kMaxRequests];
Strike strikes[kMaxStrikes];
Font fonts[kMaxFonts];
Font stockFont;
bool stockMade = false;
std::uint64_t useClock = 0;
// Once all 32 request slots are used, each new answer overwrites the oldest-written entry in
// round-robin order.
int nextRequest = 0;
// FontGlyph returns this empty glyph for a null or deleted font.
Glyph emptyGlyph = {nullptr, 0, 0, 0, 0, 0};

bool EnsureLibrary() {
    // On failure the library is reset to nullptr, so the next call tries to initialise it again.
    if (library == nullptr && FT_Init_FreeType(&library) != 0) library = nullptr;
    return library != nullptr;
}

// The same path and index reuse an open face. Otherwise the first free slot gets one, and -1 comes
// back when the slots are full or the file cannot be opened or lacks a Unicode map.
int OpenFace(const FaceFile& file) {
    for (int i = 0; i < kMaxFaces; ++i) {
        if (faces[i].used && faces[i].index == file.index &&
            std::strcmp(faces[i].path, file.path) == 0) {
            return i;
        }
    }
    for (int i = 0; i < kMaxFaces; ++i) {
        if (faces[i].used) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.path, file.index, &face) != 0) return -1;
        // Text is looked up by Unicode; a face without such a map is no use.
        if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
            FT_Done_Face(face);
            return -1;
        }
        faces[i] = {true, {}, file.index, file.bold, file.italic, face};
        std::strcpy(faces[i].path, file.path);
        return i;
    }
    return -1;
}

int FindFace(const LOGFONT& d, bool bold, bool italic) {
    char name[LF_FACESIZE];
    std::memcpy(name, d.lfFaceName, LF_FACESIZE);
    name[LF_FACESIZE - 1] = '\0';  // a name that fills the field is cut, never overrun
    // Cached answers are matched on name, charset, bold and italic.
    for (const RequestEntry& r : requests) {
        if (r.used && r.charset == d.lfCharSet && r.bold == bold && r.italic == italic &&
            std::strcmp(r.name, name) == 0) {
            return r.face;
        }
    }
    FaceFile file{};
    int face = -1;
    if (ResolveFace(name, d.lfCharSet, bold, italic, &file)) face = OpenFace(file);
    // A face that cannot be opened falls back to the Japanese Gothic face.
    if (face < 0 && ResolveFace("", SHIFTJIS_CHARSET, false, false, &file)) face = OpenFace(file);
    if (face < 0) return -1;
    RequestEntry& r = requests[nextRequest];
    nextRequest = (nextRequest + 1) % kMaxRequests;
    r.used = true;
    std::memcpy(r.name, name, LF_FACESIZE);
    r.charset = d.lfCharSet;
    r.bold = bold;
    r.italic = italic;
    r.face = face;
    return face;
}

// The face's cell (ascent + descent) in font units, as a desktop sizes its
// fonts: the Windows metrics of the OS/2 table where there are any.
void CellUnits(FT_Face face, long* ascent, long* descent) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        *ascent = os2->usWinAscent;
        *descent = os2->usWinDescent;
    } else {
        *ascent = face->ascender;
        *descent = -face->descender;
    }
    // With no usable metrics the cell is split 7/8 above the baseline: 1000 units per em give
    // ascent 875 and descent 125.
    if (*ascent + *descent <= 0) {
        *ascent = face->units_per_EM * 7 / 8;
        *descent = face->units_per_EM - *ascent;
    }
}

// Each strike owns its own FT_Size, so strikes on one face keep separate sizes. The size must be
// activated before it is set.
bool SizeStrike(Strike& s) {
    FT_Face face = faces[s.face].face;
    if (FT_New_Size(face, &s.size) != 0) return false;
    FT_Activate_Size(s.size);
    // A height of 0 is treated as 16 pixels.
    int height = s.height == 0 ? 16 : s.height;
    height = std::clamp(height, -kMaxPixelHeight, kMaxPixelHeight);
    if (FT_IS_SCALABLE(face)) {
        long a = 0, d = 0;
        CellUnits(face, &a, &d);
        const long upem = face->units_per_EM > 0 ? face->units_per_EM : 1000;
        // A positive height is the whole cell, and a negative one is the em size. For example,
        // height 16, 2048 units per em and a + d = 2400 give ppem ≈ 13.65.
        double ppem = height > 0 ? static_cast<double>(height) * upem / (a + d) : -height;
        if (ppem < 1) ppem = 1;
        // At 72 dpi a 26.6 point value equals pixels, so ppem × 64 sets the pixel size directly.
        if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72) !=
            0) {
            return false;
        }
        if (height > 0) {
            // For the same example with a = 1900, the ascent is round(16 × 1900 / 2400) = 13 and
            // the descent is 3.
            s.ascent = static_cast<int>(std::lround(static_cast<double>(height) * a / (a + d)));
            s.descent = height - s.ascent;
        } else {
            s.ascent = static_cast<int>(std::lround(ppem * a / upem));
            s.descent = static_cast<int>(std::lround(ppem * d / upem));
        }
        s.em = static_cast<int>(std::lround(ppem));
        // FreeType's underline position is negative below the baseline, so negating it gives
        // pixels below. The clamp keeps at least 1 pixel and stays inside the descent, so a
        // descent of 3 allows 1 or 2.
        const double under = -static_cast<double>(face->underline_position) * ppem / upem;
        s.underline =
            std::clamp(static_cast<int>(std::lround(under)), 1, std::max(1, s.descent - 1));
    } else {
        // A bitmap-only face uses the fixed size nearest |height|, and on a tie the earlier size
        // is kept.
        if (face->num_fixed_sizes <= 0) return false;
        const int want = std::abs(height);
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::abs(face->available_sizes[i].height - want) <
                std::abs(face->available_sizes[best].height - want)) {
                best = i;
            }
        }
        if (FT_Select_Size(face, best) != 0) return false;
        // Size metrics are in 26.6 fixed point, so >> 6 gives whole pixels.
        s.ascent = static_cast<int>(s.size->metrics.ascender >> 6);
        s.descent = static_cast<int>(-s.size->metrics.descender >> 6);
        s.em = face->available_sizes[best].height;
        s.underline = 1;
    }
    return true;
}

// Clearing also rewinds the arena, so bitmap pointers handed out earlier will be overwritten by
// later glyphs.
void ClearGlyphs(Strike& s) {
    for (int i = 0; i < kGlyphSlots; ++i) s.glyphs[i].used = false;
    s.glyphCount = 0;
    s.arenaUsed = 0;
}

// The arena and glyph table are kept for the next strike to occupy this slot.
void DropStrike(Strike& s) {
    if (s.size != nullptr) FT_Done_Size(s.size);
    s.size = nullptr;
    s.used = false;
}

int FindStrike(int face, int height, bool bold, bool italic, int escapement) {
    for (int i = 0; i < kMaxStrikes; ++i) {
        const Strike& s = strikes[i];
        if (s.used && s.face == face && s.height == height && s.bold == bold &&
            s.italic == italic && s.escapement == escapement) {
            return i;
        }
    }
    // A new strike takes a free slot, or the least recently used one no font holds.
    int slot = -1;
    for (int i = 0; i < kMaxStrikes; ++i) {
        if (!strikes[i].used) {
            slot = i;
            break;
        }
        // A free slot ends the search at once. Otherwise the unreferenced strike with the oldest
        // `lastUse` is taken.
        if (strikes[i].refs == 0 && (slot < 0 || strikes[i].lastUse < strikes[slot].lastUse))
            slot = i;
    }
    // When all 16 strikes are held by fonts, no strike can be made.
    if (slot < 0) return -1;
    Strike& s = strikes[slot];
    if (s.used) DropStrike(s);
    s.used = true;
    s.refs = 0;
    s.face = face;
    s.height = height;
    s.bold = bold;
    s.italic = italic;
    s.escapement = escapement;
    // The size is cleared before sizing, so DropStrike after a failure does not free the previous
    // occupant's size a second time.
    s.size = nullptr;
    if (!SizeStrike(s)) {
        DropStrike(s);
        return -1;
    }
    // Room for a few hundred glyphs of this size; a full arena starts over.
    const std::size_t cell =
        static_cast<std::size_t>(s.em + 8) * static_cast<std::size_t>(s.em + 8);
    // For em 16 the cell is 24 × 24 = 576 bytes, giving 294 912 bytes. For em 8 the 131 072 bytes
    // are raised to the 256 KiB minimum.
    const std::size_t want = std::clamp<std::size_t>(cell * 512, 256 * 1024, 8 * 1024 * 1024);
    if (s.arenaSize != want) {
        s.arena.reset(new std::uint8_t[want]);
        s.arenaSize = want;
    }
    if (!s.glyphs) s.glyphs.reset(new CachedGlyph[kGlyphSlots]);
    ClearGlyphs(s);
    return slot;
}

HFONT MakeFont(Font& font, const LOGFONT& d) {
    if (!EnsureLibrary()) return nullptr;
    // A weight of 600 or more counts as bold.
    const bool wantBold = d.lfWeight >= 600;
    const bool wantItalic = d.lfItalic != 0;
    const int face = FindFace(d, wantBold, wantItalic);
    if (face < 0) return nullptr;
    // The escapement is normalised to 0 to 3599 tenths of a degree, so -900 becomes 2700.
    const int escapement = ((d.lfEscapement % 3600) + 3600) % 3600;
    const int strike = FindStrike(face, d.lfHeight, wantBold && !faces[face].bold,
                                  wantItalic && !faces[face].italic, escapement);
    if (strike < 0) return nullptr;
    // The strike's reference count keeps it from being evicted while this font exists.
    strikes[strike].refs += 1;
    font = {true, strike, d.lfUnderline != 0, escapement};
    return &font;
}

// Renders one glyph into the strike's arena; false when the arena is full.
bool RenderGlyph(Strike& s, std::uint16_t code, Glyph* out) {
    FT_Face face = faces[s.face].face;
    const char32_t unicode = Cp932CodeToUnicode(code);
    const bool wide = IsWideCode(code);
    *out = {nullptr, 0, 0, 0, 0, static_cast<std::int16_t>(wide ? s.em : (s.em + 1) / 2)};
    // Characters without a code are empty cells of their width.
    if (unicode == 0) return true;
    FT_Activate_Size(s.size);
    // Tenths of a degree are converted to radians, and the rotation is built in 16.16 fixed point.
    const double angle = s.escapement * M_PI / 1800.0;
    FT_Matrix rotation = {static_cast<FT_Fixed>(std::lround(std::cos(angle) * 65536)),
                          static_cast<FT_Fixed>(std::lround(-std::sin(angle) * 65536)),
                          static_cast<FT_Fixed>(std::lround(std::sin(angle) * 65536)),
                          static_cast<FT_Fixed>(std::lround(std::cos(angle) * 65536))};
    // The transform is set on each render because the face is shared with other strikes, and
    // nullptr resets it for unturned text.
    FT_Set_Transform(face, s.escapement != 0 ? &rotation : nullptr, nullptr);
    const FT_UInt index = FT_Get_Char_Index(face, unicode);
    FT_Int32 flags = FT_LOAD_TARGET_MONO;
    // Italic loads the outline even where the face has embedded bitmaps, because the oblique slant
    // works on outlines.
    if (s.italic) flags |= FT_LOAD_NO_BITMAP;
    // A glyph that fails to load becomes an empty cell with the default advance.
    if (FT_Load_Glyph(face, index, flags) != 0) return true;
    FT_GlyphSlot slot = face->glyph;
    if (s.italic) FT_GlyphSlot_Oblique(slot);
    if (s.bold) FT_GlyphSlot_Embolden(slot);
    // The pen step along the text: the hinted advance, or for turned text the
    // unturned one (the slot's advance is turned with the glyph).
    int advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (s.escapement != 0) {
        // linearHoriAdvance is in 16.16 fixed point. One pixel is added for bold to cover the
        // emboldening.
        advance = static_cast<int>((slot->linearHoriAdvance + 0x8000) >> 16) + (s.bold ? 1 : 0);
    }
    // Embedded bitmaps are already rendered, so only outlines go through FT_Render_Glyph.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
        return true;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const std::size_t w = bitmap.width;
    const std::size_t h = bitmap.rows;
    // A bitmap over 4096 pixels on a side is kept as an empty cell.
    if (w > 4096 || h > 4096) return true;
    // Returning false here is the only failure, and it means the arena is out of room.
    if (s.arenaUsed + w * h > s.arenaSize) return false;
    std::uint8_t* bits = s.arena.get() + s.arenaUsed;
    for (std::size_t y = 0; y < h; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (std::size_t x = 0; x < w; ++x) {
            bool on = false;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Mono bitmaps pack 8 pixels per byte with the leftmost pixel in the high bit.
                // Gray bitmaps are thresholded at 128, and other pixel modes stay off.
                on = (row[x >> 3] & (0x80 >> (x & 7))) != 0;
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                on = row[x] >= 128;
            }
            bits[y * w + x] = on ? 1 : 0;
        }
    }
    s.arenaUsed += w * h;
    *out = {bits,
            static_cast<std::int16_t>(w),
            static_cast<std::int16_t>(h),
            static_cast<std::int16_t>(slot->bitmap_left),
            static_cast<std::int16_t>(slot->bitmap_top),
            static_cast<std::int16_t>(std::clamp(advance, -32000, 32000))};
    return true;
}

}  // namespace

// The first free slot of the 32 fonts is used.
HFONT CreateFontIndirect(const LOGFONT* description) {
    if (description == nullptr) return nullptr;
    for (Font& font : fonts) {
        if (!font.used) return MakeFont(font, *description);
    }
    return nullptr;
}

bool DeleteFont(HFONT font) {
    if (font == nullptr || font == &stockFont || !font->used) return false;
    // Dropping the reference lets the strike be evicted once no font holds it.
    strikes[font->strike].refs -= 1;
    font->used = false;
    return true;
}

HFONT StockFont() {
    // The stock font is built on first use. If that fails, a later call tries again.
    if (!stockMade) {
        LOGFONT d{};
        d.lfHeight = 16;
        d.lfWeight = FW_NORMAL;
        d.lfCharSet = SHIFTJIS_CHARSET;
        std::strcpy(d.lfFaceName, "標準ゴシック");
        if (MakeFont(stockFont, d) == nullptr) return nullptr;
        stockMade = true;
    }
    return &stockFont;
}

FontMetrics GetFontMetrics(HFONT font) {
    if (font == nullptr || !font->used) return {};
    const Strike& s = strikes[font->strike];
    return {s.ascent,    s.descent,       s.ascent + s.descent,
            s.underline, font->underline, font->escapement};
}

const Glyph& FontGlyph(HFONT font, std::uint16_t code) {
    if (font == nullptr || !font->used) return emptyGlyph;
    Strike& s = strikes[font->strike];
    // Stamping the use clock keeps strikes that are in use away from eviction.
    s.lastUse = ++useClock;
    // The product wraps to 32 bits, and >> 21 keeps its top 11 bits, a slot from 0 to 2047.
    unsigned slot = (code * 2654435761u) >> 21;
    for (int probe = 0; probe < kGlyphSlots; ++probe) {
        CachedGlyph& entry = s.glyphs[(slot + probe) & (kGlyphSlots - 1)];
        // Entries are only ever cleared all at once, so an empty slot proves the code is absent.
        if (!entry.used) break;
        if (entry.code == code) return entry.glyph;
    }
    // Not cached: a table three quarters full, or an arena without room,
    // starts over (the pointers it gave out are then stale, as documented).
    if (s.glyphCount >= kGlyphSlots * 3 / 4) ClearGlyphs(s);
    Glyph glyph{};
    if (!RenderGlyph(s, code, &glyph)) {
        ClearGlyphs(s);
        // If the glyph still does not fit in an empty arena, it is cached as an empty cell that
        // keeps its advance.
        if (!RenderGlyph(s, code, &glyph)) glyph = {nullptr, 0, 0, 0, 0, glyph.advance};
    }
    for (int probe = 0;; ++probe) {
        CachedGlyph& entry = s.glyphs[(slot + probe) & (kGlyphSlots - 1)];
        if (entry.used) continue;
        entry = {true, code, glyph};
        s.glyphCount += 1;
        return entry.glyph;
    }
}

}  // namespace platform::gdi
