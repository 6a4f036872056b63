// The state of rendered text and the bookkeeping every render shares.
#include "lib/draw/blit.h"
#include "lib/text/render_steps.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"

namespace ymDraw {

// Entry 0 is the bounding box; entries 1 to GlyphCount − 1 are the glyphs.
platform::RECT GlyphRects[kGlyphRectEntries] = {};
std::int32_t GlyphCount = 1;
// RevealText draws the entries below this count. A value above GlyphCount means the whole text is
// shown.
std::int32_t ShownCount = 0;
float RevealTimer = 0.0f;
// Until a render finishes, RevealText returns 1 at once.
bool TextRendered = false;

void BeginLayout(int x, int y) {
    GlyphRects[0].left = x;
    GlyphRects[0].top = y;
    GlyphCount = 1;
}

void RaiseBox(Wide right, Wide bottom) {
    if (right > GlyphRects[0].right) GlyphRects[0].right = Held(right);
    if (bottom > GlyphRects[0].bottom) GlyphRects[0].bottom = Held(bottom);
}

void ShowTextBox() {
    const platform::RECT& box = GlyphRects[0];
    Draw(box.left, box.top, kFontSprite, box.left, box.top, box.right, box.bottom);
}

void FinishRender() {
    if (TextContext.autoShow != 0) ShowTextBox();
    ShownCount = 0;
    RevealTimer = 0.0f;
    TextContext.autoShow = 1;
    TextRendered = true;
}

// The glyph table and reveal state stay as the last render left them.
void SkipRender() {
    TextContext.autoShow = 1;
}

}  // namespace ymDraw
