// SmoothLine as the smooth render runs it, which knows more than a caller of
// SmoothLine: where in the font buffer sprite it drew, and so where the
// reduction can write at all.
#pragma once

#include "platform/win_types.h"

namespace ymDraw {

// SmoothLine (rendered_text.h), reading source pixels only inside `drawn`
// (the rest of the font buffer sprite is 0; nullptr: anywhere) and leaving in
// `written` a box of the font sprite holding every pixel it wrote (empty
// when none). Output pixels whose neighbourhood misses `drawn` have no text
// pixel and are not written either way, so they are not visited.
int SmoothLineWithin(int x, int y, int left, int top, int right, int bottom,
                     const platform::RECT* drawn, platform::RECT* written);

}  // namespace ymDraw
