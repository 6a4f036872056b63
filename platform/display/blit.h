// Copies between surfaces and colour fills: the fast copy (one source colour
// key or none), the scaled copy and the fill. Right and bottom edges are
// exclusive. Rectangles outside either surface are refused, not cut.
#pragma once

#include <cstdint>

#include "platform/display/surface.h"
#include "platform/win_types.h"

namespace platform::display {

inline constexpr std::uint32_t DDBLTFAST_NOCOLORKEY = 0x00000000;
inline constexpr std::uint32_t DDBLTFAST_SRCCOLORKEY = 0x00000001;
inline constexpr std::uint32_t DDBLTFAST_WAIT = 0x00000010;

inline constexpr std::uint32_t DDBLT_COLORFILL = 0x00000400;
inline constexpr std::uint32_t DDBLT_KEYSRC = 0x00008000;
inline constexpr std::uint32_t DDBLT_WAIT = 0x01000000;

// Fast copy of srcRect (the whole source when nullptr) to (x, y) of dst.
// An empty rectangle draws nothing and succeeds.
HRESULT BltFast(Surface* dst, int x, int y, Surface* src, const RECT* srcRect, std::uint32_t flags);

// The same copy done the slow, obvious way, one pixel at a time; the fast
// copy must match it bit for bit.
HRESULT BltFastReference(Surface* dst, int x, int y, Surface* src, const RECT* srcRect,
                         std::uint32_t flags);

// Scaled copy of srcRect onto dstRect (nullptr: whole surface), or with
// DDBLT_COLORFILL a fill of dstRect with fillPixel (src unused).
// For the primary surface dstRect is in desktop coordinates when a clipper is
// attached, and the copy is cut to the window.
HRESULT Blt(Surface* dst, const RECT* dstRect, Surface* src, const RECT* srcRect,
            std::uint32_t flags, std::uint32_t fillPixel);

}  // namespace platform::display
