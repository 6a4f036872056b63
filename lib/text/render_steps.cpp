// The bookkeeping every render shares: the bounding box, showing it, and
// the reveal state a render leaves.
#include <cstring>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/text/drawn_area.h"
#include "lib/text/glyph_draw.h"
#include "lib/text/render_steps.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"

namespace ymDraw {

// Transparent mode leaves the pixels around each glyph untouched.
void StartDrawing(int object, DrawnArea& area) {
    ClearForRender(object, area);
    OpenScope(ImageObjects[object].surface);
    platform::gdi::SetBkMode(TextContext.dc, platform::gdi::TRANSPARENT);
}

std::size_t BeginLayout(int x, int y, const char* text) {
    ApplyColorRule();
    // Only the top-left is set here. Right and bottom grow only through RaiseBox.
    GlyphRects[0].left = x;
    GlyphRects[0].top = y;
    GlyphCount = 1;
    return text != nullptr ? std::strlen(text) : 0;
}

bool TableFull() {
    return GlyphCount >= kGlyphRectEntries;
}

void RaiseBox(Wide right, Wide bottom) {
    // The box only grows: with right at 100, RaiseBox(80, …) leaves it at 100.
    if (right > GlyphRects[0].right) GlyphRects[0].right = Held(right);
    if (bottom > GlyphRects[0].bottom) GlyphRects[0].bottom = Held(bottom);
}

void ShowTextBox() {
    const platform::RECT& box = GlyphRects[0];
    Draw(box.left, box.top, kFontSprite, box.left, box.top, box.right, box.bottom);
}

void FinishRender() {
    if (TextContext.autoShow != 0) ShowTextBox();
    // The reveal starts over from the first glyph. Auto-show returns to 1, so a Prepare's 0 lasts
    // for one render only.
    ShownCount = 0;
    RevealTimer = 0.0f;
    TextContext.autoShow = 1;
    TextRendered = true;
}

void SkipRender() {
    TextContext.autoShow = 1;
}

}  // namespace ymDraw
