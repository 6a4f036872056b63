// Both joysticks, live, side by side: the raw position and the smoothed
// stick value (a square each, with a cross where the stick is), the
// direction and its keypad digit, buttons 1 to 8 (lit while down), the
// four-state polls of buttons 1 to 4 and their hold values. A pad plugged in
// while the page is shown is centred at once.
#include <cstdint>

#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/input/joystick.h"
#include "lib/text/text.h"

namespace {

constexpr int kPanelWidth = kGallerySize / 2;
constexpr int kSquare = 80;  // the position squares
constexpr int kSquaresTop = 62;
constexpr int kButtonsTop = 196;
// By four-state value: 0 up, 1 pressed this poll, 2 released this poll, 3 held.
constexpr std::uint32_t kStateColors[4] = {0x5A6478, 0x7CD992, 0xF2867A, 0xF8D55A};
constexpr std::uint32_t kDark = 0x34405C;

bool gPlugged[2] = {false, false};

// Stick values travel from 0 to 100 in half a second; a held button's
// value in a second.
constexpr float kStickSpeed = 200, kButtonSpeed = 100;

void Enter() {
    gPlugged[0] = gPlugged[1] = false;
    for (int joystick = 0; joystick < 2; ++joystick) {
        ymSystem::SetJoystickSpeed(joystick, kStickSpeed, kButtonSpeed);
    }
}

// A square with a cross at (fx, fy), each from 0 to 1.
void DrawSquare(int left, int top, float fx, float fy) {
    ymDraw::FillPixel(left, top, left + kSquare, top + kSquare, PixelOf(kDark));
    const int x = left + static_cast<int>(fx * (kSquare - 1));
    const int y = top + static_cast<int>(fy * (kSquare - 1));
    ymDraw::FillPixel(left, y, left + kSquare, y + 1, PixelOf(0xA9DFC6));
    ymDraw::FillPixel(x, top, x + 1, top + kSquare, PixelOf(0xA9DFC6));
    ymDraw::FillPixel(x - 2, y - 2, x + 3, y + 3, PixelOf(0xFFFFFF));
}

void DrawJoystick(int joystick) {
    const int left = joystick * kPanelWidth + 8;
    int rawX = 0, rawY = 0;
    ymSystem::GetJoyPosition(joystick, &rawX, &rawY);
    // A pulled pad reads as 0, 0: a position of exactly 0, 0 counts as none.
    const bool plugged = rawX != 0 || rawY != 0;
    if (plugged && !gPlugged[joystick]) ymSystem::CenterJoystick();
    gPlugged[joystick] = plugged;
    ymDraw::PrintTextF(left, 26, "joystick %d: %s", joystick, plugged ? "plugged" : "none");

    int stickX = 0, stickY = 0, dx = 0, dy = 0;
    ymSystem::GetJoyStick(joystick, &stickX, &stickY);
    ymSystem::GetJoyDirection(joystick, &dx, &dy);
    ymDraw::PrintText(left, kSquaresTop - 16, "position   stick");
    DrawSquare(left, kSquaresTop, rawX / 65535.0f, rawY / 65535.0f);
    DrawSquare(left + kSquare + 12, kSquaresTop, (stickX + 100) / 200.0f, (stickY + 100) / 200.0f);
    ymDraw::PrintTextF(left, kSquaresTop + kSquare + 6, "%5d %5d keypad %d", rawX, rawY,
                       ymSystem::GetJoyKeypad(joystick));
    ymDraw::PrintTextF(left, kSquaresTop + kSquare + 22, "dir %+d %+d", dx, dy);
    ymDraw::PrintTextF(left + kSquare + 12, kSquaresTop + kSquare + 22, "%+4d %+4d", stickX,
                       stickY);

    for (int button = 1; button <= 8; ++button) {
        const int x = left + (button - 1) * 22;
        const bool down = ymSystem::GetJoyButton(joystick, button) != 0;
        ymDraw::FillPixel(x, kButtonsTop, x + 18, kButtonsTop + 18,
                          PixelOf(down ? 0xF8D55A : kDark));
    }
    ymDraw::PrintText(left, kButtonsTop + 22, "buttons 1-8; 1-4 polled, held");
    int states[4] = {}, holds[4] = {};
    ymSystem::GetJoyButtonStates(joystick, &states[0], &states[1], &states[2], &states[3]);
    ymSystem::GetJoyButtonHolds(joystick, &holds[0], &holds[1], &holds[2], &holds[3]);
    for (int b = 0; b < 4; ++b) {
        const int top = kButtonsTop + 42 + b * 22;
        ymDraw::FillPixel(left, top, left + 18, top + 18, PixelOf(kStateColors[states[b] & 3]));
        ymDraw::FillPixel(left + 26, top + 4, left + 26 + 100, top + 14, PixelOf(kDark));
        ymDraw::FillPixel(left + 26, top + 4, left + 26 + holds[b], top + 14, PixelOf(0xF7A8B8));
    }
}

void Frame() {
    DrawJoystick(0);
    DrawJoystick(1);
}

}  // namespace

extern const Page kJoystickPage = {
    .title = "Joysticks 0 and 1, live",
    .calls = "GetJoyPosition/Stick/Direction/Keypad/Button GetJoyButtonStates/Holds",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
