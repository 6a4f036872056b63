// Row-by-row raster effects built on the clipped copy: waves, tiled and
// waving scrolls, stretched and dropped rows, jitter and the turning drum.
// Each effect keeps its own phase and scroll state between calls.
#include <cmath>
#include <cstdlib>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/system/app_state.h"

namespace ymDraw {

namespace {

constexpr double kPi = 3.14159265358979323846;

// phase is in degrees; in alternate mode sign flips on every row and carries over, so an odd row
// count starts the next call on the other sign.
struct WaveState {
    float phase = 0;
    std::int32_t sign = 1;
};
struct ScrollState {
    float phase = 0;
    float scroll = 0;
};

// Each effect has one state whatever object it draws, so two calls of the same effect in one frame
// advance it twice.
WaveState gWaveX;
float gTileOffsetX = 0, gTileOffsetY = 0;
ScrollState gWaveScroll;
ScrollState gWaveBand;
float gRollPhase = 0;

// Sideways offset of one row: the cosine of (row / divisor + phase) degrees.
int WaveOffset(int row, int divisor, float phase, int amplitude) {
    // Integer division, then truncation toward zero: row 100, divisor 4 and phase 30.7 give 55
    // degrees, and amplitude 20 gives an offset of 11.
    const int angle = (divisor != 0 ? row / divisor : row) + static_cast<int>(phase);
    return static_cast<int>(std::cos(angle * 2.0 * kPi / 360.0) * amplitude);
}

float AdvancePhase(float phase, float speed) {
    phase += ymSystem::FrameTime * speed;
    if (phase >= 360) phase -= 360;
    return phase;
}

// Moves a scroll position backwards by speed and wraps it into [0, span).
float AdvanceScroll(float scroll, float speed, int span) {
    // Span 100, scroll 3 and a step of 5 give -2, which becomes 98.
    scroll -= ymSystem::FrameTime * speed;
    if (scroll < 0) scroll += static_cast<float>(span);
    if (scroll >= static_cast<float>(span)) scroll -= static_cast<float>(span);
    return scroll;
}

}  // namespace

void WaveX(int x, int y, int amplitude, int divisor, float speed, int object, int left, int top,
           int right, int bottom, int alternate) {
    for (int row = top; row < bottom; ++row) {
        int offset = WaveOffset(row, divisor, gWaveX.phase, amplitude);
        if (alternate != 0) {
            offset *= gWaveX.sign;
            gWaveX.sign = -gWaveX.sign;
        }
        Draw(x + offset, y + row - top, object, left, row, right, row + 1);
    }
    // The phase moves once per call, after the loop, so all rows of one frame share it.
    gWaveX.phase = AdvancePhase(gWaveX.phase, speed);
}

void TileScroll(float speedX, float speedY, int object, int left, int top, int right, int bottom) {
    const int w = right - left;
    const int h = bottom - top;
    // A tile without width or height covers nothing (and would divide by 0).
    if (w <= 0 || h <= 0) return;
    // Two extra tiles per axis cover the screen from an offset down to -w: a 640-pixel screen with
    // w 100 gives 8 tiles, 800 pixels.
    for (int n = 0; n < screenHeight / h + 2; ++n) {
        for (int m = 0; m < screenWidth / w + 2; ++m) {
            Draw(w * m + static_cast<int>(gTileOffsetX), h * n + static_cast<int>(gTileOffsetY),
                 object, left, top, right, bottom);
        }
    }
    gTileOffsetX += ymSystem::FrameTime * speedX;
    gTileOffsetY += ymSystem::FrameTime * speedY;
    if (gTileOffsetX < -w) gTileOffsetX += static_cast<float>(w);
    if (gTileOffsetX > 0) gTileOffsetX -= static_cast<float>(w);
    if (gTileOffsetY < -h) gTileOffsetY += static_cast<float>(h);
    if (gTileOffsetY > 0) gTileOffsetY -= static_cast<float>(h);
}

void WaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed, float scrollSpeed,
                int object, int left, int top, int right, int bottom) {
    for (int row = top; row < bottom; ++row) {
        const int offset = WaveOffset(row, divisor, gWaveScroll.phase, amplitude);
        int s = static_cast<int>(gWaveScroll.scroll) + row;
        // Rows past the bottom of the source rectangle wrap back near its top: top 0, bottom 100
        // and scroll 30 turn row 80 into 110 and then 11.
        if (s >= bottom) s = top + s - bottom + 1;
        Draw(x + offset, y + row, object, left, s, right, s + 1);
    }
    gWaveScroll.phase = AdvancePhase(gWaveScroll.phase, waveSpeed);
    gWaveScroll.scroll = AdvanceScroll(gWaveScroll.scroll, scrollSpeed, bottom - top);
}

