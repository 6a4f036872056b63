// The SDL audio edge: one output device whose callback, on SDL's audio
// thread, pulls 16-bit frames from the shared mixer.
//
// Where there is no sound card, the libraries below SDL say so in their own
// words on standard error (ALSA alone prints eight lines). They are kept
// quiet while SDL starts a driver and opens the output, and this edge says
// in one line of its own what happened and what can be done about it.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/host/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

SDL_AudioDeviceID gSdlAudioDevice = 0;
int gChannels = 2;
bool gNoSoundSaid = false;

void Pull(void*, Uint8* stream, int length) {
    const int frames = length / (2 * gChannels);
    audio::RenderOutput(reinterpret_cast<std::int16_t*>(stream), frames);
}

// Standard error goes to /dev/null for as long as this lives. Only the main
// thread is at work while the output opens, so nothing of ours is lost.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

// Starts SDL's audio with the current driver choice and opens the output.
bool OpenWithCurrentDriver(const SDL_AudioSpec& want) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec have = {};
    // No changes allowed: SDL converts to whatever the hardware takes.
    gSdlAudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (gSdlAudioDevice != 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Drivers that play to nobody; SDL uses them only when named.
bool PlaysToNobody(const char* driver) {
    return SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "disk") == 0;
}

// Tries SDL's drivers in its own order until one opens an output: SDL would
// settle on the first that starts (ALSA starts without a card) and fail at
// the open. A driver named in SDL_AUDIODRIVER is the only one tried.
bool OpenAnyDriver(const SDL_AudioSpec& want, std::string* tried) {
    const QuietStandardError quiet;
    if (SDL_getenv("SDL_AUDIODRIVER") != nullptr) {
        *tried = SDL_getenv("SDL_AUDIODRIVER");
        return OpenWithCurrentDriver(want);
    }
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* driver = SDL_GetAudioDriver(i);
        if (PlaysToNobody(driver)) continue;
        *tried += (tried->empty() ? "" : ", ") + std::string(driver);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
        if (OpenWithCurrentDriver(want)) return true;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    return false;
}

bool Open(std::uint32_t rate, int channels) {
    if (gSdlAudioDevice != 0) return true;
    SDL_AudioSpec want = {};
    want.freq = static_cast<int>(rate);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;  // about 23 ms at 44.1 kHz
    want.callback = Pull;
    gChannels = channels;
    std::string tried;
    if (!OpenAnyDriver(want, &tried)) {
        // Said once: the sound module asks again after every rebuild.
        if (!gNoSoundSaid) {
            gNoSoundSaid = true;
            std::fprintf(stderr,
                         "quorvel: no sound output could be opened (drivers tried: %s; the last "
                         "said: %s); the game runs without sound. Choose another audio driver "
                         "with SDL_AUDIODRIVER (e.g. SDL_AUDIODRIVER=pulseaudio), or set "
                         "YM_AUDIO_DEVICE=none to run without one\n",
                         tried.empty() ? "none" : tried.c_str(), SDL_GetError());
        }
        return false;
    }
    SDL_PauseAudioDevice(gSdlAudioDevice, 0);
    return true;
}

void Close() {
    // Returns after the callback has finished for good.
    if (gSdlAudioDevice != 0) {
        SDL_CloseAudioDevice(gSdlAudioDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    gSdlAudioDevice = 0;
}

void WaitMs(std::uint32_t ms) {
    SDL_Delay(ms);
}

}  // namespace

const audio::AudioEdge kAudioEdge = {.open = Open, .close = Close, .waitMs = WaitMs};

}  // namespace platform::sdl
