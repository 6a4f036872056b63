// Volume, pan and frequency in the module's units, clamped and handed to each
// selected voice's buffer, so the table always holds what the platform has.
#include <cstdint>

#include "lib/sound/playback.h"
#include "lib/sound/voice_select.h"

namespace ymSound {
namespace {

namespace audio = platform::audio;

// The arithmetic is done in 64 bits so no argument can overflow it.
std::int64_t Clamp(std::int64_t value, std::int64_t low, std::int64_t high) {
    // Low is tested first, so a value below low returns low even if low exceeded high.
    return value < low ? low : (value > high ? high : value);
}

// Chooses which field of the voice is written and which platform range clamps it.
enum class Quantity { Volume, Pan, Frequency };

// Applies `compute` (old stored value -> new stored value, before the clamp)
// to each selected voice.
template <typename Compute>
void ChangeVoices(int slot, int voice, Quantity quantity, Compute compute) {
    SoundObject* object = PlayableObject(slot);
    if (object == nullptr) return;
    const VoiceRange range = ValueVoices(*object, voice);
    // Each selected voice is handled on its own; an empty range from ValueVoices leaves the object
    // untouched.
    for (int v = range.first; v < range.last; ++v) {
        Voice& target = object->Voices[v];
        switch (quantity) {
            case Quantity::Volume:
                // The 64-bit result is clamped into the platform's volume range before the
                // narrowing cast, so the cast cannot drop bits.
                target.Volume = static_cast<std::int32_t>(Clamp(
                    compute(target.Volume, *object), audio::DSBVOLUME_MIN, audio::DSBVOLUME_MAX));
                // The clamped value is stored even when the voice has no buffer, so the table
                // keeps it either way.
                if (target.Buffer != nullptr) audio::SetVolume(target.Buffer, target.Volume);
                break;
            case Quantity::Pan:
                target.Pan = static_cast<std::int32_t>(
                    Clamp(compute(target.Pan, *object), audio::DSBPAN_LEFT, audio::DSBPAN_RIGHT));
                if (target.Buffer != nullptr) audio::SetPan(target.Buffer, target.Pan);
                break;
            case Quantity::Frequency:
                // Frequency is stored unsigned; the clamp to the platform's frequency range keeps
                // the cast from wrapping.
                target.Frequency = static_cast<std::uint32_t>(
                    Clamp(compute(target.Frequency, *object), audio::DSBFREQUENCY_MIN,
                          audio::DSBFREQUENCY_MAX));
                if (target.Buffer != nullptr) audio::SetFrequency(target.Buffer, target.Frequency);
                break;
        }
    }
}

// Scales by 100 in 64 bits; for example, -10 becomes -1000 before the clamp, and even the most
// negative int cannot overflow.
std::int64_t Hundredths(int units) {
    return static_cast<std::int64_t>(units) * 100;
}

}  // namespace

// The old value is ignored; only the argument sets the new volume.
void SetVolume(int slot, int decibels, int voice) {
    ChangeVoices(slot, voice, Quantity::Volume,
                 [&](std::int64_t, const SoundObject&) { return Hundredths(decibels); });
}

// Adds to the stored, already clamped value; for example, -500 plus 3 steps down gives -800, and
// repeated adds stop at the range's ends.
void AddVolume(int slot, int decibels, int voice) {
    ChangeVoices(slot, voice, Quantity::Volume,
                 [&](std::int64_t old, const SoundObject&) { return old + Hundredths(decibels); });
}

// Zero is the full volume that SettleVoice gives a new voice.
void ResetVolume(int slot, int voice) {
    ChangeVoices(slot, voice, Quantity::Volume, [](std::int64_t, const SoundObject&) { return 0; });
}

void SetPan(int slot, int pan, int voice) {
    ChangeVoices(slot, voice, Quantity::Pan,
                 [&](std::int64_t, const SoundObject&) { return Hundredths(pan); });
}

void AddPan(int slot, int pan, int voice) {
    ChangeVoices(slot, voice, Quantity::Pan,
                 [&](std::int64_t old, const SoundObject&) { return old + Hundredths(pan); });
}

void ResetPan(int slot, int voice) {
    ChangeVoices(slot, voice, Quantity::Pan, [](std::int64_t, const SoundObject&) { return 0; });
}

// The left limit is used as is, without scaling by 100.
void PanLeft(int slot, int voice) {
    ChangeVoices(slot, voice, Quantity::Pan,
                 [](std::int64_t, const SoundObject&) { return std::int64_t{audio::DSBPAN_LEFT}; });
}

void PanRight(int slot, int voice) {
    ChangeVoices(slot, voice, Quantity::Pan, [](std::int64_t, const SoundObject&) {
        return std::int64_t{audio::DSBPAN_RIGHT};
    });
}

// Counts from the object's BaseFrequency rather than the voice's current value; for example, a
// base of 22050 and 10 steps gives 23050 before the clamp.
void SetFrequency(int slot, int steps, int voice) {
    ChangeVoices(slot, voice, Quantity::Frequency, [&](std::int64_t, const SoundObject& object) {
        return static_cast<std::int64_t>(object.BaseFrequency) + Hundredths(steps);
    });
}

void AddFrequency(int slot, int steps, int voice) {
    ChangeVoices(slot, voice, Quantity::Frequency,
                 [&](std::int64_t old, const SoundObject&) { return old + Hundredths(steps); });
}

// Back to BaseFrequency, the buffer frequency that SettleVoice records outside a rebuild.
void ResetFrequency(int slot, int voice) {
    ChangeVoices(slot, voice, Quantity::Frequency, [](std::int64_t, const SoundObject& object) {
        return static_cast<std::int64_t>(object.BaseFrequency);
    });
}

}  // namespace ymSound
