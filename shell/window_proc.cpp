// Turns window messages into the input state the scenes read, follows
// activation and the window's position, and runs the close sequence.
#include "shell/window_proc.h"

#include "lib/draw/draw_state.h"
#include "lib/input/input_state.h"
#include "lib/input/keys.h"
#include "lib/input/pointer.h"
#include "lib/sound/midi.h"
#include "lib/system/app_state.h"
#include "lib/system/pacing.h"
#include "lib/system/release.h"
#include "platform/midi/mci_command.h"
#include "platform/midi/sequencer.h"
#include "platform/window.h"

using namespace platform;
using ymSystem::App;
using ymSystem::Input;

namespace {

// A 16-bit half of the position word as a signed value: above 0x8000 it
// lies left of or above the desktop's origin.
int SignedHalf(LPARAM value, int shift) {
    const int half = static_cast<int>((value >> shift) & 0xFFFF);
    return half > 0x8000 ? half - 0x10000 : half;
}

bool NormalRouting() {
    return ymSystem::InputSuspended == 0;
}

// The end of a MIDI piece: when the sequencer says it has stopped, the music
// module plays it again or closes it. A notice that a newer play or a close
// overtook finds the piece playing or closed and does nothing.
void MidiEnded() {
    char mode[32] = "";
    midi::SendString("status midi mode", mode, sizeof mode, nullptr);
    if (mode[0] == 's' && mode[1] == 't') ymSound::ReplayMidi();
}

void KeyPress(WPARAM key) {
    if (NormalRouting()) {
        ymSystem::OnKeyDown(static_cast<int>(key));
    } else {
        Input.capturedKey = static_cast<int>(key);
    }
}

}  // namespace

LRESULT WindowProc(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_MOVE: {
            // The client origin may lie left of or above the desktop.
            const int x = SignedHalf(lParam, 0);
            const int y = SignedHalf(lParam, 16);
            App.clientOriginX = x;
            App.clientOriginY = y;
            ymDraw::presentRect = RECT{x, y, x + ymDraw::screenWidth, y + ymDraw::screenHeight};
            if (App.cursorClipFlag != 0) ymSystem::ClipCursorWindow();
            break;
        }
        case WM_CLOSE:
            if (App.closeState == 0) App.closeState = 1;
            if (App.closeState < 2) ymSystem::Release();
            DestroyWindow(window);
            return 0;
        case WM_ACTIVATEAPP:
            if (wParam == 0) {
                ymSystem::SetActive(0);
                if (App.cursorShown == 0) {
                    ShowCursor(true);
                    App.cursorShown = 1;
                }
                if (App.cursorClipFlag != 0) ymSystem::UnclipCursor();
            } else {
                ymSystem::SetActive(1);
                ymSystem::ResetFrameTime();
                if (App.cursorClipFlag != 0) ymSystem::ClipCursorWindow();
            }
            return 0;
        case WM_SETCURSOR:
            if (App.fullScreen != 0 && App.modalMessage == 0) return 1;  // no cursor at all
            break;
        case WM_KEYDOWN:
            KeyPress(wParam);
            break;
        case WM_KEYUP: {
            const int key = static_cast<int>(wParam);
            if (Input.lastKey == key) Input.lastKey = 0;
            if (Input.scrollKey == key) Input.scrollKey = 0;
            if (Input.capturedKey == key) Input.capturedKey = 0;
            if (Input.countedKey == key) ++Input.countedKeyCount;
            break;
        }
        case WM_SYSKEYDOWN:
            if (ymSystem::AltMode == 0) return 0;
            if (ymSystem::AltMode == 2 && wParam == VK_MENU) return 0;
            KeyPress(wParam);
            break;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_SCREENSAVE) return 0;
            break;
        case WM_MOUSEMOVE:
            // Each half of the position word read as an unsigned 16-bit value.
            Input.mouseX = static_cast<int>(lParam & 0xFFFF);
            Input.mouseY = static_cast<int>((lParam >> 16) & 0xFFFF);
            break;
        case WM_LBUTTONDOWN:
            if (NormalRouting()) {
                Input.leftHeld = 1;
                Input.leftClick = 1;
                Input.buttonHeld = 1;
                Input.lastButton = 1;
            }
            break;
        case WM_LBUTTONUP:
            Input.leftHeld = 0;
            if (Input.buttonHeld == 1) Input.buttonHeld = 0;
            break;
        case WM_LBUTTONDBLCLK:
            if (NormalRouting()) Input.leftDoubleClick = 1;
            return 0;
        case WM_RBUTTONDOWN:
            if (NormalRouting()) {
                Input.rightHeld = 1;
                Input.rightClick = 1;
                Input.buttonHeld = 2;
                Input.lastButton = 2;
            }
            break;
        case WM_RBUTTONUP:
            Input.rightHeld = 0;
            if (Input.buttonHeld == 2) Input.buttonHeld = 0;
            break;
        case WM_RBUTTONDBLCLK:
            if (NormalRouting()) Input.rightDoubleClick = 1;
            // A right double click toggles the confinement where it is wanted.
            if (App.cursorClipFlag != 0) {
                if (ymSystem::IsCursorClipped() != 0) {
                    ymSystem::UnclipCursor();
                } else {
                    ymSystem::ClipCursorWindow();
                }
            }
            return 0;
        case MM_MCINOTIFY:
            if (wParam == midi::MCI_NOTIFY_SUCCESSFUL && ymSound::MidiOpen == 1) MidiEnded();
            break;
        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