void WaveBand(int screenTop, int screenBottom, int amplitude, int divisor, float waveSpeed,
              float scrollSpeed, int object, int left, int top, int right, int bottom) {
    const int w = right - left;
    const int hs = bottom - top;
    if (w <= 0 || hs <= 0) return;
    for (int r = 0; r <= screenBottom - screenTop - 1; ++r) {
        // r % hs is at most hs - 1 and the scroll is below hs, so one subtraction brings k back
        // into [0, hs).
        int k = r % hs + static_cast<int>(gWaveBand.scroll);
        if (k > hs - 1) k -= hs;
        const int offset = WaveOffset(r, divisor, gWaveBand.phase, amplitude);
        for (int n = 0; n < screenWidth / w + 2; ++n) {
            // Starting each row at offset minus amplitude keeps its left edge at or left of 0 for
            // a non-negative amplitude.
            Draw(w * n + offset - amplitude, screenTop + r, object, left, top + k, right,
                 top + k + 1);
        }
    }
    gWaveBand.phase = AdvancePhase(gWaveBand.phase, waveSpeed);
    gWaveBand.scroll = AdvanceScroll(gWaveBand.scroll, scrollSpeed, hs);
}

void StretchRows(int x, int y, int step, int object, int left, int top, int right, int bottom) {
    // A step below 1 would never leave the loop.
    if (step < 1) return;
    // Every step-th source row is drawn step times: with step 3, source row 3 fills rows 3 to 5
    // below y.
    for (int k = top; k < bottom; k += step) {
        for (int d = 0; d < step; ++d) Draw(x, y + (k - top) + d, object, left, k, right, k + 1);
    }
}

void Scanlines(int x, int y, int step, int object, int left, int top, int right, int bottom) {
    if (step > 0) {
        // Rows top + step, top + 2·step and on are drawn, the rest left as they were; long long
        // keeps row += step from overflowing.
        for (long long row = static_cast<long long>(top) + step; row < bottom; row += step) {
            const int r = static_cast<int>(row);
            Draw(x, y + r - top, object, left, r, right, r + 1);
        }
    } else if (step < 0) {
        // Negated in long long so INT_MIN does not overflow; each gap is then 1 to |step| rows,
        // chosen at random.
        const long long gap = -static_cast<long long>(step);
        for (long long row = top + std::rand() % gap + 1; row < bottom;
             row += std::rand() % gap + 1) {
            const int r = static_cast<int>(row);
            Draw(x, y + r - top, object, left, r, right, r + 1);
        }
    }
}

void Jitter(int x, int y, int amount, int object, int left, int top, int right, int bottom) {
    if (amount <= 0) {
        Draw(x, y, object, left, top, right, bottom);
        return;
    }
    for (int row = top; row < bottom; ++row) {
        // 2LL keeps 2 × amount from overflowing; amount 3 shifts each row by -3 to 2.
        const long long shift = std::rand() % (2LL * amount) - amount;
        Draw(static_cast<int>(x + shift), y + row - top, object, left, row, right, row + 1);
    }
}

void Roll(int x, int y, int forward, float speed, int object, int left, int top, int right,
          int bottom) {
    const int hs = bottom - top;
    // The drum needs two rows at least (its period is hs - 1 rows).
    if (hs < 2) return;
    int d = 0;
    for (int i = 0; i < hs; ++i) {
        // Each source row maps to a screen row on a cosine of period hs - 1 rows, centred on hs /
        // 2.
        const int target =
            static_cast<int>(hs / 2 + std::cos((gRollPhase + i) * 2.0 * kPi / (hs - 1)) * (hs / 2));
        // Rows from d up to the target are painted with this source row, without a colour key;
        // where the target is below d nothing is painted, and d restarts at target + 1 either way.
        for (; d <= target; ++d) DrawOpaque(x, y + d, object, left, i, right, i + 1);
        d = target + 1;
    }
    if (forward != 0) {
        // The phase wraps once into [0, hs) in either direction.
        gRollPhase += speed * ymSystem::FrameTime;
        if (gRollPhase >= hs) gRollPhase -= static_cast<float>(hs);
    } else {
        gRollPhase -= speed * ymSystem::FrameTime;
        if (gRollPhase < 0) gRollPhase += static_cast<float>(hs);
    }
}

}  // namespace ymDraw
