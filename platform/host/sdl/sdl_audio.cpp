// The SDL audio edge: one output device whose callback, on SDL's audio
// thread, pulls 16-bit frames from the shared mixer.
#include <SDL.h>

#include <cstdint>

#include "platform/audio/mixer.h"
#include "platform/host/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

SDL_AudioDeviceID gSdlAudioDevice = 0;
int gChannels = 2;

void Pull(void*, Uint8* stream, int length) {
    const int frames = length / (2 * gChannels);
    audio::RenderOutput(reinterpret_cast<std::int16_t*>(stream), frames);
}

bool Open(std::uint32_t rate, int channels) {
    if (gSdlAudioDevice != 0) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want = {};
    want.freq = static_cast<int>(rate);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;  // about 23 ms at 44.1 kHz
    want.callback = Pull;
    gChannels = channels;
    SDL_AudioSpec have = {};
    // No changes allowed: SDL converts to whatever the hardware takes.
    gSdlAudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (gSdlAudioDevice == 0) return false;
    SDL_PauseAudioDevice(gSdlAudioDevice, 0);
    return true;
}

void Close() {
    // Returns after the callback has finished for good.
    if (gSdlAudioDevice != 0) SDL_CloseAudioDevice(gSdlAudioDevice);
    gSdlAudioDevice = 0;
}

void WaitMs(std::uint32_t ms) {
    SDL_Delay(ms);
}

}  // namespace

const audio::AudioEdge kAudioEdge = {.open = Open, .close = Close, .waitMs = WaitMs};

}  // namespace platform::sdl
