// RenderText: the text laid out glyph by glyph into the font sprite, lines
// wrapped at the right limit, and shown on the back surface.
#include <cstring>

#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/text/glyph_draw.h"
#include "lib/text/glyph_walk.h"
#include "lib/text/render_steps.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"

namespace ymDraw {

namespace gdi = platform::gdi;

namespace {

GlyphBuffer plainGlyph = {' ', ' ', '\0', '\0'};

// The extent a glyph takes in the layout: its shadow and thickening copies
// reach one pixel further.
gdi::SIZE Extent(const TextGlyph& glyph, int flags) {
    gdi::SIZE size = MeasureGlyph(glyph, plainGlyph);
    if ((flags & kShadow) != 0) {
        size.cx += 1;
        size.cy += 1;
    }
    if ((flags & kThickenAcross) != 0) size.cx += 1;
    if ((flags & kThickenDown) != 0) size.cy += 1;
    return size;
}

void DrawAt(Wide x, Wide y, int flags) {
    DrawGlyph(DrawPosition(x), DrawPosition(y), flags, kPlainShadowReach, plainGlyph);
}

void LayOut(int x, int y, int right, int bottom, const char* text, int flags) {
    Wide penX = x, penY = y;
    Wide lineHeight = (flags & kLineSpacingMask) + Wide{TextContext.fontHeight};
    ApplyColorRule();
    BeginLayout(x, y);
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    std::size_t i = 0;
    while (i < length) {
        // The table is full: the text is cut here.
        if (GlyphCount >= kGlyphRectEntries) break;
        const std::size_t start = i;
        const bool lineStart = penX == x;
        const TextGlyph glyph = ReadGlyph(text, length, &i, plainGlyph);
        if (glyph.ends) break;
        const gdi::SIZE size = Extent(glyph, flags);
        GlyphRects[GlyphCount] = {Held(penX), Held(penY), Held(penX + size.cx),
                                  Held(penY + size.cy)};
        GlyphCount += 1;
        penX += size.cx;
        if (size.cy > lineHeight) lineHeight = size.cy;

        // A glyph that starts a line stays on it even when it passes the
        // limit: moving it to the next line would gain nothing.
        if ((penX > right && !lineStart) || glyph.lineFeed) {
            GlyphCount -= 1;
            const bool hanging = penX > right && !glyph.lineFeed && IsLineStart(plainGlyph);
            if (hanging) {
                DrawAt(penX - size.cx, penY, flags);
                i += 1;
            } else if (glyph.lineFeed) {
                i += 1;
            } else {
                i = start;  // read again at the start of the next line
            }
            penX = x;
            penY += lineHeight;
            if (penY + lineHeight >= bottom) break;
            continue;
        }
        DrawAt(penX - size.cx, penY, flags);
        RaiseBox(penX + size.cx, penY + size.cy);
        i += 1;
    }
}

}  // namespace

void RenderText(int x, int y, int right, int bottom, const char* text, int flags) {
    if (TextContext.description == nullptr) return SkipRender();
    CloseScope();
    ClearObject(kFontSprite);
    OpenScope(ImageObjects[kFontSprite].surface);
    gdi::SetBkMode(TextContext.dc, gdi::TRANSPARENT);
    LayOut(x, y, right, bottom, text, flags);
    CloseScope();
    FinishRender();
    OpenScope(backSurface);
}

void PrepareText(int x, int y, int right, int bottom, const char* text, int flags) {
    TextContext.autoShow = 0;
    RenderText(x, y, right, bottom, text, flags);
}

}  // namespace ymDraw
