// Tunnel mapping: BuildTunnel works out, for every cell of a map, which
// texture pixel a tunnel seen from its mouth shows there (u around, v deep);
// DrawTunnel draws the map from a texture with a scroll in both directions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/effects/channels.h"
#include "lib/effects/effect_blit.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/effects_state.h"

namespace ymDraw {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxTextureSide = 32767;  // u and v are kept in 16 bits

// A map coordinate from a double. A value that is not finite (a division by
// a distance of 0, at the centre or along an axis) or does not fit 32 bits
// has no texture place: it is taken as 0.
std::int64_t MapValue(double value) {
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) return 0;
    return static_cast<std::int64_t>(value);
}

// n mod size into 0 … size − 1, negative n included. The same value as adding
// size while n < 0 and then taking the remainder, without the loop.
std::int64_t WrapInto(std::int64_t n, std::int64_t size) {
    const std::int64_t m = n % size;
    return m < 0 ? m + size : m;
}

double Distance(int kind, double adx, double ady, double centerX) {
    switch (kind) {
        case 1:
            return std::max(adx, ady);
        case 2:
            return (adx + ady) / 2;
        case 3:
            return std::min(adx, ady);
        case 4:
            return adx;
        case 5:
            return ady;
        case 6:
            return centerX;
        default:  // 0, and kinds this map does not know
            return std::sqrt(adx * adx + ady * ady);
    }
}

double Depth(int kind, double base, double adx, double ady) {
    switch (kind) {
        case 1:
            return base / ((ady + 1) / 10);
        case 2:
            return base / ((adx + 1) / 10);
        case 3:
            return base / std::max(adx, ady);
        case 4:
            return base / ((adx + ady) / 2);
        case 5:
            return base / std::min(adx, ady);
        default:  // 0, and kinds this map does not know
            return base / 32;
    }
}

}  // namespace

int BuildTunnel(int a, int b, int mapWidth, int mapHeight, int centerX, int centerY, int view,
                int centerMode, int distanceKind, int depthKind) {
    // A texture side of 0 has no place to wrap into; one above 32767 does not
    // fit the map's 16-bit cells.
    if (a < 1 || b < 1 || a > kMaxTextureSide || b > kMaxTextureSide) return 0;
    const int w = std::clamp(mapWidth, 0, kTunnelMapWidth);
    const int h = std::clamp(mapHeight, 0, kTunnelMapHeight);
    std::int64_t cx = centerX == -1 ? w / 2 : centerX;
    std::int64_t cy = centerY == -1 ? h / 2 : centerY;
    if (view == -1) view = 8;
    const double t = std::tan(kPi / std::max(view, 2) / 2);
    const double base = b / (2 * t);
    if (centerMode == 1) cy = h;
    if (centerMode == 3) cx = w;
    if (centerMode == 4) cx = 0;
    for (int i = 0; i < h; ++i) {
        if (centerMode == 1) --cy;
        if (centerMode == 2) cx = w;
        if (centerMode == 3 && cx > 0) --cx;
        if (centerMode == 4 && cx < w) ++cx;
        for (int j = 0; j < w; ++j) {
            if (centerMode == 2) --cx;
            const double dx = static_cast<double>(j - cx), dy = static_cast<double>(i - cy);
            const double adx = std::fabs(dx), ady = std::fabs(dy);
            const double e = Distance(distanceKind, adx, ady, static_cast<double>(cx));
            const double depth = std::fabs(Depth(depthKind, base, adx, ady));
            const double centre = std::sqrt(static_cast<double>(cx * cx + cy * cy));
            const std::int64_t v = MapValue(depth * (centre - e) / e);
            const std::int64_t u = MapValue(a / (2 * kPi) * std::atan2(dy, dx));
            TunnelMap.cells[i][j] = TunnelCell{static_cast<std::int16_t>(WrapInto(u, a)),
                                               static_cast<std::int16_t>(WrapInto(v, b))};
        }
    }
    TunnelMap.width = w;
    TunnelMap.height = h;
    TunnelMap.textureWidth = a;
    return h;
}

int DrawTunnel(int x, int y, int scrollU, int scrollV, int object) {
    effects::LockedPair pair;
    if (!effects::LockObjectAndBack(object, &pair)) return 0;
    const int a = TunnelMap.textureWidth;
    // Both texture coordinates wrap at a, so the texture must be a × a.
    if (a >= 1 && effects::CanDraw(pair, effects::Depths::Any) && pair.source->width >= a &&
        pair.source->height >= a) {
        // The map is cut to the back surface; the clip window is not used.
        const std::int64_t X = x, Y = y;
        const std::int64_t rowFrom = std::max<std::int64_t>(0, -Y);
        const std::int64_t colFrom = std::max<std::int64_t>(0, -X);
        const std::int64_t rowTo =
            std::min<std::int64_t>(TunnelMap.height, pair.target->height - Y);
        const std::int64_t colTo = std::min<std::int64_t>(TunnelMap.width, pair.target->width - X);
        effects::WithPixelSize(pair.target->format.bytesPerPixel, [&]<typename Io, int B>() {
            for (std::int64_t i = rowFrom; i < rowTo; ++i) {
                std::uint8_t* row = pair.dst + (Y + i) * pair.dstPitch;
                for (std::int64_t j = colFrom; j < colTo; ++j) {
                    const TunnelCell c = TunnelMap.cells[i][j];
                    const auto tu = static_cast<int>(WrapInto(std::int64_t{scrollU} + c.u, a));
                    const auto tv = static_cast<int>(WrapInto(std::int64_t{scrollV} + c.v, a));
                    Io::Store(row + (X + j) * B,
                              Io::Load(effects::PixelAt(pair.src, pair.srcPitch, B, tu, tv)));
                }
            }
        });
    }
    effects::UnlockObjectAndBack(pair);
    return 1;
}

}  // namespace ymDraw
