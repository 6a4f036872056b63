// The frame-rate line: frames counted over two-second windows, printed at
// (0, 0) in the caption style.
#include <cstdint>
#include <cstdio>

#include "lib/text/text.h"
#include "platform/clock.h"

namespace ymDraw {
namespace {

std::int32_t fpsFrames = 0;
// The first call finds its update due, as it would against a time read when
// the program started. Reading the clock there, in a static initializer,
// would pick the host before the program has run at all.
bool fpsUpdateDue = true;
std::uint32_t fpsNextUpdate = 0;
float fpsRate = 0.0f;
float fpsHighest = 0.0f;
float fpsLowest = 999.9f;

}  // namespace

void ShowFps() {
    const std::uint32_t now = platform::GetTickCount32();
    // Compared as a difference, so the wrap of the counter does not stop the updates.
    if (fpsUpdateDue || static_cast<std::int32_t>(now - fpsNextUpdate) >= 0) {
        fpsUpdateDue = false;
        fpsRate = static_cast<float>(fpsFrames / 2.0);
        if (fpsRate > fpsHighest) fpsHighest = fpsRate;
        if (fpsRate > 0 && fpsRate < fpsLowest) fpsLowest = fpsRate;
        fpsNextUpdate = now + 2000;
        fpsFrames = 0;
    }
    if (fpsFrames < 999) fpsFrames += 1;
    char line[256];
    std::snprintf(line, sizeof line, "%3.1f fps ( max %3.1f / min %3.1f )",
                  static_cast<double>(fpsRate), static_cast<double>(fpsHighest),
                  static_cast<double>(fpsLowest));
    PrintText(0, 0, line);
}

}  // namespace ymDraw
