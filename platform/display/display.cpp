// The display object: one software device, its mode, the clipper and the
// primary surface that shows frames in the window through the host edge.
#include "platform/display/display.h"

#include <cstring>
#include <new>

#include "platform/host/host.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace platform::display {

struct Clipper {
    HWND window = nullptr;
};

namespace {

struct DisplayState {
    bool exists = false;
    bool fullScreen = false;
    int modeDepth = 0;  // 0: the desktop's depth
    Surface* primary = nullptr;
    Clipper* primaryClipper = nullptr;
    bool edgeOpen = false;
};

DisplayState gDisplayState;

}  // namespace

int DesktopDepth() {
    static const int depth = static_cast<int>(settings::Number(settings::Id::DisplayDepth));
    return depth;
}

int WindowDepth() {
    return gDisplayState.modeDepth != 0 ? gDisplayState.modeDepth : DesktopDepth();
}

PixelFormat DisplayFormat() {
    return FormatForDepth(gDisplayState.modeDepth != 0 ? gDisplayState.modeDepth : DesktopDepth());
}

// There is one device: the software display. It has no 3D hardware, and the
// scaled copy is done in software.
HRESULT EnumerateDevices(DeviceCallback callback, void* context) {
    if (callback != nullptr) callback(0, context);
    return DD_OK;
}

HRESULT CreateDisplay(int device) {
    if (device > 0 || gDisplayState.exists) return DDERR_GENERIC;
    gDisplayState.exists = true;
    return DD_OK;
}

bool DisplayExists() {
    return gDisplayState.exists;
}

HRESULT GetCaps(Caps* hardware, Caps* emulation) {
    if (!gDisplayState.exists) return DDERR_GENERIC;
    if (hardware != nullptr) *hardware = Caps{0, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_PRIMARYSURFACE};
    if (emulation != nullptr) {
        *emulation = Caps{DDCAPS_BLTSTRETCH,
                          DDSCAPS_OFFSCREENPLAIN | DDSCAPS_PRIMARYSURFACE | DDSCAPS_SYSTEMMEMORY};
    }
    return DD_OK;
}

void ReleaseDisplay() {
    if (gDisplayState.edgeOpen) host::Display().close();
    gDisplayState = DisplayState{};
}

HRESULT SetCooperativeLevel(HWND window, bool fullScreenExclusive) {
    if (!gDisplayState.exists || window == nullptr) return DDERR_INVALIDPARAMS;
    gDisplayState.fullScreen = fullScreenExclusive;
    return DD_OK;
}

// Full screen keeps the window; the mode only chooses the surfaces' format.
// Only direct-colour depths exist.
HRESULT SetDisplayMode(int width, int height, int depth) {
    if (!gDisplayState.exists || !gDisplayState.fullScreen) return DDERR_GENERIC;
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
        return DDERR_INVALIDPARAMS;
    }
    if (depth != 15 && depth != 16 && depth != 24 && depth != 32) return DDERR_INVALIDPARAMS;
    gDisplayState.modeDepth = depth;
    return DD_OK;
}

HRESULT RestoreDisplayMode() {
    gDisplayState.modeDepth = 0;
    return DD_OK;
}

Surface* CreatePrimarySurface(std::uint32_t caps, int width, int height) {
    if (!gDisplayState.exists || gDisplayState.primary != nullptr) return nullptr;
    Surface* s = CreateSurface(width, height, caps | DDSCAPS_PRIMARYSURFACE);
    if (s == nullptr) return nullptr;
    gDisplayState.primary = s;
    gDisplayState.edgeOpen = host::Display().open(width, height, s->format);
    return s;
}

Clipper* CreateClipper() {
    if (!gDisplayState.exists) return nullptr;
    return new (std::nothrow) Clipper;
}

HRESULT SetClipperWindow(Clipper* c, HWND window) {
    if (c == nullptr || window == nullptr) return DDERR_INVALIDPARAMS;
    c->window = window;
    return DD_OK;
}

HRESULT AttachClipper(Surface* primary, Clipper* c) {
    if (primary == nullptr || c == nullptr || primary != gDisplayState.primary)
        return DDERR_INVALIDPARAMS;
    gDisplayState.primaryClipper = c;
    return DD_OK;
}

void ReleaseClipper(Clipper* c) {
    if (c == nullptr) return;
    if (gDisplayState.primaryClipper == c) gDisplayState.primaryClipper = nullptr;
    delete c;
}

HRESULT WaitForVerticalBlank() {
    host::Display().waitVerticalBlank();
    return DD_OK;
}

HRESULT FlipToGdiSurface() {
    return DD_OK;
}

void PrimaryChanged(const Surface* primary) {
    if (primary != nullptr && primary == gDisplayState.primary && gDisplayState.edgeOpen)
        host::Display().show(*primary);
}

Surface* ThePrimary() {
    return gDisplayState.primary;
}

void SurfaceReleased(const Surface* surface) {
    if (surface == nullptr || surface != gDisplayState.primary) return;
    if (gDisplayState.edgeOpen) host::Display().close();
    gDisplayState.edgeOpen = false;
    gDisplayState.primary = nullptr;
    gDisplayState.primaryClipper = nullptr;
}

// Where a rectangle given for the primary lands in the primary's own pixels:
// with a clipper, desktop coordinates relative to the window's client area.
POINT PrimaryOrigin(const Surface* s) {
    if (s == nullptr || s != gDisplayState.primary || gDisplayState.primaryClipper == nullptr)
        return POINT{0, 0};
    return ClientOrigin();
}

}  // namespace platform::display
