// The keyboard and the mouse as a scene sees them: the four-state poll of
// eight keys and both buttons (a box each, coloured by its state), the key
// wait, and the pointer with the place of the last left click.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/input/keys.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"
#include "platform/win_types.h"

namespace {

struct Polled {
    int code;  // a virtual key, or 1 and 2 for the left and right buttons
    const char* label;
    int state;
};

Polled gPolled[] = {
    {platform::VK_LEFT, "←", 0},
    {platform::VK_UP, "↑", 0},
    {platform::VK_DOWN, "↓", 0},
    {platform::VK_RIGHT, "→", 0},
    {platform::VK_SPACE, "Space", 0},
    {platform::VK_SHIFT, "Shift", 0},
    {'Z', "Z", 0},
    {'X', "X", 0},
    {1, "left", 0},
    {2, "right", 0},
};

// By state: 0 up, 1 pressed this poll, 2 released this poll, 3 held.
constexpr std::uint32_t kStateColors[4] = {0x5A6478, 0x7CD992, 0xF2867A, 0xF8D55A};

constexpr int kBoxTop = 44, kBoxSize = 32, kBoxStep = 38;

int gWaited = 0;   // what the key wait returned last
int gWaits = 0;    // how many waits have completed
int gClickX = -1;  // the last left click, -1 before one
int gClickY = -1;

void Enter() {
    for (Polled& p : gPolled) p.state = 0;
}

void DrawPolls() {
    ymDraw::PrintText(8, 26, "GetKey: 0 up  1 pressed  3 held  2 released");
    for (int i = 0; i < static_cast<int>(std::size(gPolled)); ++i) {
        Polled& p = gPolled[i];
        ymSystem::GetKey(p.code, &p.state);
        const int left = 8 + i * kBoxStep;
        ymDraw::FillPixel(left, kBoxTop, left + kBoxSize, kBoxTop + kBoxSize,
                          PixelOf(kStateColors[p.state & 3]));
        ymDraw::PrintTextF(left + 12, kBoxTop + 10, "%d", p.state);
        ymDraw::PrintText(left, kBoxTop + kBoxSize + 4, p.label);
    }
}

void DrawWait() {
    const int code = ymSystem::WaitKey('Z', 'X', 1, 0);
    if (code != 0) {
        gWaited = code;
        ++gWaits;
    }
    ymDraw::PrintTextF(8, 104, "WaitKey('Z', 'X', 1, 0): %d waits, last returned %d", gWaits,
                       gWaited);
}

// A square of `half` pixels each way round (x, y), cut to the page area
// (fills are not cut by the clip window).
void FillAround(int x, int y, int halfWidth, int halfHeight, std::uint32_t rgb) {
    const int left = std::max(x - halfWidth, 0);
    const int right = std::min(x + halfWidth + 1, kGallerySize);
    const int top = std::max(y - halfHeight, kPageTop);
    const int bottom = std::min(y + halfHeight + 1, kPageBottom);
    if (left < right && top < bottom) ymDraw::FillPixel(left, top, right, bottom, PixelOf(rgb));
}

void DrawPointer() {
    const ymSystem::InputState& in = ymSystem::Input;
    if (in.leftClick != 0) {
        gClickX = in.mouseX;
        gClickY = in.mouseY;
    }
    ymDraw::PrintTextF(8, 124, "mouse %d, %d  held L%d R%d", in.mouseX, in.mouseY, in.leftHeld,
                       in.rightHeld);
    ymDraw::PrintTextF(8, 140, "last left click %d, %d", gClickX, gClickY);
    // A square where the left button last went down, a cross at the pointer.
    if (gClickX >= 0) FillAround(gClickX, gClickY, 6, 6, 0xF2867A);
    FillAround(in.mouseX, in.mouseY, 10, 0, 0xFFFFFF);
    FillAround(in.mouseX, in.mouseY, 0, 10, 0xFFFFFF);
}

void Frame() {
    DrawPolls();
    DrawWait();
    DrawPointer();
}

}  // namespace

extern const Page kInputPage = {
    .title = "Keys and mouse",
    .calls = "GetKey (four states) WaitKey; Input.mouseX/Y leftClick leftHeld",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
