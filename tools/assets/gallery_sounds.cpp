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

}  // namespace

std::vector<SoundFile> GallerySounds() {
    return {{"gal_chime.wav", Chime(660, 0.9f)}, {"gal_tone.wav", Tone()}};
}

std::vector<SoundFile> ExampleSounds() {
    return {{"ex_catch.wav", Chime(1320, 0.35f)}};
}

}  // namespace assets
