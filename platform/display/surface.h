// Display surfaces: pixel memory in the display's own format with a real row
// pitch, lock/unlock, one source colour key, and the "lost" state of surfaces
// that live in (simulated) video memory. Shared by both hosts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display/pixel_format.h"

namespace platform::display {

// Result codes of the display service, with the values callers compare against.
using HRESULT = std::int32_t;
inline constexpr HRESULT DD_OK = 0;
inline constexpr HRESULT DDERR_SURFACELOST = static_cast<HRESULT>(0x887601C2u);
inline constexpr HRESULT DDERR_WASSTILLDRAWING = static_cast<HRESULT>(0x8876021Cu);
inline constexpr HRESULT DDERR_SURFACEBUSY = static_cast<HRESULT>(0x887601AEu);
inline constexpr HRESULT DDERR_NOTLOCKED = static_cast<HRESULT>(0x887601E6u);
inline constexpr HRESULT DDERR_INVALIDPARAMS = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DDERR_INVALIDRECT = static_cast<HRESULT>(0x88760096u);
inline constexpr HRESULT DDERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT DDERR_GENERIC = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT DDERR_NOCOLORKEY = static_cast<HRESULT>(0x88760082u);

// Surface capabilities asked for at creation.
inline constexpr std::uint32_t DDSCAPS_OFFSCREENPLAIN = 0x00000040;
inline constexpr std::uint32_t DDSCAPS_PRIMARYSURFACE = 0x00000200;
inline constexpr std::uint32_t DDSCAPS_SYSTEMMEMORY = 0x00000800;
inline constexpr std::uint32_t DDSCAPS_TEXTURE = 0x00001000;
inline constexpr std::uint32_t DDSCAPS_VIDEOMEMORY = 0x00004000;

// The largest side of a surface; larger requests fail before allocating.
inline constexpr int kMaxSurfaceSide = 16384;

struct Surface {
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes from one row to the next
    PixelFormat format{};
    std::uint8_t* pixels = nullptr;  // first row
    std::uint32_t caps = 0;
    bool videoMemory = false;  // may be lost (DDSCAPS_SYSTEMMEMORY not asked for)
    bool lost = false;
    bool locked = false;
    bool hasColorKey = false;
    std::uint32_t colorKey = 0;    // raw pixel value in the surface's format
    std::uint64_t writeStamp = 0;  // see NoteWrite
    // Every live surface is in one list, so the host can lose them all.
    Surface* prevLive = nullptr;
    Surface* nextLive = nullptr;
};

// The address of pixel (x, y), which the caller has checked lies inside.
inline std::uint8_t* PixelAddress(const Surface* s, int x, int y) {
    return s->pixels + static_cast<std::ptrdiff_t>(y) * s->pitch + x * s->format.bytesPerPixel;
}

// Every change to a surface's pixels moves its write stamp on, to a value no
// surface has had before, so a caller that remembers the stamp it saw after
// its own drawing knows, while the stamp is unchanged, that nothing else has
// drawn there since. The changes: creation, Lock and Unlock (the holder may
// write anything in between), Restore, the copies and fills into the surface
// (blit.h), the bitmap copies and SetPixel (gdi/bitmap.h), and a text context
// that drew (when it is given back, gdi/text_surface.h). Anything new that
// writes a surface's pixels calls NoteWrite.
void NoteWrite(Surface* surface);

// Creates an off-screen surface of w × h in the display's format (or in the
// given format). Returns nullptr for sizes of 0, negative or above
// kMaxSurfaceSide, or when memory runs out. Pixels start as 0.
Surface* CreateSurface(int w, int h, std::uint32_t caps);
Surface* CreateSurfaceInFormat(int w, int h, std::uint32_t caps, const PixelFormat& format);
// Frees the surface; nullptr is ignored.
void ReleaseSurface(Surface* surface);

// Locks the whole surface (waiting: never answers DDERR_WASSTILLDRAWING):
// the first row's address and the pitch in bytes. DDERR_SURFACELOST when lost.
HRESULT Lock(Surface* surface, std::uint8_t** firstRow, int* pitch);
HRESULT Unlock(Surface* surface);
// The same lock for a holder that notes its own writes (a text context): the
// write stamp does not move for the lock itself.
HRESULT LockQuietly(Surface* surface, std::uint8_t** firstRow, int* pitch);
HRESULT UnlockQuietly(Surface* surface);

// The single source colour key, as a raw pixel value (low = high).
HRESULT SetColorKey(Surface* surface, std::uint32_t pixelValue);
HRESULT GetColorKey(const Surface* surface, std::uint32_t* pixelValue);

bool IsLost(const Surface* surface);
// Makes a lost surface usable again; its pixels are undefined afterwards.
HRESULT Restore(Surface* surface);

// Marks every live video-memory surface lost, as when another program takes
// the display: its pixels become undefined and copies from or to it answer
// DDERR_SURFACELOST until it is restored. The headless script's
// `lose-surfaces`, the SDL host's renderer resets and tests use it.
void LoseVideoSurfaces();

}  // namespace platform::display
