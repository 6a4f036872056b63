// The display object: the desktop's pixel format, device capabilities,
// cooperative level and mode, the clipper, the primary (visible) surface and
// the vertical-blank wait. Copies into the primary surface show it in the window.
#pragma once

#include <cstdint>

#include "platform/display/surface.h"
#include "platform/win_types.h"

namespace platform::display {

// Capability bits the library looks at.
inline constexpr std::uint32_t DDCAPS_3D = 0x00000001;
inline constexpr std::uint32_t DDCAPS_BLTSTRETCH = 0x00000200;

struct Caps {
    std::uint32_t caps = 0;         // DDCAPS_* bits
    std::uint32_t surfaceCaps = 0;  // DDSCAPS_* bits the device can do
};

// The desktop's depth: 16 unless YM_DISPLAY_DEPTH asks for 8, 15, 24 or 32.
// On an 8-bit (256-colour) desktop the program's surfaces are still 16-bit:
// the depth matters to the display check, which warns about it.
int DesktopDepth();
// Bits per pixel of the window's device context: the full-screen mode's
// depth once one is set, else the desktop's.
int WindowDepth();
// The pixel format of the desktop (and so of every surface made for it).
PixelFormat DisplayFormat();

// Display devices. Enumeration calls back once per device with its index;
// the callback returns false to stop.
using DeviceCallback = bool (*)(int device, void* context);
HRESULT EnumerateDevices(DeviceCallback callback, void* context);
// Creates the display object for a device (-1 = the default one); one at a time.
HRESULT CreateDisplay(int device);
bool DisplayExists();
HRESULT GetCaps(Caps* hardware, Caps* emulation);
void ReleaseDisplay();

HRESULT SetCooperativeLevel(HWND window, bool fullScreenExclusive);
HRESULT SetDisplayMode(int width, int height, int depth);
HRESULT RestoreDisplayMode();

// The primary surface stands for the window's client area (w × h). A copy
// into it shows it in the window at once.
Surface* CreatePrimarySurface(std::uint32_t caps, int width, int height);

// The clipper: binds the primary to the window, so copies into it take
// desktop coordinates and are cut to the client area.
struct Clipper;
Clipper* CreateClipper();
HRESULT SetClipperWindow(Clipper* clipper, HWND window);
HRESULT AttachClipper(Surface* primary, Clipper* clipper);
void ReleaseClipper(Clipper* clipper);

// Returns at the beginning of the next vertical blank.
HRESULT WaitForVerticalBlank();

// Makes the desktop visible under a message box (a full-screen program's
// flip to the GDI surface). Our window is always a desktop window.
HRESULT FlipToGdiSurface();

// Called by the copies when the primary surface changed: shows it.
void PrimaryChanged(const Surface* primary);
// The primary surface, or nullptr before it exists.
Surface* ThePrimary();
// Called by ReleaseSurface: a released primary surface stops the frames.
void SurfaceReleased(const Surface* surface);
// Where (0, 0) of a surface lies in the coordinates copies into it use: the
// client area's desktop position for a primary bound to the window by a
// clipper, (0, 0) for every other surface.
POINT PrimaryOrigin(const Surface* surface);

}  // namespace platform::display
