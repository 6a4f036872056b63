// RenderSmoothText: each line drawn at double size into the font buffer
// sprite, then reduced into the font sprite by SmoothLine, which mixes it
// with the back surface: anti-aliased text on any background.
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/text/drawn_area.h"
#include "lib/text/glyph_draw.h"
#include "lib/text/glyph_walk.h"
#include "lib/text/render_steps.h"
#include "lib/text/rendered_text.h"
#include "lib/text/smooth_line.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"

namespace ymDraw {

namespace gdi = platform::gdi;

namespace {

GlyphBuffer smoothGlyph = {' ', ' ', '\0', '\0'};

// Double-size lengths halve to screen pixels by an arithmetic shift.
Wide Half(Wide v) {
    return v >> 1;
}

// The glyph's double-size extent, even so that it halves exactly, with room
// for the shadow (two pixels) and the thickening copies.
gdi::SIZE Extent(const TextGlyph& glyph, int flags) {
    gdi::SIZE size = MeasureGlyph(glyph, smoothGlyph);
    size.cx = (size.cx + 1) & ~1;
    size.cy = (size.cy + 1) & ~1;
    return WithCopies(size, flags, kSmoothShadowReach);
}

// The line being built: where it lands on screen, and how much of the font
// buffer sprite it fills (double size).
struct Line {
    Wide penX, penY;
    Wide lineX;
    Wide height;
};

// Reduces the line into the font sprite. The scope leaves the buffer for the
// reduction (which locks it) and comes back; the buffer is emptied for the
// next line unless this is the last one. Only what the glyphs drew is read
// when the rest of the buffer is known to be empty.
void Flush(const Line& line, int bottom, int flags, bool another) {
    AddScopeDrawing(kFontBufferSprite, FontBufferDrawn);
    CloseScope();
    Wide visible = line.height;
    const Wide overhang = line.penY + Half(line.height) - bottom;
    if (overhang > 0) visible -= 2 * overhang;
    RaiseBox(line.penX + Half(line.lineX), line.penY + Half(visible));
    platform::RECT written{};
    const LineDrawing drawing{FontBufferDrawn.known ? &FontBufferDrawn.box : nullptr,
                              (flags & kShadow) != 0};
    SmoothLineWithin(Held(line.penX), Held(line.penY), 0, 0, Held(line.lineX), Held(visible),
                     drawing, &written);
    AddDrawn(kFontSprite, FontSpriteDrawn, written);
    if (another) ClearDrawn(kFontBufferSprite, FontBufferDrawn);
    OpenScope(ImageObjects[kFontBufferSprite].surface);
    if (another) gdi::SetBkMode(TextContext.dc, gdi::TRANSPARENT);
}

void LayOut(int x, int y, int right, int bottom, const char* text, int flags) {
    const Wide baseHeight = (flags & kLineSpacingMask) + Wide{TextContext.fontHeight};
    Line line = {x, y, 0, baseHeight};
    const std::size_t length = BeginLayout(x, y, text);
    std::size_t i = 0;
    while (i < length && !TableFull()) {
        const std::size_t start = i;
        const bool bufferStart = line.lineX == 0;
        const bool rowStart = bufferStart && line.penX == x;
        const TextGlyph glyph = ReadGlyph(text, length, &i, smoothGlyph);
        if (glyph.ends) break;
        if (!glyph.lineFeed) {
            DrawGlyph(DrawPosition(line.lineX), 0, flags, kSmoothShadowReach, smoothGlyph);
        }
        const gdi::SIZE size = Extent(glyph, flags);
        const Wide left = line.penX + Half(line.lineX);
        GlyphRects[GlyphCount] = {Held(left), Held(line.penY), Held(left + Half(size.cx)),
                                  Held(line.penY + Half(size.cy))};
        GlyphCount += 1;
        line.lineX += size.cx;
        if (size.cy > line.height) line.height = size.cy;

        // A glyph that starts the row, or the buffer, stays where it is even
        // past the limit or the buffer's edge: moving it on would gain nothing.
        const bool pastRight = line.penX + Half(line.lineX) >= right;
        const bool bufferFull = line.lineX >= screenWidth;
        if ((pastRight && !rowStart) || (bufferFull && !bufferStart) || glyph.lineFeed) {
            GlyphCount -= 1;
            const bool hanging = pastRight && !glyph.lineFeed && IsLineStart(smoothGlyph);
            if (glyph.lineFeed || hanging) {
                i += 1;
            } else {
                // Read again on the next piece; its pixels past the line's
                // end are left out of the reduction.
                line.lineX -= size.cx;
                i = start;
            }
            Flush(line, bottom, flags, true);
            line.penX += Half(line.lineX);
            // A flush only because the buffer was full goes on along the row.
            if (line.penX + Half(size.cx) >= right || glyph.lineFeed) {
                line.penX = x;
                line.penY += Half(line.height);
            }
            line.lineX = 0;
            line.height = baseHeight;
            if (line.penY >= bottom) break;
            continue;
        }
        i += 1;
    }
    if (line.lineX != 0) Flush(line, bottom, flags, false);
}

}  // namespace

void RenderSmoothText(int x, int y, int right, int bottom, const char* text, int flags) {
    if (TextContext.description == nullptr) return SkipRender();
    ClearForRender(kFontSprite, FontSpriteDrawn);
    CloseScope();
    StartDrawing(kFontBufferSprite, FontBufferDrawn);
    LayOut(x, y, right, bottom, text, flags);
    // A glyph that drew without taking room leaves no line to flush.
    AddScopeDrawing(kFontBufferSprite, FontBufferDrawn);
    RecordDrawn(kFontSprite, FontSpriteDrawn);
    RecordDrawn(kFontBufferSprite, FontBufferDrawn);
    FinishRender();
}

void PrepareSmoothText(int x, int y, int right, int bottom, const char* text, int flags) {
    TextContext.autoShow = 0;
    RenderSmoothText(x, y, right, bottom, text, flags);
}

}  // namespace ymDraw
