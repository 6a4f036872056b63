// Surface memory, locks, colour keys and the lost state.
#include "platform/display/surface.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/display/display.h"

namespace platform::display {
namespace {

// Head of the doubly linked list of live surfaces; creation pushes each new surface at the front,
// and LoseVideoSurfaces walks it from here.
Surface* gLiveHead = nullptr;

// Pushes at the front, so the surface must not already be in the list and its own links must still
// be null.
void Link(Surface* s) {
    s->nextLive = gLiveHead;
    if (gLiveHead != nullptr) gLiveHead->prevLive = s;
    gLiveHead = s;
}

// Works at any position, head included, and clears the surface's own links afterwards.
void Unlink(Surface* s) {
    if (s->prevLive != nullptr) s->prevLive->nextLive = s->nextLive;
    if (s->nextLive != nullptr) s->nextLive->prevLive = s->prevLive;
    if (gLiveHead == s) gLiveHead = s->nextLive;
    s->prevLive = s->nextLive = nullptr;
}

// What a lost or restored surface holds: not black, so a picture that was
// not drawn again shows up in tests instead of passing for an empty frame.
constexpr std::uint8_t kUndefinedByte = 0xA5;

// Only ever counts up, so the first stamp handed out is 1 and no two writes anywhere share a
// stamp.
std::uint64_t gWriteClock = 0;

// Moves the stamp on, then fills pitch × height, which covers the row padding as well as the
// pixels.
void Scribble(Surface* s) {
    NoteWrite(s);
    std::memset(s->pixels, kUndefinedByte,
                static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->height));
}

}  // namespace

void NoteWrite(Surface* surface) {
    if (surface != nullptr) surface->writeStamp = ++gWriteClock;
}

Surface* CreateSurfaceInFormat(int w, int h, std::uint32_t caps, const PixelFormat& format) {
    // Pitch example: w = 5 at 3 bytes gives 15 + 3 = 18, and 18 & ~3 = 16, so each row takes 16
    // bytes.
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return nullptr;
    // Rows start on 4-byte boundaries, as display memory pitches do.
    const std::size_t pitch =
        (static_cast<std::size_t>(w) * format.bytesPerPixel + 3) & ~std::size_t{3};
    // calloc zeroes the memory, so pixels and padding both start at 0.
    auto* memory = static_cast<std::uint8_t*>(std::calloc(pitch * static_cast<std::size_t>(h), 1));
    if (memory == nullptr) return nullptr;
    auto* s = new (std::nothrow) Surface;
    // The pixel memory is freed here, so a failed Surface allocation leaks nothing.
    if (s == nullptr) {
        std::free(memory);
        return nullptr;
    }
    s->width = w;
    s->height = h;
    s->pitch = static_cast<int>(pitch);
    s->format = format;
    s->pixels = memory;
    s->caps = caps;
    // Only these surfaces are marked lost by LoseVideoSurfaces.
    s->videoMemory = (caps & DDSCAPS_SYSTEMMEMORY) == 0;
    NoteWrite(s);
    Link(s);
    return s;
}

Surface* CreateSurface(int w, int h, std::uint32_t caps) {
    return CreateSurfaceInFormat(w, h, caps, DisplayFormat());
}

void ReleaseSurface(Surface* surface) {
    if (surface == nullptr) return;
    // Tells the display first, so it closes the host edge and drops its primary pointer before the
    // memory goes.
    SurfaceReleased(surface);
    Unlink(surface);
    std::free(surface->pixels);
    delete surface;
}

HRESULT LockQuietly(Surface* surface, std::uint8_t** firstRow, int* pitch) {
    if (surface == nullptr || firstRow == nullptr || pitch == nullptr) return DDERR_INVALIDPARAMS;
    // A lost surface answers SURFACELOST even when it is also locked.
    if (surface->lost) return DDERR_SURFACELOST;
    // Locks do not nest; a second Lock before Unlock answers SURFACEBUSY.
    if (surface->locked) return DDERR_SURFACEBUSY;
    surface->locked = true;
    *firstRow = surface->pixels;
    *pitch = surface->pitch;
    return DD_OK;
}

HRESULT UnlockQuietly(Surface* surface) {
    if (surface == nullptr) return DDERR_INVALIDPARAMS;
    if (!surface->locked) return DDERR_NOTLOCKED;
    surface->locked = false;
    return DD_OK;
}

HRESULT Lock(Surface* surface, std::uint8_t** firstRow, int* pitch) {
    const HRESULT result = LockQuietly(surface, firstRow, pitch);
    // The stamp moves only when the lock succeeded.
    if (result == DD_OK) NoteWrite(surface);
    return result;
}

HRESULT Unlock(Surface* surface) {
    const HRESULT result = UnlockQuietly(surface);
    if (result == DD_OK) NoteWrite(surface);
    return result;
}

HRESULT SetColorKey(Surface* surface, std::uint32_t pixelValue) {
    if (surface == nullptr) return DDERR_INVALIDPARAMS;
    // Replaces any earlier key; the value is not checked against the surface's format.
    surface->hasColorKey = true;
    surface->colorKey = pixelValue;
    return DD_OK;
}

HRESULT GetColorKey(const Surface* surface, std::uint32_t* pixelValue) {
    if (surface == nullptr || pixelValue == nullptr) return DDERR_INVALIDPARAMS;
    if (!surface->hasColorKey) return DDERR_NOCOLORKEY;
    *pixelValue = surface->colorKey;
    return DD_OK;
}

bool IsLost(const Surface* surface) {
    return surface != nullptr && surface->lost;
}

HRESULT Restore(Surface* surface) {
    if (surface == nullptr) return DDERR_INVALIDPARAMS;
    // On a surface that is not lost this does nothing, so its pixels and stamp stay as they were.
    if (surface->lost) {
        surface->lost = false;
        Scribble(surface);
    }
    return DD_OK;
}

void LoseVideoSurfaces() {
    for (Surface* s = gLiveHead; s != nullptr; s = s->nextLive) {
        if (!s->videoMemory) continue;
        s->lost = true;
        Scribble(s);
    }
}

}  // namespace platform::display
