// The echo drivers: each frame they count the frame time and, once an
// interval has passed, play the next voice quieter than the last.
#include <cstdint>

#include "lib/sound/playback.h"
#include "lib/sound/voice_select.h"
#include "lib/system/app_state.h"

namespace ymSound {
namespace {

constexpr float kSwingLimit = 30.0f;
constexpr int kNextVoiceWithoutEcho = -3;

// The drivers' common part; the swing step runs only for EchoSwing.
void DriveEcho(int slot, int interval, int repeats, int step, bool swing, int speed) {
    SoundObject* object = PlayableObject(slot);
    if (object == nullptr || object->EchoState < 1 || repeats < 1) return;
    object->EchoTimer += ymSystem::FrameTime * 1000.0f;
    if (object->EchoTimer < static_cast<float>(interval)) return;
    object->EchoTimer = 0.0f;
    if (swing) {
        object->EchoPan += static_cast<float>(object->EchoDirection) * ymSystem::FrameTime *
                           100.0f * static_cast<float>(speed);
        if (object->EchoPan < -kSwingLimit) {
            object->EchoPan = -kSwingLimit;
            object->EchoDirection = -object->EchoDirection;
        }
        if (object->EchoPan > kSwingLimit) {
            object->EchoPan = kSwingLimit;
            object->EchoDirection = -object->EchoDirection;
        }
        SetPan(slot, static_cast<int>(object->EchoPan), kNextVoiceWithEcho);
    }
    // The n-th repeat is n steps quieter; the product is clamped to silence,
    // so it is formed without overflow and cut to the volume range first.
    const std::int64_t drop = static_cast<std::int64_t>(object->EchoState) * step;
    const int decibels = static_cast<int>(drop > 100 ? -100 : (drop < 0 ? 0 : -drop));
    SetVolume(slot, decibels, kNextVoiceWithEcho);
    if (object->EchoLooping == 1) {
        PlayLoop(slot, kNextVoiceWithoutEcho);
    } else {
        Play(slot, kNextVoiceWithoutEcho);
    }
    object->EchoState += 1;
    if (object->EchoState > repeats) object->EchoState = 0;
}

}  // namespace

void Echo(int slot, int interval, int repeats, int step) {
    DriveEcho(slot, interval, repeats, step, false, 0);
}

void EchoSwing(int slot, int interval, int repeats, int step, int speed) {
    DriveEcho(slot, interval, repeats, step, true, speed);
}

}  // namespace ymSound
