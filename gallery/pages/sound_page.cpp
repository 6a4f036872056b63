// Sound objects and their voices, played from the keyboard: a bell with
// four voices (played in turn, or with an echo that repeats on the next
// voices, optionally swinging from side to side) and a looping organ tone.
// Each voice's row shows its volume, pan and frequency as the table holds
// them.
#include <cstdint>
#include <initializer_list>

#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/input/keys.h"
#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/text/text.h"
#include "platform/win_types.h"

namespace {

constexpr int kBellVoices = 4;
// The echo: a repeat every 200 ms, three of them, each 12 dB quieter.
constexpr int kEchoInterval = 200, kEchoRepeats = 3, kEchoStep = 12, kSwingSpeed = 3;

int gBell = -1;
int gTone = -1;
bool gLoaded = false;
bool gSwing = false;

struct KeyState {
    int key;
    int state;
};
// Four-state polls of the page's keys, by what they do.
enum Action {
    kBell,
    kEcho,
    kSwing,
    kTone,
    kPause,
    kStop,
    kPanLeft,
    kPanRight,
    kLouder,
    kQuieter,
    kLower,
    kHigher,
    kReset,
    kActions
};
KeyState gKeys[kActions] = {
    {'Z', 0},
    {'X', 0},
    {'W', 0},
    {'T', 0},
    {'P', 0},
    {'C', 0},
    {platform::VK_LEFT, 0},
    {platform::VK_RIGHT, 0},
    {platform::VK_UP, 0},
    {platform::VK_DOWN, 0},
    {'A', 0},
    {'S', 0},
    {'R', 0},
};

void Enter() {
    if (!gLoaded) {
        gLoaded = true;
        gBell = ymSound::LoadObject("gal_chime.wav", kBellVoices);
        gTone = ymSound::LoadObject("gal_tone.wav", 1);
    }
    for (KeyState& k : gKeys) k.state = 0;
}

bool Pressed(Action action) {
    return gKeys[action].state == 1;
}

// Volume, pan and frequency go to every voice of both objects.
void ForBoth(void (*change)(int slot, int amount, int voice), int amount) {
    change(gBell, amount, -1);
    change(gTone, amount, -1);
}

void Play() {
    for (KeyState& k : gKeys) ymSystem::GetKey(k.key, &k.state);
    if (Pressed(kBell)) ymSound::Play(gBell, -1);
    if (Pressed(kEcho)) ymSound::Play(gBell, ymSound::kNextVoiceWithEcho);
    if (Pressed(kSwing)) gSwing = !gSwing;
    if (Pressed(kTone)) ymSound::PlayLoop(gTone, 0);
    if (Pressed(kPause)) ymSound::Pause(gTone, 0);
    if (Pressed(kStop)) {
        ymSound::Stop(gBell, -1);
        ymSound::Stop(gTone, -1);
    }
    if (Pressed(kPanLeft)) ForBoth(ymSound::AddPan, -20);
    if (Pressed(kPanRight)) ForBoth(ymSound::AddPan, 20);
    if (Pressed(kLouder)) ForBoth(ymSound::AddVolume, 6);
    if (Pressed(kQuieter)) ForBoth(ymSound::AddVolume, -6);
    if (Pressed(kLower)) ForBoth(ymSound::AddFrequency, -20);
    if (Pressed(kHigher)) ForBoth(ymSound::AddFrequency, 20);
    if (Pressed(kReset)) {
        for (int slot : {gBell, gTone}) {
            ymSound::ResetVolume(slot, -1);
            ymSound::ResetPan(slot, -1);
            ymSound::ResetFrequency(slot, -1);
        }
    }
    if (gSwing) {
        ymSound::EchoSwing(gBell, kEchoInterval, kEchoRepeats, kEchoStep, kSwingSpeed);
    } else {
        ymSound::Echo(gBell, kEchoInterval, kEchoRepeats, kEchoStep);
    }
}

// One voice: a volume bar (full width at 0 dB), a pan marker on its centre
// line and a frequency bar (full width at 44100 Hz).
void DrawVoice(int top, const ymSound::Voice& voice) {
    constexpr int kLeft = 164, kWidth = 108;
    const int volume = (10000 + voice.Volume) * kWidth / 10000;
    ymDraw::FillPixel(kLeft, top, kLeft + kWidth, top + 6, PixelOf(0x34405C));
    ymDraw::FillPixel(kLeft, top, kLeft + volume, top + 6, PixelOf(0xA9DFC6));
    const int pan = kLeft + kWidth / 2 + voice.Pan * (kWidth / 2) / 10000;
    ymDraw::FillPixel(kLeft, top + 8, kLeft + kWidth, top + 14, PixelOf(0x34405C));
    ymDraw::FillPixel(pan - 2, top + 8, pan + 2, top + 14, PixelOf(0xF7A8B8));
    const int frequency = static_cast<int>(voice.Frequency > 44100 ? 44100 : voice.Frequency);
    const int bar = kLeft + kWidth + 8;
    ymDraw::FillPixel(bar, top, bar + kWidth, top + 14, PixelOf(0x34405C));
    ymDraw::FillPixel(bar, top, bar + frequency * kWidth / 44100, top + 14, PixelOf(0xF8D55A));
    ymDraw::PrintTextF(8, top + 1, "%4d dB %+5d %6u Hz", voice.Volume / 100, voice.Pan / 100,
                       voice.Frequency);
}

void Frame() {
    const bool ready = ymSound::IsUsedSlot(gBell) && ymSound::IsUsedSlot(gTone);
    if (ready) Play();
    ymDraw::PrintText(8, 26, "Z bell  X bell+echo  W swing echo  T tone loop  P pause");
    ymDraw::PrintText(8, 42, "C stop  ←→ pan  ↑↓ volume  A S frequency  R reset");
    if (!ready) {
        ymDraw::PrintText(8, 80, "No sound device: the sound module is off.");
        return;
    }
    const ymSound::SoundObject& bell = ymSound::SoundObjects[gBell];
    ymDraw::PrintTextF(8, 70, "bell, %d voices: next voice %d, echo %s%s", bell.MixCount,
                       bell.Cursor, bell.EchoState > 0 ? "running" : "idle",
                       gSwing ? ", swinging" : "");
    for (int v = 0; v < bell.MixCount; ++v) DrawVoice(90 + v * 22, bell.Voices[v]);
    const ymSound::SoundObject& tone = ymSound::SoundObjects[gTone];
    ymDraw::PrintTextF(8, 190, "tone, looping %d", tone.Looping);
    DrawVoice(210, tone.Voices[0]);
}

// The tone loops for ever: it ends with the page.
void Leave() {
    if (!ymSound::IsUsedSlot(gTone)) return;
    ymSound::Stop(gBell, -1);
    ymSound::Stop(gTone, -1);
}

}  // namespace

extern const Page kSoundPage = {
    .title = "Sound objects (keys below)",
    .calls = "Play PlayLoop Stop Pause AddVolume AddPan AddFrequency Echo EchoSwing",
    .enter = Enter,
    .frame = Frame,
    .leave = Leave,
    .keepsScreen = false,
};
