/*
 * Parses the scale setting and picks the window's factor; only "auto" and the single digits 1 to 3
 * parse, and a factor of 1 or more that is asked for is returned unchanged.
 */
#include "platform/display/window_scale.h"

#include <cstring>

namespace platform::display {

namespace {

constexpr int kMaxAutoScale = 8;

}  // namespace

int ParseWindowScale(const char* setting) {
    if (setting == nullptr) return kBadWindowScale;
    if (std::strcmp(setting, "auto") == 0) return kAutoWindowScale;
    for (int factor = 1; factor <= 3; ++factor) {
        const char text[2] = {static_cast<char>('0' + factor), '\0'};
        if (std::strcmp(setting, text) == 0) return factor;
    }
    return kBadWindowScale;
}

int ChooseWindowScale(int asked, int w, int h, int desktopW, int desktopH) {
    if (asked >= 1) return asked;
    // A client area with no size cannot be fitted, so auto falls back to 1.
    if (w <= 0 || h <= 0) return 1;
    int factor = 1;
    // For 640 × 480 on 1920 × 1080, trying 2 gives 12800 ≤ 17280 for the width but 96000 > 91800
    // for the height, so auto stays at 1.
    while (factor < kMaxAutoScale && (factor + 1) * w * 10 <= desktopW * 9 &&
           (factor + 1) * h * 100 <= desktopH * 85) {
        ++factor;
    }
    return factor;
}

}  // namespace platform::display
