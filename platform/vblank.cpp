// The vertical-blank wait, for callers that have no display object at hand.
#include "platform/vblank.h"

#include "platform/display/display.h"

namespace platform {

void WaitForVerticalBlank() {
    display::WaitForVerticalBlank();
}

}  // namespace platform
