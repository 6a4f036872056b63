// The gallery's and the example game's sounds, synthesised.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assets/sounds.h"

namespace assets {

namespace {

constexpr uint32_t kRate = 22050;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

int16_t ToSample(float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 28000));
}

// A struck bell: a few inharmonic partials, each dying away at its own pace,
// faded in over 2 ms and out to exact silence at the end.
Sound Chime(float fundamental, float seconds) {
    const int count = static_cast<int>(kRate * seconds);
    const float partials[][3] = {{1.0f, 0.55f, 5}, {2.76f, 0.25f, 9}, {5.4f, 0.12f, 14}};
    Sound sound;
    sound.sampleRate = kRate;
    sound.samples.resize(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float value = 0;
        for (const auto& p : partials) {
            value += p[1] * std::sin(kTwoPi * fundamental * p[0] * t) * std::exp(-t * p[2]);
        }
        const float fadeIn = std::min(1.0f, i / 44.0f);
        const float fadeOut = std::min(1.0f, (count - 1 - i) / 220.0f);
        sound.samples[i] = ToSample(value * fadeIn * fadeOut);
    }
    return sound;
}

// A soft organ tone: a whole number of cycles of a 220 Hz wave with two
// overtones, so that a looping voice repeats it without a click.
Sound Tone() {
    constexpr float kFrequency = 220.5f;  // 100 cycles in exactly 10000 samples
    constexpr int kCount = 10000;
    Sound sound;
    sound.sampleRate = kRate;
    sound.samples.resize(kCount);
    for (int i = 0; i < kCount; ++i) {
        const float phase = kTwoPi * kFrequency * static_cast<float>(i) / kRate;
        const float value =
            0.5f * std::sin(phase) + 0.2f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase);
        sound.samples[i] = ToSample(value);
    }
    return sound;
}

// Eight seconds of plucked arpeggios over four chords, a whole number of
// beats, so that a looping stream goes round without a seam: each note
// dies away to silence before the next bar's first.
Sound Song() {
    constexpr int kBars = 4;
    constexpr int kNotesPerBar = 8;
    constexpr int kNoteSamples = static_cast<int>(kRate * 2) / kNotesPerBar;  // a bar is 2 s
    constexpr float kChords[kBars][4] = {{261.6f, 329.6f, 392.0f, 523.3f},
                                         {220.0f, 261.6f, 329.6f, 440.0f},
                                         {174.6f, 220.0f, 261.6f, 349.2f},
                                         {196.0f, 246.9f, 293.7f, 392.0f}};
    constexpr int kOrder[kNotesPerBar] = {0, 1, 2, 3, 2, 1, 2, 1};
    Sound sound;
    sound.sampleRate = kRate;
    sound.samples.resize(static_cast<std::size_t>(kBars * kNotesPerBar * kNoteSamples));
    for (int bar = 0; bar < kBars; ++bar) {
        for (int n = 0; n < kNotesPerBar; ++n) {
            const float frequency = kChords[bar][kOrder[n]];
            const int start = (bar * kNotesPerBar + n) * kNoteSamples;
            for (int i = 0; i < kNoteSamples; ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float fadeIn = std::min(1.0f, i / 44.0f);
                const float fadeOut = std::min(1.0f, (kNoteSamples - 1 - i) / 220.0f);
                const float value = (0.45f * std::sin(kTwoPi * frequency * t) +
                                     0.15f * std::sin(kTwoPi * 2 * frequency * t)) *
                                    std::exp(-t * 6) * fadeIn * fadeOut;
                sound.samples[static_cast<std::size_t>(start + i)] = ToSample(value);
            }
        }
    }
    return sound;
}

}  // namespace

std::vector<SoundFile> GallerySounds() {
    return {{"gal_chime.wav", Chime(660, 0.9f)},
            {"gal_tone.wav", Tone()},
            {"gallery_sounds/gal_song.wav", Song()},
            {"gallery_sounds/gal_bell.wav", Chime(880, 0.6f)}};
}

std::vector<SoundFile> ExampleSounds() {
    return {{"ex_catch.wav", Chime(1320, 0.35f)}};
}

}  // namespace assets
