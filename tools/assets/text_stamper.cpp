// FreeType rendering of text into a coverage mask, then outline, shadow and
// fill laid onto the canvas from that mask.
#include "tools/assets/text_stamper.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets {

namespace {

// The family the pictures are drawn in: fonts-ipafont-gothic, proportional
// cut so that latin letters in headings are not spaced like kana.
constexpr const char* kFamily = "IPAPGothic";

// A grey-level mask the size of the text plus room for the outline.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> cover;
    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return cover[static_cast<size_t>(y) * width + x];
    }
};

// The mask grown by `radius` pixels, with a soft rim so outlines stay smooth.
Mask Dilate(const Mask& mask, float radius) {
    Mask out{mask.width, mask.height, std::vector<float>(mask.cover.size(), 0.f)};
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach && best < 1; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float weight =
                        std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
                    if (weight > 0) best = std::max(best, mask.At(x + dx, y + dy) * weight);
                }
            }
            out.cover[static_cast<size_t>(y) * mask.width + x] = best;
        }
    }
    return out;
}

}  // namespace

struct TextStamper::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    void SetSize(int pixelSize) { FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)); }

    // Loads and renders one glyph; false when the face cannot draw it.
    bool Render(char32_t code, float embolden) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
            return false;
        }
        if (embolden > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(embolden * 64));
            // Keep the advance in step with the thicker strokes.
            face->glyph->advance.x += static_cast<FT_Pos>(embolden * 64);
        }
        return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
    }

    // Advance widths summed, in pixels.
    float Width(std::u32string_view text, const TextStyle& style) {
        SetSize(style.pixelSize);
        float width = 0;
        for (char32_t c : text) {
            if (Render(c, style.embolden)) width += face->glyph->advance.x / 64.f;
        }
        return width;
    }
};

TextStamper::TextStamper(std::string& error) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        error = "FreeType could not start";
        return;
    }
    // A configuration of our own, destroyed below, so the tool leaves nothing
    // allocated behind it (the sanitizer build runs it too).
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    std::string path;
    bool rightFamily = false;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
        // fontconfig always offers something; a stand-in face would change
        // every picture, so anything but the IPA face is refused.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            if (std::string(reinterpret_cast<const char*>(family)) == kFamily) rightFamily = true;
        }
    }
    if (match) FcPatternDestroy(match);
    if (config) FcConfigDestroy(config);
    if (!rightFamily) {
        error = std::string("font family ") + kFamily + " not installed (fonts-ipafont-gothic)";
        return;
    }
    if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0) {
        error = "cannot open font file " + path;
        impl_->face = nullptr;
    }
}

TextStamper::~TextStamper() {
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

void TextStamper::Stamp(Canvas& canvas, std::u32string_view text, float x, float top,
                        const TextStyle& style, Align align) {
    const float width = impl_->Width(text, style);
    float left = x;
    if (align == Align::kCentre) left = x - width / 2;
    if (align == Align::kRight) left = x - width;

    // Lay every glyph into one mask first so outline and shadow are computed
    // for the whole line at once and neighbouring glyphs do not overdraw.
    const int pad = static_cast<int>(std::ceil(style.outlineWidth + style.embolden)) + 4;
    const float ascender = impl_->face->size->metrics.ascender / 64.f;
    const float descender = -impl_->face->size->metrics.descender / 64.f;
    Mask mask;
    mask.width = static_cast<int>(std::ceil(width)) + 2 * pad;
    mask.height = static_cast<int>(std::ceil(ascender + descender)) + 2 * pad;
    mask.cover.assign(static_cast<size_t>(mask.width) * mask.height, 0.f);
    const int originX =
        static_cast<int>(std::floor(left)) - pad - static_cast<int>(canvas.OriginX());
    const int originY =
        static_cast<int>(std::floor(top)) - pad - static_cast<int>(canvas.OriginY());
    // `top` is the top of the line: the baseline sits one ascender below it.
    const float baseline = pad + (top - std::floor(top)) + ascender;

    float penX = pad + (left - std::floor(left));
    for (char32_t c : text) {
        if (!impl_->Render(c, style.embolden)) continue;
        const FT_GlyphSlot glyph = impl_->face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int gx = static_cast<int>(std::lround(penX)) + glyph->bitmap_left;
        const int gy = static_cast<int>(std::lround(baseline)) - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int mx = gx + static_cast<int>(col);
                const int my = gy + static_cast<int>(row);
                if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
                float& cell = mask.cover[static_cast<size_t>(my) * mask.width + mx];
                const uint8_t value = bitmap.buffer[static_cast<size_t>(row) * bitmap.pitch + col];
                cell = std::max(cell, value / 255.f);
            }
        }
        penX += glyph->advance.x / 64.f;
    }

    const Mask rim = style.outlineWidth > 0 ? Dilate(mask, style.outlineWidth) : mask;
    const int shadowOffset = std::max(1, style.pixelSize / 14);
    if (style.shadow) {
        for (int my = 0; my < mask.height; ++my) {
            for (int mx = 0; mx < mask.width; ++mx) {
                canvas.Blend(originX + mx + shadowOffset, originY + my + shadowOffset,
                             style.shadowColour, rim.At(mx, my) * 0.6f);
            }
        }
    }
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            if (style.outlineWidth > 0)
                canvas.Blend(originX + mx, originY + my, style.outline, rim.At(mx, my));
            canvas.Blend(originX + mx, originY + my, style.fill, mask.At(mx, my));
        }
    }
}

}  // namespace assets
