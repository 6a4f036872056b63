// The headless window edge: a window nobody sees, input from the script,
// message boxes as lines on standard error, a clock that never sleeps.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/headless/audio_capture_file.h"
#include "platform/host/headless/headless_edges.h"
#include "platform/host/headless/headless_log.h"
#include "platform/host/headless/headless_pointer.h"
#include "platform/host/headless/input_script.h"
#include "platform/host/headless/virtual_clock.h"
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

HeadlessWindow& TheWindow() {
    static HeadlessWindow w;
    return w;
}

POINT Clamped(POINT p) {
    const HeadlessWindow& w = TheWindow();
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
    StartCaptureFile();
    TheWindow().open = true;
    // A new window is placed, then becomes the active application.
    MoveWindowTo(x, y);
    input::Activate(true);
    return true;
}

void CloseWindow() {
    TheWindow().open = false;
}

void RaiseWindow() {
    ++TheWindow().raises;
    std::fprintf(stderr, "headless: window raised\n");
}

void SetTopmost() {}

void PumpEvents(int waitMs) {
    bool fed = FeedDueInput();
    if (!fed && waitMs > 0) fed = SkipToNextInput();
    if (fed || TheWindow().closeSent || !TheWindow().open || !ScriptFinished()) return;
    // The script has nothing more to give: an idle program would wait forever,
    // a running one stops after a virtual minute.
    if (waitMs > 0 || Refreshes() >= LastScriptFrame() + kFramesAfterScript) {
        TheWindow().closeSent = true;
        std::fprintf(stderr, "headless: input script ended; closing the window\n");
        input::CloseRequested();
    }
}

// Everything runs on the main thread here, so a notice is always found by
// the next pump without being woken.
void Wake() {}

void DesktopSize(int* width, int* height) {
    *width = kDesktopWidth;
    *height = kDesktopHeight;
}

void ShowCursorEdge(bool) {}

POINT CursorPos() {
    const HeadlessWindow& w = TheWindow();
    return POINT{w.clientOrigin.x + w.pointer.x, w.clientOrigin.y + w.pointer.y};
}

void WarpCursor(int desktopX, int desktopY) {
    POINT p = Clamped(POINT{desktopX, desktopY});
    TheWindow().pointer = POINT{p.x - TheWindow().clientOrigin.x, p.y - TheWindow().clientOrigin.y};
    input::MouseMove(TheWindow().pointer.x, TheWindow().pointer.y);
}

void ConfineCursor(const RECT* rect) {
    TheWindow().clipped = rect != nullptr;
    if (rect == nullptr) return;
    TheWindow().clip = *rect;
    // A pointer outside the new confinement is brought inside at once.
    const POINT before = TheWindow().pointer;
    PointerMovedTo(before.x, before.y);
    const POINT after = TheWindow().pointer;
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
    TheWindow().boxes.push_back(line);
    if ((style & MB_TYPEMASK) == MB_YESNO) return TakeScriptedAnswer() ? IDYES : IDNO;
    return IDOK;
}

void Beep() {
    ++TheWindow().beeps;
}

}  // namespace

const host::WindowEdge kWindowEdge = {
    .openWindow = OpenWindow,
    .closeWindow = CloseWindow,
    .raiseWindow = RaiseWindow,
    .setTopmost = SetTopmost,
    .pumpEvents = PumpEvents,
    .wake = Wake,
    .desktopSize = DesktopSize,
    .showCursor = ShowCursorEdge,
    .cursorPos = CursorPos,
    .warpCursor = WarpCursor,
    .confineCursor = ConfineCursor,
    .enableTextInput = EnableTextInput,
    .messageBox = MessageBoxEdge,
    .beep = Beep,
};

void PointerMovedTo(int clientX, int clientY) {
    const POINT origin = TheWindow().clientOrigin;
    const POINT p = Clamped(POINT{origin.x + clientX, origin.y + clientY});
    TheWindow().pointer = POINT{p.x - origin.x, p.y - origin.y};
}

POINT PointerClientPos() {
    return TheWindow().pointer;
}

void MoveWindowTo(int desktopX, int desktopY) {
    TheWindow().clientOrigin = POINT{desktopX, desktopY};
    input::Moved(desktopX, desktopY);
}

bool AltHeld() {
    return TheWindow().alt;
}

void SetAltHeld(bool held) {
    TheWindow().alt = held;
}

const std::vector<std::string>& MessageBoxLines() {
    return TheWindow().boxes;
}

int BeepCount() {
    return TheWindow().beeps;
}

int RaiseCount() {
    return TheWindow().raises;
}

}  // namespace platform::headless
