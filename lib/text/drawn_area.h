// Emptying the font sprite and the font buffer sprite as ClearObject does,
// while filling only what rendered text drew there: a render's text covers a
// few lines of a screen-sized object, and nothing else is drawn there unless
// the object's write stamp says so.
#pragma once

#include "lib/text/text_state.h"
#include "platform/win_types.h"

namespace ymDraw {

// The start of a render: the object all 0. Only the box the last render drew
// is filled when nothing else has written the object since; otherwise the
// whole object, with ClearObject.
void ClearForRender(int object, DrawnArea& area);
// Within a render, which alone draws there: the object all 0 again, filling
// only what was drawn since the last clear.
void ClearDrawn(int object, DrawnArea& area);
// The render drew inside `box` of the object.
void AddDrawn(int object, DrawnArea& area, const platform::RECT& box);
// The render drew in the object through the scope's context: all that it
// drew since the context was taken.
void AddScopeDrawing(int object, DrawnArea& area);
// The end of the render: the object's write stamp now, by which the next
// render tells whether anything else has drawn there since.
void RecordDrawn(int object, DrawnArea& area);

}  // namespace ymDraw
