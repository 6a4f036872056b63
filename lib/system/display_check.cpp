// The start-up display check: a window on a desktop with too few colours.
#include <cstdio>
#include <cstring>

#include "lib/draw/draw_state.h"
#include "lib/system/app_state.h"
#include "lib/system/messages.h"
#include "lib/system/paths.h"
#include "lib/system/release.h"
#include "platform/display/display.h"

namespace ymSystem {
namespace {

// Colour counts by index: 16, 256, 65536 and 16.7 million colours.
constexpr char kColorList[4][7] = {"16", "256", "65536", "1670万"};

// The colour-list index of a depth; 0 for a depth the check leaves alone.
int ColorIndex(int depth) {
    switch (depth) {
        case 8:
            return 1;
        case 16:
            return 2;
        case 24:
        case 32:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

int CheckDisplay(const char* name) {
    const int index = ColorIndex(ymDraw::preferredDepth);
    if (index == 0) return 1;
    if (IsWindowed() == 0 || GetColorDepth() >= ymDraw::preferredDepth) return 1;

    char text[kTextBufferSize];
    std::snprintf(text, sizeof text,
                  "　ウィンドウ状態で実行しようとしていますが、"
                  "画面が%s色以下に設定されています。\n"
                  "正しく動作させるには、%s色以上に設定するか、"
                  "フルスクリーンで実行させて下さい。",
                  kColorList[index - 1], kColorList[index]);
    Message("%s", text);

    if (name == nullptr) name = "";
    const bool switchOnly = std::strcmp(name, "*") == 0;
    const char* question = name[0] == '\0' ? nullptr
                           : switchOnly    ? "フルスクリーンに切り換えますか？"
                                           : "フルスクリーンに設定し直しますか？";
    if (question != nullptr && Question("%s", question) == 1) {
        if (!switchOnly) WriteValue(name, 1);
        App.fullScreen = 1;
        return 1;
    }
    Release();
    return 0;
}

int GetColorDepth() {
    return platform::display::WindowDepth();
}

int IsWindowed() {
    return App.fullScreen == 0 ? 1 : 0;
}

}  // namespace ymSystem
