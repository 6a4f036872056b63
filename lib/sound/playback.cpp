// Play, stop and pause: which voice plays, the echo start and the pause toggle.
#include "lib/sound/playback.h"

#include <cstdlib>

#include "lib/sound/streaming.h"
#include "lib/sound/voice_select.h"

namespace ymSound {
namespace {

namespace audio = platform::audio;

void PlayVoice(int slot, SoundObject& object, int v, bool loop) {
    audio::SoundBuffer* buffer = object.Voices[v].Buffer;
    if (buffer == nullptr) return;
    audio::Stop(buffer);
    audio::SetCurrentPosition(buffer, 0);
    if (object.Stream.DataSize != 0) {
        // A stream starts from the beginning of its data and its buffer
        // always wraps: its own end handling stops it. One whose pack can't
        // be read again stays silent rather than loop what its ring held.
        if (ResetStream(slot) == 1) audio::Play(buffer, audio::DSBPLAY_LOOPING);
        return;
    }
    audio::Play(buffer, loop ? audio::DSBPLAY_LOOPING : 0);
}

// Every voice back to its own rate, centre and full volume, then the echo
// counters from the start.
void StartEcho(SoundObject& object, bool loop) {
    for (int v = 0; v < object.MixCount; ++v) {
        Voice& voice = object.Voices[v];
        voice.Frequency = object.BaseFrequency;
        voice.Pan = 0;
        voice.Volume = 0;
        if (voice.Buffer == nullptr) continue;
        audio::SetFrequency(voice.Buffer, voice.Frequency);
        audio::SetPan(voice.Buffer, voice.Pan);
        audio::SetVolume(voice.Buffer, voice.Volume);
    }
    object.EchoState = 1;
    object.EchoTimer = 0.0f;
    object.EchoLooping = loop ? 1 : 0;
    object.EchoPan = static_cast<float>(object.Voices[CursorVoice(object)].Pan);
    object.EchoDirection = std::rand() % 2 == 0 ? -1 : 1;
}

int PlayCommon(int slot, int voice, bool loop) {
    SoundObject* object = PlayableObject(slot);
    if (object == nullptr) return slot;
    if (voice >= 0) {
        if (voice < object->MixCount) PlayVoice(slot, *object, voice, loop);
    } else {
        if (voice == kNextVoiceWithEcho && object->EchoState >= 0) StartEcho(*object, loop);
        const int next = CursorVoice(*object);
        PlayVoice(slot, *object, next, loop);
        object->Cursor = next + 1 >= object->MixCount ? 0 : next + 1;
    }
    object->Looping = loop ? 1 : 0;
    return slot;
}

}  // namespace

int Play(int slot, int voice) {
    return PlayCommon(slot, voice, false);
}

int PlayLoop(int slot, int voice) {
    return PlayCommon(slot, voice, true);
}

void Stop(int slot, int voice) {
    SoundObject* object = PlayableObject(slot);
    if (object == nullptr) return;
    if (voice < 0 && object->EchoState >= 0) object->EchoState = 0;
    const VoiceRange range = ControlVoices(*object, voice);
    for (int v = range.first; v < range.last; ++v) {
        audio::SoundBuffer* buffer = object->Voices[v].Buffer;
        if (buffer == nullptr) continue;
        audio::Stop(buffer);
        audio::SetCurrentPosition(buffer, 0);
    }
}

void Pause(int slot, int voice) {
    SoundObject* object = PlayableObject(slot);
    if (object == nullptr) return;
    const VoiceRange range = ControlVoices(*object, voice);
    for (int v = range.first; v < range.last; ++v) {
        Voice& target = object->Voices[v];
        if (target.Buffer == nullptr) continue;
        std::uint32_t status = 0;
        audio::GetStatus(target.Buffer, &status);
        if ((status & audio::DSBSTATUS_PLAYING) != 0) {
            audio::GetCurrentPosition(target.Buffer, &target.PausedAt, nullptr);
            audio::Stop(target.Buffer);
        } else {
            audio::SetCurrentPosition(target.Buffer, target.PausedAt);
            audio::Play(target.Buffer, object->Looping == 1 ? audio::DSBPLAY_LOOPING : 0);
        }
    }
}

}  // namespace ymSound
