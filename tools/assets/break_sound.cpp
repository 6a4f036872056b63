// The pop played when a grain of pollen is hit. It is restarted rapidly when
// several grains fall to one click, so it starts at silence and fades in over
// a few samples (no click at the start) and dies away to exact silence.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assets/sounds.h"
#include "tools/assets/style.h"

namespace assets {

Sound BreakSound() {
    constexpr uint32_t kRate = 22050;
    constexpr float kSeconds = 0.2f;
    constexpr int kCount = static_cast<int>(kRate * kSeconds);
    constexpr int kFadeIn = 48;    // about 2 ms
    constexpr int kFadeOut = 220;  // about 10 ms of tail taken to exact zero
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

    Sound sound;
    sound.sampleRate = kRate;
    sound.samples.resize(kCount);
    style::Scatter noise(20240229);
    float phase = 0;
    float body = 0;  // low-passed noise: the soft "puff" under the tone
    for (int i = 0; i < kCount; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A bubble-like pop: a tone that falls quickly from 1100 Hz to 350 Hz.
        const float frequency = 350 + 750 * std::exp(-t * 40);
        phase += kTwoPi * frequency / kRate;
        const float tone = std::sin(phase) * std::exp(-t * 28);
        body += (noise.Next(-1, 1) - body) * 0.25f;
        const float puff = body * std::exp(-t * 70);
        float value = 0.62f * tone + 0.5f * puff;

        const float fadeIn = std::min(1.0f, static_cast<float>(i) / kFadeIn);
        const float fadeOut = std::min(1.0f, static_cast<float>(kCount - 1 - i) / kFadeOut);
        value *= fadeIn * fadeOut;
        sound.samples[i] =
            static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 30000));
    }
    return sound;
}

std::vector<SoundFile> GameSounds() {
    return {{"kahun_break.wav", BreakSound()}};
}

}  // namespace assets
