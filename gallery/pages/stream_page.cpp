// Sound packs and streaming: the gallery's pack (made at build time by
// ympack, through the library's converter) gives an eight-second song, streamed through one
// four-second ring buffer refilled two seconds at a time, and a short bell
// loaded whole. The bars show how far the stream has read its data, where
// the play cursor is in the ring and which half was refilled last.
#include <algorithm>
#include <cstdint>

#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/input/keys.h"
#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/streaming.h"
#include "lib/text/text.h"

namespace {

constexpr char kPack[] = "gal_sounds.pak";
constexpr int kBarLeft = 8, kBarWidth = 384;

int gSong = -1;
int gBell = -1;
bool gLoaded = false;

struct Polled {
    int key;
    int state;
};
enum Action { kLoop, kOnce, kStop, kBell, kActions };
Polled gKeys[kActions] = {{'L', 0}, {'O', 0}, {'S', 0}, {'B', 0}};

void Enter() {
    if (!gLoaded) {
        gLoaded = true;
        ymSound::SetPack(kPack);
        gSong = ymSound::LoadStream("gal_song.wav", 0);
        gBell = ymSound::LoadPack("gal_bell.wav", 2);
    }
    for (Polled& k : gKeys) k.state = 0;
}

void Bar(int top, std::uint32_t done, std::uint32_t whole, std::uint32_t rgb) {
    ymDraw::FillPixel(kBarLeft, top, kBarLeft + kBarWidth, top + 12, PixelOf(0x34405C));
    if (whole == 0) return;
    const int width = static_cast<int>(static_cast<std::uint64_t>(done) * kBarWidth / whole);
    ymDraw::FillPixel(kBarLeft, top, kBarLeft + std::min(width, kBarWidth), top + 12, PixelOf(rgb));
}

void Frame() {
    ymDraw::PrintText(8, 26, "L loop the song   O once   S stop   B the bell (from the pack)");
    if (!ymSound::IsUsedSlot(gSong) || !ymSound::IsUsedSlot(gBell)) {
        ymDraw::PrintText(8, 60, "No sound device, or the pack could not be read.");
        return;
    }
    for (Polled& k : gKeys) ymSystem::GetKey(k.key, &k.state);
    if (gKeys[kLoop].state == 1) ymSound::PlayLoop(gSong, 0);
    if (gKeys[kOnce].state == 1) ymSound::Play(gSong, 0);
    if (gKeys[kStop].state == 1) ymSound::Stop(gSong, -1);
    if (gKeys[kBell].state == 1) ymSound::Play(gBell, -1);
    ymSound::Streaming();

    const ymSound::StreamState& s = ymSound::SoundObjects[gSong].Stream;
    const std::uint32_t cursor = ymSound::GetPosition(gSong);
    ymDraw::PrintTextF(8, 60, "song: %u bytes of data, looping %d", s.DataSize,
                       ymSound::SoundObjects[gSong].Looping);
    ymDraw::PrintTextF(8, 84, "read from the pack: %u bytes", s.ReadBytes);
    Bar(102, s.ReadBytes, s.DataSize, 0xA9DFC6);
    ymDraw::PrintTextF(8, 126, "the ring: %u bytes, play cursor at %u", s.BufferSize, cursor);
    Bar(144, cursor, s.BufferSize, 0xF8D55A);
    ymDraw::PrintTextF(8, 168, "refilled last: the half from %u", s.LastChunk);
    if (s.BufferSize != 0) {
        const int from =
            static_cast<int>(static_cast<std::uint64_t>(s.LastChunk) * kBarWidth / s.BufferSize);
        const int to = std::min(from + kBarWidth / 2, kBarWidth);
        ymDraw::FillPixel(kBarLeft + from, 158, kBarLeft + to, 162, PixelOf(0xE07A5F));
    }
}

// The song goes on only while its page is shown: nothing else refills it.
void Leave() {
    if (ymSound::IsUsedSlot(gSong)) ymSound::Stop(gSong, -1);
}

}  // namespace

extern const Page kStreamPage = {
    .title = "Sound packs and streaming",
    .calls = "SetPack LoadStream LoadPack / PlayLoop Play Stop, Streaming once a frame",
    .enter = Enter,
    .frame = Frame,
    .leave = Leave,
    .keepsScreen = false,
};
