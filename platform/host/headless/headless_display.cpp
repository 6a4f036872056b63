// The headless display edge: frames are kept, not shown; the vertical blank
// moves the virtual clock by one refresh; `shot FILE` saves the last frame.
#include <cstdio>
#include <string>

#include "platform/display/display.h"
#include "platform/gdi/bmp_write.h"
#include "platform/host/headless/headless_edges.h"
#include "platform/host/headless/input_script.h"
#include "platform/host/headless/virtual_clock.h"

namespace platform::headless {
namespace {

int gWidth = 0;
int gHeight = 0;

// The frame last shown is the primary surface itself: it holds what the
// last copy into the window put there.
void SaveShot(const std::string& file) {
    const display::Surface* frame = display::ThePrimary();
    if (frame == nullptr || !gdi::WriteBmp24(file.c_str(), *frame, gWidth, gHeight)) {
        std::fprintf(stderr, "headless: shot %s could not be written\n", file.c_str());
    }
}

bool Open(int width, int height, const display::PixelFormat&) {
    gWidth = width;
    gHeight = height;
    SetShotHandler(SaveShot);
    return true;
}

void Close() {
    SetShotHandler(nullptr);
}

void WaitVerticalBlank() {
    AdvanceOneRefresh();
}

void Show(const display::Surface&) {}

}  // namespace

const display::DisplayEdge kDisplayEdge = {
    .open = Open,
    .close = Close,
    .waitVerticalBlank = WaitVerticalBlank,
    .show = Show,
};

}  // namespace platform::headless
