// Rotations into a box: plain, tiled, zoomed, zoomed and tiled, and the
// receding floor. The box is walked destination pixel by destination pixel
// and each is fetched from the source by the inverse turn, in fixed point
// with 360 units per pixel (SineTable's scale).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/reference_walks.h"

namespace ymDraw {

using effects::LockedPair;

namespace {

// Angles outside 0 to 359 are taken modulo 360.
int WholeTurnAngle(int angle) {
    const int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

// The box, its centre and the turn, as every rotation starts them.
struct Turn {
    std::int64_t x1, y1, W, H;
    std::int64_t sn, cs;
    std::int64_t uStart, vStart;  // fixed-point source position of box pixel (0, 0)
    // Columns and rows of the box that may be written (clip window and back
    // surface): [colFrom, colTo) and [rowFrom, rowTo).
    std::int64_t colFrom, colTo, rowFrom, rowTo;
};

Turn MakeTurn(int x1, int y1, int x2, int y2, int angle, const platform::display::Surface& back) {
    Turn t{};
    t.x1 = x1;
    t.y1 = y1;
    t.W = std::int64_t{x2} - x1;
    t.H = std::int64_t{y2} - y1;
    const int a = WholeTurnAngle(angle);
    t.sn = SineTable[a];
    t.cs = SineTable[a + 90];
    const std::int64_t hw = t.W >> 1, hh = t.H >> 1;
    t.uStart = 360 * hw - hw * t.cs + hh * t.sn;
    t.vStart = 360 * hh - hw * t.sn - hh * t.cs;
    t.colFrom = std::max<std::int64_t>({0, std::int64_t{clipLeft} - x1, -t.x1});
    t.rowFrom = std::max<std::int64_t>({0, std::int64_t{clipTop} - y1, -t.y1});
    t.colTo = std::min<std::int64_t>({t.W, std::int64_t{clipRight} - x1, back.width - t.x1});
    t.rowTo = std::min<std::int64_t>({t.H, std::int64_t{clipBottom} - y1, back.height - t.y1});
    return t;
}

// Walks the writable part of the box. For each row, `beginRow(row)` may
// refuse the row; for each pixel `fetch(U, V, &value)` is given the source
// position in whole pixels (u / 360, v / 360, truncated toward zero) and
// says whether a pixel is to be written.
template <typename Io, int B, typename BeginRow, typename Fetch>
void WalkTurn(const Turn& t, const LockedPair& p, BeginRow&& beginRow, Fetch&& fetch) {
    for (std::int64_t row = 0; row < t.rowTo; ++row) {
        if (!beginRow(row) || row < t.rowFrom) continue;
        std::int64_t u = t.uStart - row * t.sn + t.colFrom * t.cs;
        std::int64_t v = t.vStart + row * t.cs + t.colFrom * t.sn;
        std::uint8_t* d = effects::PixelAt(p.dst, p.dstPitch, B, 0, static_cast<int>(t.y1 + row));
        for (std::int64_t col = t.colFrom; col < t.colTo; ++col) {
            std::uint32_t value;
            if (fetch(u / 360, v / 360, &value)) Io::Store(d + (t.x1 + col) * B, value);
            u += t.cs;
            v += t.sn;
        }
    }
}

// The source rectangle and its pixels.
struct Source {
    std::int64_t left, top, sw, sh;
    const platform::display::Surface* surface;
    const std::uint8_t* pixels;
    int pitch;
};

// Source pixel (su, sv) of the rectangle if it is inside it (and inside the
// object's pixels) and not transparent.
template <typename Io, int B>
bool FetchInside(const Source& s, std::int64_t su, std::int64_t sv, std::uint32_t* value) {
    if (su < 0 || su >= s.sw || sv < 0 || sv >= s.sh) return false;
    const std::int64_t x = s.left + su, y = s.top + sv;
    if (x < 0 || x >= s.surface->width || y < 0 || y >= s.surface->height) return false;
    *value = Io::Load(s.pixels + y * s.pitch + x * B);
    return *value != 0;
}

// |n| mod size: the tiled rotations repeat the source, mirrored across the
// zero lines.
std::int64_t Wrap(std::int64_t n, std::int64_t size) {
    return (n < 0 ? -n : n) % size;
}

// The common frame of the rotations: checks, locks, the walk with `body`.
template <typename Body>
int RunTurn(int x1, int y1, int x2, int y2, int angle, int object, int left, int top, int right,
            int bottom, effects::Depths depths, Body&& body) {
    const std::int64_t sw = std::int64_t{right} - left, sh = std::int64_t{bottom} - top;
    // An empty source leaves nothing to fetch (and nothing to wrap around).
    if (sw <= 0 || sh <= 0 || backSurface == nullptr) return 1;
    const Turn turn = MakeTurn(x1, y1, x2, y2, angle, *backSurface);
    if (turn.colFrom >= turn.colTo || turn.rowFrom >= turn.rowTo) return 1;
    LockedPair pair;
    if (!effects::LockObjectAndBack(object, &pair)) return 0;
    if (effects::CanDraw(pair, depths)) {
        const Source source{left, top, sw, sh, pair.source, pair.src, pair.srcPitch};
        effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
            body.template operator()<Io, B>(turn, pair, source);
        });
    }
    effects::UnlockObjectAndBack(pair);
    return 1;
}

bool EveryRow(std::int64_t) {
    return true;
}

// trunc(n / zoom) in single precision, kept inside 64 bits.
std::int64_t Unzoom(std::int64_t n, float zoom) {
    return effects::TruncSaturated(static_cast<float>(n) / zoom);
}

// The plain and the tiled turn: the source centred in the box by its own
// size; tiled, it repeats over the whole box, mirrored across the zero lines.
int PlainTurn(bool tiled, int x1, int y1, int x2, int y2, int angle, int object, int left, int top,
              int right, int bottom) {
    return RunTurn(x1, y1, x2, y2, angle, object, left, top, right, bottom, effects::Depths::Any,
                   [&]<typename Io, int B>(const Turn& t, const LockedPair& p, const Source& s) {
                       const std::int64_t ox = (t.W - s.sw) >> 1, oy = (t.H - s.sh) >> 1;
                       WalkTurn<Io, B>(t, p, EveryRow,
                                       [&](std::int64_t U, std::int64_t V, std::uint32_t* value) {
                                           const std::int64_t su = U - ox, sv = V - oy;
                                           return tiled ? FetchInside<Io, B>(s, Wrap(su, s.sw),
                                                                             Wrap(sv, s.sh), value)
                                                        : FetchInside<Io, B>(s, su, sv, value);
                                       });
                   });
}

// A zoom of 0 (or NaN) leaves nothing to divide by.
bool UsableZoom(float zoom) {
    return zoom == zoom && zoom != 0.0f;
}

// The zoomed turns. Plain, the source is centred by its zoomed size; tiled,
// by its own size, and repeats.
int ZoomedTurn(bool tiled, int x1, int y1, int x2, int y2, int angle, float zoom, int object,
               int left, int top, int right, int bottom) {
    if (!UsableZoom(zoom)) return 1;
    return RunTurn(x1, y1, x2, y2, angle, object, left, top, right, bottom, effects::Depths::Any,
                   [&]<typename Io, int B>(const Turn& t, const LockedPair& p, const Source& s) {
                       const float scale = tiled ? 1.0f : zoom;
                       const std::int64_t ox =
                           (t.W - effects::TruncSaturated(static_cast<float>(s.sw) * scale)) >> 1;
                       const std::int64_t oy =
                           (t.H - effects::TruncSaturated(static_cast<float>(s.sh) * scale)) >> 1;
                       WalkTurn<Io, B>(t, p, EveryRow,
                                       [&](std::int64_t U, std::int64_t V, std::uint32_t* value) {
                                           const std::int64_t su = Unzoom(U - ox, zoom);
                                           const std::int64_t sv = Unzoom(V - oy, zoom);
                                           return tiled ? FetchInside<Io, B>(s, Wrap(su, s.sw),
                                                                             Wrap(sv, s.sh), value)
                                                        : FetchInside<Io, B>(s, su, sv, value);
                                       });
                   });
}

// The fast zoomed rotation. Along a row u and v move by whole steps, so the
// source column trunc((u / 360 − ox) / zoom) takes only as many values as the
// box is wide: they come from a table made once per call (out-of-range
// columns as −1), with exactly the single-precision division of the plain
// walk. Covers boxes whose fixed-point positions fit 32 bits, tables of up
// to kUnzoomEntries and source rectangles inside their object; false leaves
// the rest to the plain walk.
constexpr std::int64_t kUnzoomEntries = 8192;
std::int32_t gUnzoomU[kUnzoomEntries];
std::int32_t gUnzoomV[kUnzoomEntries];

// The smallest and largest of a + row × b + col × c over the writable box.
void Span(std::int64_t a, std::int64_t b, std::int64_t c, const Turn& t, std::int64_t* low,
          std::int64_t* high) {
    const std::int64_t r0 = t.rowFrom, r1 = t.rowTo - 1, c0 = t.colFrom, c1 = t.colTo - 1;
    const std::int64_t corners[4] = {a + r0 * b + c0 * c, a + r0 * b + c1 * c, a + r1 * b + c0 * c,
                                     a + r1 * b + c1 * c};
    *low = *high = corners[0];
    for (const std::int64_t v : corners) {
        *low = std::min(*low, v);
        *high = std::max(*high, v);
    }
}

// Fills table[i] for whole-pixel positions first + i; false when too many.
bool FillUnzoom(std::int32_t* table, std::int64_t first, std::int64_t last, std::int64_t offset,
                std::int64_t size, float zoom) {
    if (last - first + 1 > kUnzoomEntries) return false;
    for (std::int64_t n = first; n <= last; ++n) {
        const std::int64_t v = Unzoom(n - offset, zoom);
        table[n - first] = v >= 0 && v < size ? static_cast<std::int32_t>(v) : -1;
    }
    return true;
}

template <typename Io, int B>
bool ZoomFromTables(const Turn& t, const LockedPair& p, const Source& s, float zoom) {
    if (s.left < 0 || s.top < 0 || s.left + s.sw > s.surface->width ||
        s.top + s.sh > s.surface->height) {
        return false;
    }
    std::int64_t uLow, uHigh, vLow, vHigh;
    Span(t.uStart, -t.sn, t.cs, t, &uLow, &uHigh);
    Span(t.vStart, t.cs, t.sn, t, &vLow, &vHigh);
    constexpr std::int64_t kLimit = std::int64_t{1} << 30;
    if (uLow < -kLimit || uHigh > kLimit || vLow < -kLimit || vHigh > kLimit) return false;
    const std::int64_t ox = (t.W - effects::TruncSaturated(static_cast<float>(s.sw) * zoom)) >> 1;
    const std::int64_t oy = (t.H - effects::TruncSaturated(static_cast<float>(s.sh) * zoom)) >> 1;
    const std::int64_t uFirst = uLow / 360, vFirst = vLow / 360;
    if (!FillUnzoom(gUnzoomU, uFirst, uHigh / 360, ox, s.sw, zoom) ||
        !FillUnzoom(gUnzoomV, vFirst, vHigh / 360, oy, s.sh, zoom)) {
        return false;
    }
    const auto sn = static_cast<std::int32_t>(t.sn), cs = static_cast<std::int32_t>(t.cs);
    const auto firstU = static_cast<std::int32_t>(uFirst);
    const auto firstV = static_cast<std::int32_t>(vFirst);
    const std::uint8_t* origin = s.pixels + s.top * s.pitch + s.left * B;
    for (std::int64_t row = t.rowFrom; row < t.rowTo; ++row) {
        auto u = static_cast<std::int32_t>(t.uStart - row * t.sn + t.colFrom * t.cs);
        auto v = static_cast<std::int32_t>(t.vStart + row * t.cs + t.colFrom * t.sn);
        std::uint8_t* d = p.dst + (t.y1 + row) * p.dstPitch;
        for (std::int64_t col = t.colFrom; col < t.colTo; ++col, u += cs, v += sn) {
            const std::int32_t su = gUnzoomU[u / 360 - firstU];
            const std::int32_t sv = gUnzoomV[v / 360 - firstV];
            if ((su | sv) < 0) continue;
            const std::uint32_t value = Io::Load(origin + sv * s.pitch + su * B);
            if (value != 0) Io::Store(d + (t.x1 + col) * B, value);
        }
    }
    return true;
}

}  // namespace

