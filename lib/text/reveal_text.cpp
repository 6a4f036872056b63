// RevealText: the typewriter. Every frame shows the glyphs reached so far;
// one more is reached each time the frame times add up to the interval.
#include <algorithm>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/system/app_state.h"
#include "lib/text/render_steps.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text_state.h"

namespace ymDraw {

int RevealText(float secondsPerGlyph) {
    // Nothing has been laid out yet: there is nothing to show, and nothing
    // left to wait for.
    if (!TextRendered) return 1;
    if (secondsPerGlyph == 0.0f || ShownCount > GlyphCount) {
        ShowTextBox();
        ShownCount = GlyphCount + 1;
    } else {
        const int last = std::min(ShownCount, kGlyphRectEntries);
        for (int k = 1; k < last; ++k) {
            const platform::RECT& r = GlyphRects[k];
            Draw(r.left, r.top, kFontSprite, r.left, r.top, r.right, r.bottom);
        }
    }
    if (ShownCount > GlyphCount) return 1;
    RevealTimer += ymSystem::FrameTime;
    if (RevealTimer >= secondsPerGlyph) {
        if (ShownCount <= GlyphCount) ShownCount += 1;
        RevealTimer = 0.0f;
    }
    return 0;
}

}  // namespace ymDraw
