// The gallery's one scene: the page keys, the page's frame inside the page
// area, the header and caption bands, the present.
#include "gallery/gallery.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/present.h"
#include "lib/draw/screen.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"
#include "platform/win_types.h"

namespace {

constexpr int kGalleryScene = 1;
constexpr std::uint32_t kBandColor = 0x1E2A4A;
// Text colours are 0x00BBGGRR.
constexpr platform::COLORREF kTitleText = 0xFFFFFF;
constexpr platform::COLORREF kHintText = 0xE0C8A8;

int gPage = -1;  // -1 until the first page is entered
int gPressed = 0;
int gSeenLastKey = 0;
int gSeenScrollKey = 0;

// A key counts once, on the first frame that sees it down. While the
// view-scroll mode is on, presses go to the scroll key instead of the last key.
void ReadPressedKey() {
    using ymSystem::Input;
    gPressed = 0;
    if (Input.lastKey != 0 && Input.lastKey != gSeenLastKey) gPressed = Input.lastKey;
    if (Input.scrollKey != 0 && Input.scrollKey != gSeenScrollKey) gPressed = Input.scrollKey;
    gSeenLastKey = Input.lastKey;
    gSeenScrollKey = Input.scrollKey;
}

// Page Up and Page Down walk the pages round; Home and End go to the ends;
// 1 to 9 and 0 pick the first ten. A key that turns the page is not the page's.
void FollowPageKeys() {
    const int key = gPressed;
    int next = -1;
    if (key == static_cast<int>(platform::VK_NEXT)) next = (gPage + 1) % kPageCount;
    if (key == static_cast<int>(platform::VK_PRIOR)) next = (gPage + kPageCount - 1) % kPageCount;
    if (key == static_cast<int>(platform::VK_HOME)) next = 0;
    if (key == static_cast<int>(platform::VK_END)) next = kPageCount - 1;
    if (key >= '1' && key <= '9') next = key - '1';
    if (key == '0') next = 9;
    if (next < 0 || next >= kPageCount) return;
    gPressed = 0;
    ShowPage(next);
}

void DrawBands() {
    ymDraw::FillPixel(0, 0, kGallerySize, kPageTop, PixelOf(kBandColor));
    ymDraw::FillPixel(0, kPageBottom, kGallerySize, kGallerySize, PixelOf(kBandColor));
    const Page& page = *kPages[gPage];
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    ymDraw::SetTextColors(kTitleText, 0, 1);
    char header[ymSystem::kTextBufferSize];
    std::snprintf(header, sizeof header, "%d/%d  %s", gPage + 1, kPageCount, page.title);
    ymDraw::PutText(6, 4, header);
    ymDraw::SetTextColors(kHintText, 0, 1);
    ymDraw::DrawTextBox(0, 4, kGallerySize - 6, kPageTop, "PgUp PgDn 1-9 Esc", 2);
    ymDraw::EndText();
    // The caption is one line: a long one is printed smaller rather than wrapped.
    const int left = 6, top = kPageBottom + 4, right = kGallerySize - 4;
    ymDraw::BeginText(1, 12, 0, 0, 0, 0);
    const bool oneLine = ymDraw::MeasureTextBox(left, top, right, kGallerySize, page.calls) <=
                         ymDraw::MeasureTextBox(left, top, right, kGallerySize, "|");
    if (!oneLine) {
        ymDraw::EndText();
        ymDraw::BeginText(1, 10, 0, 0, 0, 0);
    }
    ymDraw::SetTextColors(kTitleText, 0, 1);
    ymDraw::DrawTextBox(left, oneLine ? top : top + 1, right, kGallerySize, page.calls, 0);
    ymDraw::EndText();
}

void SetPageClip() {
    ymDraw::SetClipWindow(0, kPageTop, kGallerySize, kPageBottom);
}

}  // namespace

int Picture(const char* file) {
    struct Loaded {
        const char* file;
        int slot;
    };
    static Loaded loaded[16] = {};
    for (Loaded& entry : loaded) {
        if (entry.file != nullptr && std::strcmp(entry.file, file) == 0) return entry.slot;
        if (entry.file == nullptr) {
            ymDraw::SetKeyColor(0);
            entry = Loaded{file, ymDraw::LoadObject(file, 1)};
            return entry.slot;
        }
    }
    return 0;  // more pictures than the table holds: a gallery mistake the tests catch
}

int PressedKey() {
    return gPressed;
}

int CurrentPage() {
    return gPage;
}

void ShowPage(int index) {
    if (index < 0 || index >= kPageCount) return;
    if (gPage >= 0 && kPages[gPage]->leave != nullptr) kPages[gPage]->leave();
    gPage = index;
    SetPageClip();
    if (kPages[gPage]->enter != nullptr) kPages[gPage]->enter();
}

void DrawCells(const CellDrawing* drawings, int count, int columns, int rows) {
    const int width = kGallerySize / columns;
    const int height = (kPageBottom - kPageTop) / rows;
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * width;
        const int top = kPageTop + i / columns * height;
        ymDraw::SetClipWindow(left, top, left + width, top + height);
        drawings[i](left + kCellMargin, top + kCellMargin);
    }
    SetPageClip();
}

std::uint32_t PixelOf(std::uint32_t rgb) {
    const ymDraw::PixelFormatInfo& f = ymDraw::ScreenPixelFormat;
    const auto channel = [](std::uint32_t value, std::uint32_t max, int shift) {
        return ((value * max + 127) / 255) << shift;
    };
    return channel((rgb >> 16) & 0xFF, f.redMax, f.redShift) |
           channel((rgb >> 8) & 0xFF, f.greenMax, f.greenShift) |
           channel(rgb & 0xFF, f.blueMax, f.blueShift);
}

void DrawChecks(int left, int top, int right, int bottom) {
    constexpr int kCheck = 16;
    const std::uint32_t light = PixelOf(0xE4E8EE);
    const std::uint32_t dark = PixelOf(0xC4CCD8);
    for (int y = top; y < bottom; y += kCheck) {
        for (int x = left; x < right; x += kCheck) {
            const bool even = ((x - left) / kCheck + (y - top) / kCheck) % 2 == 0;
            ymDraw::FillPixel(x, y, std::min(x + kCheck, right), std::min(y + kCheck, bottom),
                              even ? light : dark);
        }
    }
}

void GalleryInit() {
    ymDraw::Screen(kGallerySize, kGallerySize, 1);
    Scene = kGalleryScene;
    ymSystem::App.previousScene = 0;
    const int first = std::atoi(ymSystem::App.commandLine);
    ShowPage(first >= 1 && first <= kPageCount ? first - 1 : 0);
}

void GalleryScene() {
    ReadPressedKey();
    FollowPageKeys();
    if (!kPages[gPage]->keepsScreen) ymDraw::ClearScreen();
    kPages[gPage]->frame();
    DrawBands();
    ymDraw::Present();
}

namespace {

constexpr SceneFunction kScenes[] = {nullptr, GalleryScene};

}  // namespace

const ProgramDescription kGalleryProgram = {
    .title = "ym gallery",
    .clientWidth = kGallerySize,
    .clientHeight = kGallerySize,
    .init = GalleryInit,
    .scenes = kScenes,
    .sceneCount = 2,
};
