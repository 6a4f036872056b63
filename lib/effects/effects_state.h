// The effects module's state: the clip-window wipe, the NoiseTable read
// positions and run counters of the effects that read noise, and the tunnel
// map. One instance, read and written directly by the module's operations.
// Each entry says its start-up value and what sets or resets it.
#pragma once

#include <cstdint>

namespace ymDraw {

// ---- The clip-window wipe ----

struct WipeState {
    int state;  // -1 closed (empty window), 0 idle, 1 opening, 2 closing
    // The clip window as it was when the wipe started or the window closed.
    std::int32_t savedLeft, savedTop, savedRight, savedBottom;
    int mode;     // 0 opening, else closing
    int type;     // 1 to 9
    float speed;  // pixels per second
    int band;     // width of the band of types 8 and 9, held to the window
    int opened;   // 1 once an opening wipe has finished
    int closed;   // 1 once a closing wipe has finished
};
// Start-up all 0 (idle). StartWipe fills it (and clears both flags);
// StepWipe moves it on and sets a flag at the end; CloseClipWindow closes the
// window; AbandonWipe (the main loop, on a scene change) stops a running one.
extern WipeState Wipe;

// ---- Noise ----

// A position in NoiseTable. Start-up 0. The glow's returns to 0 after entry
// 9999; those of the screen effects go on at rand() % 1000.
struct NoiseReader {
    int position;
};

// Start-up 0; Glow reads one value per drawn pixel.
extern NoiseReader GlowNoise;

// The fire's read position and run counter (pixels since the last copy from
// below). Start-up 0; Fire and FireFade each move their own.
struct FireState {
    NoiseReader noise;
    int run;
};
extern FireState FireNoise;
extern FireState FireFadeNoise;

// Start-up 0; Grain and GrainRGB each read one value per pixel.
extern NoiseReader GrainNoise;
extern NoiseReader GrainRgbNoise;

// ---- The tunnel map ----

inline constexpr int kTunnelMapWidth = 640;
inline constexpr int kTunnelMapHeight = 480;

// The texture place a tunnel shows at one map cell: u around, v deep.
struct TunnelCell {
    std::int16_t u, v;
};

// Start-up empty (0 × 0 cells, texture width 0); BuildTunnel fills
// width × height cells and sets the texture width both coordinates wrap at.
struct TunnelMapState {
    TunnelCell cells[kTunnelMapHeight][kTunnelMapWidth];
    int width;
    int height;
    int textureWidth;
};
extern TunnelMapState TunnelMap;

}  // namespace ymDraw
