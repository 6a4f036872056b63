// The game's one sound effect, synthesised.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

struct Sound {
    uint32_t sampleRate = 0;
    std::vector<int16_t> samples;  // mono, 16-bit
};

// "kahun_break.wav": the short pop of a grain of pollen knocked down.
Sound BreakSound();

}  // namespace assets
