// The notice and the question: the cursor is shown while a box is open, and
// the frame time starts afresh afterwards (the box may have stood for long).
#include <cstdarg>

#include "lib/system/app_state.h"
#include "lib/system/bounded_text.h"
#include "lib/system/messages.h"
#include "lib/system/pacing.h"
#include "platform/display/display.h"
#include "platform/window.h"

namespace ymSystem {
namespace {

constexpr char kCaption[] = "メッセージ";
constexpr std::uint32_t kNoticeStyle = platform::MB_SYSTEMMODAL | platform::MB_ICONWARNING;
constexpr std::uint32_t kQuestionStyle = platform::MB_YESNO | platform::MB_ICONQUESTION;
constexpr char kLineEnd[] = "\r\n";

// The box text: the formatted arguments and a line end, within 256 bytes.
char gText[kTextBufferSize];

void Format(const char* format, std::va_list args) {
    FormatBounded(gText, sizeof gText - (sizeof kLineEnd - 1), format, args);
    AppendBounded(gText, sizeof gText, kLineEnd);
}

int ShowBox(std::uint32_t style) {
    // Makes the box visible in full screen. Our display always runs in a
    // desktop window, so the flip itself has nothing to do.
    if (platform::display::DisplayExists()) platform::display::FlipToGdiSurface();
    if (App.cursorShown == 0) {
        platform::ShowCursor(true);
        App.cursorShown = 1;
    }
    App.modalMessage = 1;
    const int answer = platform::MessageBox(App.window, gText, kCaption, style);
    App.modalMessage = 0;
    ResetFrameTime();
    return answer;
}

}  // namespace

void Message(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    Format(format, args);
    va_end(args);
    ShowBox(kNoticeStyle);
}

int Question(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    Format(format, args);
    va_end(args);
    return ShowBox(kQuestionStyle) == platform::IDYES ? 1 : 0;
}

}  // namespace ymSystem