int Rotate(int x1, int y1, int x2, int y2, int angle, int object, int left, int top, int right,
           int bottom) {
    return PlainTurn(false, x1, y1, x2, y2, angle, object, left, top, right, bottom);
}

int RotateTiled(int x1, int y1, int x2, int y2, int angle, int object, int left, int top, int right,
                int bottom) {
    return PlainTurn(true, x1, y1, x2, y2, angle, object, left, top, right, bottom);
}

int effects::RotateZoomReference(int x1, int y1, int x2, int y2, int angle, float zoom, int object,
                                 int left, int top, int right, int bottom) {
    return ZoomedTurn(false, x1, y1, x2, y2, angle, zoom, object, left, top, right, bottom);
}

int RotateZoom(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int left, int top,
               int right, int bottom) {
    if (!UsableZoom(zoom)) return 1;
    bool done = false;
    const int result =
        RunTurn(x1, y1, x2, y2, angle, object, left, top, right, bottom, effects::Depths::Any,
                [&]<typename Io, int B>(const Turn& t, const LockedPair& p, const Source& s) {
                    done = ZoomFromTables<Io, B>(t, p, s, zoom);
                });
    // Boxes and sources the tables do not cover take the plain walk.
    if (result == 1 && !done) {
        return effects::RotateZoomReference(x1, y1, x2, y2, angle, zoom, object, left, top, right,
                                            bottom);
    }
    return result;
}

