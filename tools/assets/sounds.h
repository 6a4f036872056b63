// The synthesised sounds: the game's one sound effect, the gallery's and the
// example game's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Sound {
    uint32_t sampleRate = 0;
    std::vector<int16_t> samples;  // mono, 16-bit
};

struct SoundFile {
    std::string file;
    Sound sound;
};

// "kahun_break.wav": the short pop of a grain of pollen knocked down.
Sound BreakSound();

// The game's sounds: "kahun_break.wav".
std::vector<SoundFile> GameSounds();
// "gal_chime.wav", a struck bell that dies away (echo and pan can be heard
// on it), and "gal_tone.wav", a soft organ tone of whole cycles that loops
// without a click (frequency and volume can be heard on it); for the sound
// pack, in "gallery_sounds/": "gal_song.wav", eight seconds of arpeggios
// that loop (long enough to be streamed), and "gal_bell.wav", a short bell.
std::vector<SoundFile> GallerySounds();
// "ex_catch.wav": the sparkle of the example game's catch.
std::vector<SoundFile> ExampleSounds();

}  // namespace assets
