// The shared frame of the effect blits: clip, locks, surface bounds.
#include "lib/effects/effect_blit.h"

#include <algorithm>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"

namespace ymDraw::effects {

namespace dd = platform::display;

bool ClipToWindow(int x, int y, int left, int top, int right, int bottom, BlitArea* area) {
    // Worked in 64 bits: far-off coordinates must not wrap into the window.
    std::int64_t X = x, Y = y, L = left, T = top;
    // Right before left, or bottom before top, gives a negative size, and the call then returns
    // false below.
    std::int64_t W = std::int64_t{right} - left, H = std::int64_t{bottom} - top;
    // The far edges are cut first, then the near ones. With clip 0 to 640, x −10, left 5 and right
    // 105, W is 100; X + W = 90 fits; then L becomes 15, W becomes 90 and X becomes 0.
    if (X + W > clipRight) W = clipRight - X;
    if (Y + H > clipBottom) H = clipBottom - Y;
    if (X < clipLeft) {
        L += clipLeft - X;
        W -= clipLeft - X;
        X = clipLeft;
    }
    if (Y < clipTop) {
        T += clipTop - Y;
        H -= clipTop - Y;
        Y = clipTop;
    }
    // A size of exactly 0 passes, so the caller still locks.
    if (W < 0 || H < 0) return false;
    // A corner that no longer fits 32 bits lies outside every surface.
    if (L < INT32_MIN || L > INT32_MAX || T < INT32_MIN || T > INT32_MAX) {
        // The area is emptied but the call still returns true.
        W = 0;
        H = 0;
        L = 0;
        T = 0;
    }
    *area = BlitArea{static_cast<int>(X), static_cast<int>(Y), static_cast<int>(L),
                     static_cast<int>(T), static_cast<int>(W), static_cast<int>(H)};
    return true;
}

void KeepInsideSurfaces(BlitArea* a, const dd::Surface* source, const dd::Surface* target) {
    // Columns (and rows) before the first that lies inside both surfaces.
    const std::int64_t fromLeft = source != nullptr ? -std::int64_t{a->left} : 0;
    const std::int64_t fromTop = source != nullptr ? -std::int64_t{a->top} : 0;
    const std::int64_t toLeft = target != nullptr ? -std::int64_t{a->x} : 0;
    const std::int64_t toTop = target != nullptr ? -std::int64_t{a->y} : 0;
    const std::int64_t skipX = std::max({std::int64_t{0}, fromLeft, toLeft});
    const std::int64_t skipY = std::max({std::int64_t{0}, fromTop, toTop});
    // A skip that covers the whole area leaves it empty.
    if (skipX >= a->w || skipY >= a->h) {
        a->w = 0;
        a->h = 0;
        return;
    }
    a->left += static_cast<int>(skipX);
    a->x += static_cast<int>(skipX);
    a->w -= static_cast<int>(skipX);
    a->top += static_cast<int>(skipY);
    a->y += static_cast<int>(skipY);
    a->h -= static_cast<int>(skipY);
    // Cutting to the target and then to the source leaves the smaller extent. The max with 0
    // covers a corner lying past a surface's far edge.
    if (target != nullptr) {
        a->w = std::max(0, std::min(a->w, target->width - a->x));
        a->h = std::max(0, std::min(a->h, target->height - a->y));
    }
    if (source != nullptr) {
        a->w = std::max(0, std::min(a->w, source->width - a->left));
        a->h = std::max(0, std::min(a->h, source->height - a->top));
    }
}

bool LockObjectAndBack(int object, LockedPair* pair) {
    pair->source = SurfaceOf(object);
    pair->target = backSurface;
    // The source is locked first; if the back surface then fails, the source is unlocked so
    // nothing stays locked.
    if (dd::Lock(pair->source, &pair->src, &pair->srcPitch) != dd::DD_OK) return false;
    if (dd::Lock(pair->target, &pair->dst, &pair->dstPitch) != dd::DD_OK) {
        dd::Unlock(pair->source);
        return false;
    }
    return true;
}

void UnlockObjectAndBack(const LockedPair& pair) {
    dd::Unlock(pair.source);
    dd::Unlock(pair.target);
}

bool CanDraw(const LockedPair& pair, Depths depths) {
    const dd::PixelFormat& back = pair.target->format;
    // A format mismatch skips the walk, but RunAreaBlit still unlocks and returns 1.
    if (pair.source->format.id != back.id) return false;
    return depths == Depths::Any || back.bytesPerPixel == 2;
}

}  // namespace ymDraw::effects
