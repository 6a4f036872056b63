// Stretch-edge: a keyed copy in which one source column or row is repeated
// out towards the screen's edge, as if the picture's border were pulled.
//   type 0: columns past `position` repeat it (the area reaches to the
//           screen's right edge);
//   type 1: columns up to `position` repeat it, and the screen left of the
//           area is filled with it;
//   type 2: rows past `position` repeat it (down to the screen's bottom);
//   type 3: rows up to `position` repeat it, and the screen above the area is
//           filled with it.
// `position` is a column or row of the object.
#include <algorithm>
#include <cstdint>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"

namespace ymDraw {

using effects::BlitArea;
using effects::LockedPair;

namespace {

int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

template <typename Io, int B>
void StretchArea(const BlitArea& a, const LockedPair& p, int type, int position) {
    const platform::display::Surface& source = *p.source;
    const auto sourcePixel = [&](int sx, int sy, std::uint32_t* value) {
        if (sx < 0 || sx >= source.width || sy < 0 || sy >= source.height) return false;
        *value = Io::Load(effects::PixelAt(p.src, p.srcPitch, B, sx, sy));
        return true;
    };
    const auto put = [&](int dx, int dy, std::uint32_t value) {
        Io::Store(effects::PixelAt(p.dst, p.dstPitch, B, dx, dy), value);
    };
    const bool columns = type <= 1;
    // The fill left of (type 1) or above (type 3) the area stays inside the
    // clip window, as every clipped drawing does.
    const int fillFrom = std::max(0, columns ? clipLeft : clipTop);
    for (int r = 0; r < a.h; ++r) {
        int sy = a.top + r;
        if (type == 2 && sy > position) sy = position;
        if (type == 3 && sy <= position) sy = position;
        for (int q = 0; q < a.w; ++q) {
            int sx = a.left + q;
            if (type == 0 && sx > position) sx = position;
            if (type == 1 && sx <= position) sx = position;
            std::uint32_t v;
            if (sourcePixel(sx, sy, &v) && v != 0) put(a.x + q, a.y + r, v);
        }
        std::uint32_t edge;
        if (type == 1 && sourcePixel(position, a.top + r, &edge)) {
            for (int dx = fillFrom; dx < a.x; ++dx) put(dx, a.y + r, edge);
        }
    }
    if (type == 3) {
        for (int q = 0; q < a.w; ++q) {
            std::uint32_t edge;
            if (!sourcePixel(a.left + q, position, &edge)) continue;
            for (int dy = fillFrom; dy < a.y; ++dy) put(a.x + q, dy, edge);
        }
    }
}

}  // namespace

int StretchEdge(int x, int y, int type, int position, int object, int left, int top, int right,
                int bottom) {
    if (type < 0 || type > 3) return 1;
    platform::display::Surface* source = SurfaceOf(object);
    // A repeated column or row outside the object would be read from outside
    // its pixels: refused.
    if (source != nullptr &&
        (position < 0 || position >= (type <= 1 ? source->width : source->height))) {
        return 1;
    }
    if (type == 0) right = ToInt(std::int64_t{screenWidth} - left);
    if (type == 2) bottom = ToInt(std::int64_t{screenHeight} - top);
    BlitArea area;
    if (!effects::ClipToWindow(x, y, left, top, right, bottom, &area)) return 1;
    LockedPair pair;
    if (!effects::LockObjectAndBack(object, &pair)) return 0;
    if (effects::CanDraw(pair, effects::Depths::Any)) {
        effects::KeepInsideSurfaces(&area, nullptr, pair.target);
        effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
            StretchArea<Io, B>(area, pair, type, position);
        });
    }
    effects::UnlockObjectAndBack(pair);
    return 1;
}

}  // namespace ymDraw
