// The text module's state, with its start-up values.
#include "lib/text/text_state.h"

namespace ymDraw {

TextContextState TextContext = {};
FontListState FontList = {};
platform::RECT TextBoxRect = {};
platform::RECT GlyphRects[kGlyphRectEntries] = {};
std::int32_t GlyphCount = 1;
std::int32_t ShownCount = 0;
float RevealTimer = 0.0f;
bool TextRendered = false;
DrawnArea FontSpriteDrawn = {};
DrawnArea FontBufferDrawn = {};

}  // namespace ymDraw
