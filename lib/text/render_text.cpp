// RenderText: the text laid out glyph by glyph into the font sprite, lines
// wrapped at the right limit, and shown on the back surface.
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/text/drawn_area.h"
#include "lib/text/glyph_draw.h"
#include "lib/text/glyph_walk.h"
#include "lib/text/render_steps.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"

namespace ymDraw {

namespace gdi = platform::gdi;

namespace {

GlyphBuffer plainGlyph = {' ', ' ', '\0', '\0'};

// The extent a glyph takes in the layout: its shadow and thickening copies
// reach one pixel further.
gdi::SIZE Extent(const TextGlyph& glyph, int flags) {
    return WithCopies(MeasureGlyph(glyph, plainGlyph), flags, kPlainShadowReach);
}

void DrawAt(Wide x, Wide y, int flags) {
    DrawGlyph(DrawPosition(x), DrawPosition(y), flags, kPlainShadowReach, plainGlyph);
}

void LayOut(int x, int y, int right, int bottom, const char* text, int flags) {
    Wide penX = x, penY = y;
    Wide lineHeight = (flags & kLineSpacingMask) + Wide{TextContext.fontHeight};
    const std::size_t length = BeginLayout(x, y, text);
    std::size_t i = 0;
    while (i < length && !TableFull()) {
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
    StartDrawing(kFontSprite, FontSpriteDrawn);
    LayOut(x, y, right, bottom, text, flags);
    AddScopeDrawing(kFontSprite, FontSpriteDrawn);
    CloseScope();
    RecordDrawn(kFontSprite, FontSpriteDrawn);
    FinishRender();
    OpenScope(backSurface);
}

void PrepareText(int x, int y, int right, int bottom, const char* text, int flags) {
    TextContext.autoShow = 0;
    RenderText(x, y, right, bottom, text, flags);
}

}  // namespace ymDraw
