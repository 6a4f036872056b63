// The effects module's state, with its start-up values.
#include "lib/effects/effects_state.h"

namespace ymDraw {

WipeState Wipe = {};
NoiseReader GlowNoise = {};
FireState FireNoise = {};
FireState FireFadeNoise = {};
NoiseReader GrainNoise = {};
NoiseReader GrainRgbNoise = {};
TunnelMapState TunnelMap = {};

}  // namespace ymDraw
