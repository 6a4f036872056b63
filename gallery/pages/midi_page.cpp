// MIDI music: the gallery's eight-bar tune played by the sequencer, looped
// by the library when the window procedure hands it the end notice, or
// played once. The bar being played lights up (two seconds a bar).
#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/input/keys.h"
#include "lib/sound/midi.h"
#include "lib/sound/sound_objects.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"

namespace {

constexpr char kTune[] = "gal_tune.mid";
constexpr int kBars = 8;
constexpr float kSecondsPerBar = 2.0f;  // four beats at 120 a minute

struct Polled {
    int key;
    int state;
};
enum Action { kPlayLooping, kPlayOnce, kEndLoop, kClose, kActions };
Polled gKeys[kActions] = {{'P', 0}, {'O', 0}, {'E', 0}, {'C', 0}};

float gPlayed = 0;  // seconds since the tune was started

void Enter() {
    for (Polled& k : gKeys) k.state = 0;
}

void FollowKeys() {
    for (Polled& k : gKeys) ymSystem::GetKey(k.key, &k.state);
    if (gKeys[kPlayLooping].state == 1 || gKeys[kPlayOnce].state == 1) {
        ymSound::PlayMidi(kTune, gKeys[kPlayLooping].state == 1 ? 1 : 0);
        gPlayed = 0;
    }
    if (gKeys[kEndLoop].state == 1) ymSound::EndMidiLoop();
    if (gKeys[kClose].state == 1) ymSound::CloseMidi();
}

void Frame() {
    FollowKeys();
    ymDraw::PrintText(8, 26, "P play looping   O play once   E end after this pass   C close");
    ymDraw::PrintTextF(8, 50, "MidiOpen %d   MidiLoop %d", ymSound::MidiOpen, ymSound::MidiLoop);
    int bar = -1;
    if (ymSound::MidiOpen != 0) {
        gPlayed += ymSystem::FrameTime;
        bar = static_cast<int>(gPlayed / kSecondsPerBar) % kBars;
    }
    for (int b = 0; b < kBars; ++b) {
        const int left = 12 + b * 48;
        ymDraw::FillPixel(left, 90, left + 40, 130, PixelOf(b == bar ? 0xF8D55A : 0x34405C));
    }
    ymDraw::PrintText(8, 146, "the bars of the tune, two seconds each");
}

// The music does not follow the gallery to another page.
void Leave() {
    ymSound::CloseMidi();
}

}  // namespace

extern const Page kMidiPage = {
    .title = "MIDI music (P O E C)",
    .calls = "PlayMidi EndMidiLoop CloseMidi; the end notice runs ReplayMidi",
    .enter = Enter,
    .frame = Frame,
    .leave = Leave,
    .keepsScreen = false,
};