int RotateZoomTiled(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int left,
                    int top, int right, int bottom) {
    return ZoomedTurn(true, x1, y1, x2, y2, angle, zoom, object, left, top, right, bottom);
}

int RotateFloor(int x1, int y1, int x2, int y2, int angle, float zoomX, float zoomXStep,
                float zoomY, float zoomYStep, float red, float green, float blue, int object,
                int left, int top, int right, int bottom) {
    const float factor[3] = {effects::ClampUnit(red), effects::ClampUnit(green),
                             effects::ClampUnit(blue)};
    return RunTurn(
        x1, y1, x2, y2, angle, object, left, top, right, bottom, effects::Depths::Sixteen,
        [&]<typename Io, int B>(const Turn& t, const LockedPair& p, const Source& s) {
            const std::int64_t ox = (t.W - s.sw) >> 1, oy = (t.H - s.sh) >> 1;
            // The zooms of the current row; each grows by its step after
            // every row of the box, written or not.
            float zx = zoomX, zy = zoomY;
            std::int64_t zoomRow = 0;
            const auto beginRow = [&](std::int64_t row) {
                for (; zoomRow < row; ++zoomRow) {
                    zx += zoomXStep;
                    zy += zoomYStep;
                }
                // A row whose zoom is (or has stepped to) 0 has nothing to
                // divide by: it is left out.
                return zx != 0.0f && zy != 0.0f;
            };
            WalkTurn<Io, B>(
                t, p, beginRow, [&](std::int64_t U, std::int64_t V, std::uint32_t* value) {
                    if (!FetchInside<Io, B>(s, Wrap(Unzoom(U - ox, zx), s.sw),
                                            Wrap(Unzoom(V - oy, zy), s.sh), value)) {
                        return false;
                    }
                    const effects::Channels c = effects::Split5(*value);
                    const auto scale = [](std::uint32_t v, float f) {
                        return static_cast<std::uint32_t>(static_cast<float>(v) * f);
                    };
                    *value = effects::Join5(scale(c.r, factor[0]), scale(c.g, factor[1]),
                                            scale(c.b, factor[2]));
                    return true;
                });
        });
}

}  // namespace ymDraw
