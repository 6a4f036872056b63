#include "lib/draw/present.h"

#include "platform/vblank.h"

namespace ymDraw {

int backgroundOn = 0;
int transitionLevel = 0;
int transitionDirection = 0;
platform::RECT presentRect = {};

// Until the display surfaces exist there is nothing to show; the wait for the
// vertical blank still paces the frames.
void Present() { platform::WaitForVerticalBlank(); }

}  // namespace ymDraw
