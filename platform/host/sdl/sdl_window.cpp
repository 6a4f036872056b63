// The SDL window edge: one real window, native events into our queue, the
// pointer, the message boxes.
#include "platform/host/sdl/sdl_window.h"

#include <algorithm>
#include <cstdio>

#include "platform/display/window_scale.h"
#include "platform/input_events.h"
#include "platform/settings.h"

namespace platform::sdl {
namespace {

SDL_Window* gSdlWindow = nullptr;
bool gVideoTried = false;
bool gVideoUp = false;
// The window shows the client area this many times as large (YM_SCALE).
// The program sees its own size: window positions are divided by the
// factor, and desktop positions are scaled about the window's corner, which
// the program and the desktop share.
int gScale = 1;

// A window position (from the client area's corner) as the program sees it.
int FromWindow(int windowPos) {
    return display::FloorDivide(windowPos, gScale);
}

// The window's corner on the desktop; (0, 0) before it opens.
POINT WindowCorner() {
    int x = 0, y = 0;
    if (gSdlWindow != nullptr) SDL_GetWindowPosition(gSdlWindow, &x, &y);
    return POINT{x, y};
}

void Deliver(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            input::CloseRequested();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    input::CloseRequested();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input::Activate(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input::Activate(false);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    input::Moved(e.window.data1, e.window.data2);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::uint32_t key = VirtualKeyFromSdl(e.key.keysym.sym);
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (e.type == SDL_KEYDOWN) {
                input::KeyDown(key, alt, e.key.repeat != 0);
            } else {
                input::KeyUp(key, alt);
            }
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            RendererReset(e.type == SDL_RENDER_DEVICE_RESET);
            break;
        case SDL_MOUSEMOTION:
            input::MouseMove(FromWindow(e.motion.x), FromWindow(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = e.button.button == SDL_BUTTON_LEFT    ? 1
                               : e.button.button == SDL_BUTTON_RIGHT ? 2
                                                                     : 0;
            input::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, FromWindow(e.button.x),
                               FromWindow(e.button.y));
            break;
        }
        default:
            break;
    }
}

bool OpenWindow(const char* titleUtf8, int x, int y, int w, int h, bool* noDisplay) {
    *noDisplay = false;
    if (!EnsureVideo()) {
        *noDisplay = true;
        return false;
    }
    // A scaled window keeps the centre the program asked for.
    int desktopW = 0, desktopH = 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        desktopW = mode.w;
        desktopH = mode.h;
    }
    gScale = display::ChooseWindowScale(
        display::ParseWindowScale(settings::Text(settings::Id::Scale)), w, h, desktopW, desktopH);
    x = std::max(0, x - w * (gScale - 1) / 2);
    y = std::max(0, y - h * (gScale - 1) / 2);
    // A fixed-size window: no resize handles and so no maximise.
    gSdlWindow = SDL_CreateWindow(titleUtf8, x, y, w * gScale, h * gScale, SDL_WINDOW_SHOWN);
    if (gSdlWindow == nullptr) return false;
    SDL_SetWindowResizable(gSdlWindow, SDL_FALSE);
    int cx = 0, cy = 0;
    SDL_GetWindowPosition(gSdlWindow, &cx, &cy);
    input::Moved(cx, cy);
    return true;
}

void CloseWindow() {
    if (gSdlWindow != nullptr) SDL_DestroyWindow(gSdlWindow);
    gSdlWindow = nullptr;
}

void RaiseWindow() {
    if (gSdlWindow == nullptr) return;
    SDL_RestoreWindow(gSdlWindow);
    SDL_RaiseWindow(gSdlWindow);
}

void SetTopmost() {
    if (gSdlWindow != nullptr) SDL_SetWindowAlwaysOnTop(gSdlWindow, SDL_TRUE);
}

void PumpEvents(int waitMs) {
    if (!gVideoUp) return;
    SDL_Event e;
    if (waitMs > 0) {
        if (SDL_WaitEventTimeout(&e, waitMs) == 0) return;
        Deliver(e);
    }
    while (SDL_PollEvent(&e) != 0) Deliver(e);
}

// Any thread: an event of our own ends SDL_WaitEventTimeout at once; Deliver
// has nothing to do for it.
void Wake() {
    if (!gVideoUp) return;
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void DesktopSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    SDL_DisplayMode mode;
    if (EnsureVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    }
}

void ShowCursorEdge(bool visible) {
    if (gVideoUp) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

POINT CursorPos() {
    int x = 0, y = 0;
    if (gVideoUp) SDL_GetGlobalMouseState(&x, &y);
    const POINT corner = WindowCorner();
    return POINT{corner.x + FromWindow(x - corner.x), corner.y + FromWindow(y - corner.y)};
}

// To the middle of the scaled pixel.
void WarpCursor(int desktopX, int desktopY) {
    if (!gVideoUp) return;
    const POINT corner = WindowCorner();
    SDL_WarpMouseGlobal(corner.x + (desktopX - corner.x) * gScale + gScale / 2,
                        corner.y + (desktopY - corner.y) * gScale + gScale / 2);
}

void ConfineCursor(const RECT* rect) {
    if (gSdlWindow == nullptr) return;
    if (rect == nullptr) {
        SDL_SetWindowMouseRect(gSdlWindow, nullptr);
        return;
    }
    const POINT corner = WindowCorner();
    const SDL_Rect r{(rect->left - corner.x) * gScale, (rect->top - corner.y) * gScale,
                     (rect->right - rect->left) * gScale, (rect->bottom - rect->top) * gScale};
    SDL_SetWindowMouseRect(gSdlWindow, &r);
}

void EnableTextInput(bool on) {
    if (!gVideoUp) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Button texts go to SDL as UTF-8 (narrow literals here are code page 932).
const char* Utf8Text(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

int MessageBoxEdge(const char* text, const char* caption, std::uint32_t style) {
    SDL_MessageBoxButtonData buttons[2];
    SDL_MessageBoxData box{};
    DescribeMessageBox(style, &box, buttons);
    box.window = gSdlWindow;
    box.title = caption;
    box.message = text;
    const bool question = box.numbuttons == 2;
    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0) {
        // No box could be shown: say it on the terminal rather than lose it.
        std::fprintf(stderr, "%s: %s\n", caption, text);
        return question ? IDNO : IDOK;
    }
    // A question closed without a button (the window manager's close) is a No.
    if (question) return answer == IDYES ? IDYES : IDNO;
    return IDOK;
}

// SDL has no system beep; the terminal bell is the nearest one.
void Beep() {
    std::fputc('\a', stderr);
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

SDL_Window* TheWindow() {
    return gSdlWindow;
}

int WindowScale() {
    return gScale;
}

bool EnsureVideo() {
    if (!gVideoTried) {
        gVideoTried = true;
        // Only drivers that show a player a window: without a display SDL
        // would fall back to ones that show nothing and never give the window
        // the focus, and a player would wait forever. Wayland only where it
        // can have a socket: without XDG_RUNTIME_DIR its library complains on
        // standard error before it fails, and the player gets our line
        // (no display) after its own. SDL_VIDEODRIVER, when set, wins.
        auto given = [](const char* name) {
            const char* value = SDL_getenv(name);
            return value != nullptr && *value != '\0';
        };
        const bool wayland = given("WAYLAND_DISPLAY") || given("XDG_RUNTIME_DIR");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm",
                                SDL_HINT_DEFAULT);
        gVideoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    return gVideoUp;
}

void DescribeMessageBox(std::uint32_t style, SDL_MessageBoxData* box,
                        SDL_MessageBoxButtonData* buttons) {
    // SDL has no question-mark icon; a question shows the information icon.
    switch (style & MB_ICONMASK) {
        case MB_ICONERROR:
            box->flags = SDL_MESSAGEBOX_ERROR;
            break;
        case MB_ICONWARNING:
            box->flags = SDL_MESSAGEBOX_WARNING;
            break;
        case MB_ICONQUESTION:
        case MB_ICONINFORMATION:
            box->flags = SDL_MESSAGEBOX_INFORMATION;
            break;
        default:
            box->flags = 0;
            break;
    }
    if ((style & MB_TYPEMASK) == MB_YESNO) {
        // Yes first, on the left, taken by Enter; No taken by Escape.
        box->flags |= SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, Utf8Text(u8"はい")};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, Utf8Text(u8"いいえ")};
        box->numbuttons = 2;
    } else {
        buttons[0] = {
            SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK,
            "OK"};
        box->numbuttons = 1;
    }
    box->buttons = buttons;
}

}  // namespace platform::sdl
