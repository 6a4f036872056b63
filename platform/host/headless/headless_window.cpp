// The headless window edge: a window nobody sees, input from the script,
// message boxes as lines on standard error, a clock that never sleeps.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/headless/headless_log.h"
#include "platform/host/headless/headless_pointer.h"
#include "platform/host/headless/input_script.h"
#include "platform/host/headless/virtual_clock.h"
#include "platform/host/host.h"
#include "platform/input_events.h"

namespace platform::headless {
namespace {

// A run whose script has ended closes itself after a virtual minute, so a
// script without ESC cannot hang a test.
constexpr std::uint64_t kFramesAfterScript = 3600;

struct HeadlessWindow {
    bool open = false;
    POINT clientOrigin = {};
    POINT pointer = {-1, -1};  // client coordinates; starts off the window
    bool alt = false;
    bool clipped = false;
    RECT clip = {};
    bool closeSent = false;
    std::vector<std::string> boxes;
    int beeps = 0;
    int raises = 0;
};

HeadlessWindow& W() {
    static HeadlessWindow w;
    return w;
}

POINT Clamped(POINT p) {
    const HeadlessWindow& w = W();
    if (!w.clipped) return p;
    if (p.x < w.clip.left) p.x = w.clip.left;
    if (p.y < w.clip.top) p.y = w.clip.top;
    if (p.x >= w.clip.right) p.x = w.clip.right - 1;
    if (p.y >= w.clip.bottom) p.y = w.clip.bottom - 1;
    return p;
}

bool OpenWindow(const char*, int x, int y, int, int, bool* noDisplay) {
    *noDisplay = false;
    LoadInputScript();
    W().open = true;
    // A new window is placed, then becomes the active application.
    MoveWindowTo(x, y);
    input::Activate(true);
    return true;
}

void CloseWindow() {
    W().open = false;
}

void RaiseWindow() {
    ++W().raises;
    std::fprintf(stderr, "headless: window raised\n");
}

void SetTopmost() {}

void PumpEvents(int waitMs) {
    bool fed = FeedDueInput();
    if (!fed && waitMs > 0) fed = SkipToNextInput();
    if (fed || W().closeSent || !W().open || !ScriptFinished()) return;
    // The script has nothing more to give: an idle program would wait forever,
    // a running one stops after a virtual minute.
    if (waitMs > 0 || Refreshes() >= LastScriptFrame() + kFramesAfterScript) {
        W().closeSent = true;
        std::fprintf(stderr, "headless: input script ended; closing the window\n");
        input::CloseRequested();
    }
}

std::uint32_t Ticks() {
    return Now();
}

std::int64_t Calendar() {
    return CalendarTime();
}

void Idle() {
    AdvanceMs(1);
}

void DesktopSize(int* width, int* height) {
    *width = kDesktopWidth;
    *height = kDesktopHeight;
}

void ShowCursorEdge(bool) {}

POINT CursorPos() {
    const HeadlessWindow& w = W();
    return POINT{w.clientOrigin.x + w.pointer.x, w.clientOrigin.y + w.pointer.y};
}

void WarpCursor(int desktopX, int desktopY) {
    POINT p = Clamped(POINT{desktopX, desktopY});
    W().pointer = POINT{p.x - W().clientOrigin.x, p.y - W().clientOrigin.y};
    input::MouseMove(W().pointer.x, W().pointer.y);
}

void ConfineCursor(const RECT* rect) {
    W().clipped = rect != nullptr;
    if (rect == nullptr) return;
    W().clip = *rect;
    // A pointer outside the new confinement is brought inside at once.
    const POINT before = W().pointer;
    PointerMovedTo(before.x, before.y);
    const POINT after = W().pointer;
    if (after.x != before.x || after.y != before.y) input::MouseMove(after.x, after.y);
}

void EnableTextInput(bool) {}

// One line per box, so tests and people can read them: newlines in the text
// are shown as "\n" and a trailing line end is dropped.
int MessageBoxEdge(const char* text, const char* caption, std::uint32_t style) {
    std::string body = text;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    std::string flat;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;
        if (body[i] == '\n' || body[i] == '\r') {
            flat += "\\n";
        } else {
            flat += body[i];
        }
    }
    std::string line = std::string("messagebox: ") + caption + " | " + flat;
    std::fprintf(stderr, "%s\n", line.c_str());
    W().boxes.push_back(line);
    if ((style & 0xF) == MB_YESNO) return TakeScriptedAnswer() ? IDYES : IDNO;
    return IDOK;
}

void Beep() {
    ++W().beeps;
}

}  // namespace

void PointerMovedTo(int clientX, int clientY) {
    const POINT origin = W().clientOrigin;
    const POINT p = Clamped(POINT{origin.x + clientX, origin.y + clientY});
    W().pointer = POINT{p.x - origin.x, p.y - origin.y};
}

POINT PointerClientPos() {
    return W().pointer;
}

void MoveWindowTo(int desktopX, int desktopY) {
    W().clientOrigin = POINT{desktopX, desktopY};
    input::Moved(desktopX, desktopY);
}

bool AltHeld() {
    return W().alt;
}

void SetAltHeld(bool held) {
    W().alt = held;
}

const std::vector<std::string>& MessageBoxLines() {
    return W().boxes;
}

int BeepCount() {
    return W().beeps;
}

int RaiseCount() {
    return W().raises;
}

}  // namespace platform::headless

namespace platform::host {

const WindowEdge kHeadlessWindow = {
    headless::OpenWindow,     headless::CloseWindow,
    headless::RaiseWindow,    headless::SetTopmost,
    headless::PumpEvents,     headless::Ticks,
    headless::Calendar,       headless::Idle,
    headless::DesktopSize,    headless::ShowCursorEdge,
    headless::CursorPos,      headless::WarpCursor,
    headless::ConfineCursor,  headless::EnableTextInput,
    headless::MessageBoxEdge, headless::Beep,
};

}  // namespace platform::host
