// The frame every effect blit shares: the clip against the clip window, the
// two locks in their order, the walk kept inside both surfaces, and the
// dispatch to a kernel for the display's pixel size.
#pragma once

#include <cstdint>

#include "platform/display/pixel_format.h"
#include "platform/display/surface.h"

namespace ymDraw::effects {

// The part of a source rectangle an effect walks: row r, column q of it is
// source pixel (left + q, top + r) and destination pixel (x + q, y + r).
struct BlitArea {
    int x, y;
    int left, top;
    int w, h;
};

// The common clip: right and bottom shrink the width and height, left and
// top move the corner. False when the width or height is negative: nothing
// to draw, and no surface is locked. A width or height of 0 still locks.
bool ClipToWindow(int x, int y, int left, int top, int right, int bottom, BlitArea* area);

// Cuts the area so that every pixel it walks lies inside both surfaces (a
// nullptr surface is left out of the cut). The clip window lies inside the
// back surface and callers keep their rectangles inside their objects, so
// this changes nothing for them; anything else is cut off instead of read or
// written outside the pixel memory.
void KeepInsideSurfaces(BlitArea* area, const platform::display::Surface* source,
                        const platform::display::Surface* target);

// The locked object surface and back surface of one call.
struct LockedPair {
    platform::display::Surface* source = nullptr;
    platform::display::Surface* target = nullptr;
    std::uint8_t* src = nullptr;
    std::uint8_t* dst = nullptr;
    int srcPitch = 0;  // bytes
    int dstPitch = 0;
};

// Locks the object's surface and then the back surface, both waiting. False
// when either lock fails; whatever was locked is unlocked again.
bool LockObjectAndBack(int object, LockedPair* pair);
// Unlocks the object's surface, then the back surface.
void UnlockObjectAndBack(const LockedPair& pair);

// Which displays a member draws on. The 5-bit members read the lookup tables
// that exist on 16-bit displays only; the others work on full channels, masks
// or whole pixels and draw at every depth.
enum class Depths { Sixteen, Any };

// True when the member can draw on these surfaces: both in the same format,
// and 16 bits per pixel for a 16-bit member.
bool CanDraw(const LockedPair& pair, Depths depths);

// Calls kernel.template operator()<Io>() with the pixel reader/writer of the
// back surface's pixel size (platform::display::PixelIo<2>, <3> or <4>).
template <typename Kernel>
void WithPixelSize(int bytesPerPixel, Kernel&& kernel) {
    switch (bytesPerPixel) {
        case 3:
            kernel.template operator()<platform::display::PixelIo<3>, 3>();
            break;
        case 4:
            kernel.template operator()<platform::display::PixelIo<4>, 4>();
            break;
        default:
            kernel.template operator()<platform::display::PixelIo<2>, 2>();
            break;
    }
}

// The skeleton of a member whose destination is the clipped source area:
// clip, lock, keep inside the surfaces, walk, unlock. `walk(area, pair)` does
// the member's work. Returns 1 when done or nothing to draw, 0 when a lock
// failed.
template <typename Walk>
int RunAreaBlit(int x, int y, int object, int left, int top, int right, int bottom, Depths depths,
                Walk&& walk) {
    BlitArea area;
    if (!ClipToWindow(x, y, left, top, right, bottom, &area)) return 1;
    LockedPair pair;
    if (!LockObjectAndBack(object, &pair)) return 0;
    if (CanDraw(pair, depths)) {
        KeepInsideSurfaces(&area, pair.source, pair.target);
        walk(area, pair);
    }
    UnlockObjectAndBack(pair);
    return 1;
}

// Address of pixel (x, y) of locked pixel memory.
inline std::uint8_t* PixelAt(std::uint8_t* firstRow, int pitch, int bytes, int x, int y) {
    return firstRow + static_cast<std::ptrdiff_t>(y) * pitch +
           static_cast<std::ptrdiff_t>(x) * bytes;
}

// The per-pixel members: op(s, d) gives the output pixel for every
// non-transparent source pixel s over destination pixel d.
template <typename Io, int Bytes, typename Op>
void ForEachSourcePixel(const BlitArea& a, const LockedPair& p, Op&& op) {
    for (int r = 0; r < a.h; ++r) {
        const std::uint8_t* s = PixelAt(p.src, p.srcPitch, Bytes, a.left, a.top + r);
        std::uint8_t* d = PixelAt(p.dst, p.dstPitch, Bytes, a.x, a.y + r);
        for (int q = 0; q < a.w; ++q) {
            const std::uint32_t sv = Io::Load(s + q * Bytes);
            if (sv == 0) continue;
            Io::Store(d + q * Bytes, op(sv, Io::Load(d + q * Bytes)));
        }
    }
}

}  // namespace ymDraw::effects
