#include "lib/system/error.h"

#include <cstring>

#include "lib/system/app_state.h"
#include "lib/system/bounded_text.h"
#include "lib/system/release.h"
#include "platform/display/display.h"
#include "platform/window.h"

namespace ymSystem {

namespace {

constexpr char kErrorCaption[] = "エラー発生";
constexpr std::uint32_t kErrorBoxStyle = platform::MB_SYSTEMMODAL | platform::MB_ICONWARNING;

}  // namespace

int Error(const char* operation, const char* message, long) {
    // The report is built in a fixed buffer; an overlong one is cut at a
    // character boundary instead of running past the buffer.
    char report[kTextBufferSize];
    report[0] = '\0';
    AppendBounded(report, sizeof report, operation);
    AppendBounded(report, sizeof report, " : ");
    AppendBounded(report, sizeof report, message);
    // Makes the box visible in full screen. Our display always runs in a
    // desktop window, so the flip itself has nothing to do.
    if (platform::display::DisplayExists()) platform::display::FlipToGdiSurface();
    platform::MessageBeep(0xFFFFFFFF);
    platform::MessageBox(App.window, report, kErrorCaption, kErrorBoxStyle);
    ErrorFlag = 1;
    return 0;
}

int IsError() {
    return ErrorFlag;
}

int ReleaseOnError() {
    if (ErrorFlag == 1) Release();
    return ErrorFlag;
}

}  // namespace ymSystem
