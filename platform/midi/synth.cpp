// FluidSynth, driven under one mutex shared by the main thread's commands and
// the output thread's rendering. Every FluidSynth call of the program is here.
#include "platform/midi/synth.h"

#include <fluidsynth.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/audio/buffer_pool.h"
#include "platform/audio/mixer.h"
#include "platform/midi/mci_command.h"
#include "platform/midi/soundfont.h"
#include "platform/notices.h"

namespace platform::midi {
namespace {

// FluidSynth renders in blocks of this many frames; the end of a pass is
// looked for after each.
constexpr int kBlock = 64;
constexpr int kChannels = 16;
// FluidSynth's float output is +-1.0 at full scale; the mix is in 16-bit units.
constexpr float kToMix = 32767.0f;
// After the last voice has gone the reverb still rings this long; then an
// idle synthesiser costs nothing.
constexpr std::uint64_t kIdleSeconds = 2;

struct Synth {
    std::mutex mutex;  // held by every call below and by Render
    bool prepared = false;
    const char* failure = nullptr;
    char failureText[320] = {};
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::uint32_t rate = 0;

    std::vector<std::uint8_t> piece;  // the checked file every pass plays
    std::uint32_t endTick = 0;
    std::uint64_t endFrames = 0;       // the piece's length in synthesiser frames
    std::uint64_t passFrames = 0;      // frames the current pass has played
    fluid_player_t* player = nullptr;  // the current pass; null once it has ended
    bool playing = false;
    HWND notify = nullptr;
    LPARAM device = 0;

    std::uint64_t quietFrames = 0;  // synthesiser frames since the last voice went

    // One block at the synthesiser's rate and the reading position in it.
    float left[kBlock] = {};
    float right[kBlock] = {};
    int blockUsed = kBlock;
    // Rate conversion when the mixer's rate is not the synthesiser's.
    float previous[2] = {};
    float current[2] = {};
    double phase = 0.0;
};

Synth gSynth;

void IgnoreLog(int, const char*, void*) {}

// FluidSynth reports through its own logger; music failures are told once,
// by the sequencer, in the program's words.
void SilenceLog() {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, IgnoreLog, nullptr);
}

const char* FontFailure(const char* path) {
    std::snprintf(gSynth.failureText, sizeof gSynth.failureText,
                  "the sound font %s can't be loaded", path);
    return gSynth.failureText;
}

void DropPlayer(Synth& s) {
    if (s.player != nullptr) delete_fluid_player(s.player);
    s.player = nullptr;
    s.playing = false;
    s.notify = nullptr;
}

// Lets every note ring out: pedals up, then note-off for all.
void ReleaseNotes(Synth& s) {
    for (int channel = 0; channel < kChannels; ++channel) fluid_synth_cc(s.synth, channel, 64, 0);
    fluid_synth_all_notes_off(s.synth, -1);
}

void NewPass(Synth& s) {
    DropPlayer(s);
    ReleaseNotes(s);
    s.passFrames = 0;
    if (s.piece.empty()) return;
    s.player = new_fluid_player(s.synth);
    if (s.player != nullptr &&
        fluid_player_add_mem(s.player, s.piece.data(), s.piece.size()) != FLUID_OK) {
        DropPlayer(s);
    }
}

// The pass has reached the piece's end of track: its notes ring out, the
// player goes, and whoever asked hears of it.
void EndPass(Synth& s) {
    const HWND window = s.notify;
    const LPARAM device = s.device;
    DropPlayer(s);
    ReleaseNotes(s);
    if (window != nullptr) PostNotice(window, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, device);
}

// Renders the next block at the synthesiser's rate. A pass ends with the
// block before the one its end of track falls in (or when the player's own
// clock says so): a new pass, which starts on a block boundary, then begins
// less than a block before that end rather than up to a block after it, and
// the window procedure's round trip is all the gap there is.
void RenderBlock(Synth& s) {
    fluid_synth_write_float(s.synth, kBlock, s.left, 0, 1, s.right, 0, 1);
    s.blockUsed = 0;
    if (!s.playing) return;
    s.passFrames += kBlock;
    if (s.passFrames + kBlock > s.endFrames ||
        fluid_player_get_current_tick(s.player) >= static_cast<int>(s.endTick))
        EndPass(s);
}

bool Idle(Synth& s, int frames, std::uint32_t rate) {
    if (s.player != nullptr || fluid_synth_get_active_voice_count(s.synth) > 0) {
        s.quietFrames = 0;
        return false;
    }
    if (s.quietFrames >= kIdleSeconds * s.rate) return true;
    s.quietFrames += static_cast<std::uint64_t>(frames) * s.rate / rate;
    return false;
}

void Add(float* mix, int channels, float l, float r) {
    if (channels == 2) {
        mix[0] += l * kToMix;
        mix[1] += r * kToMix;
    } else {
        mix[0] += (l + r) * 0.5f * kToMix;
    }
}

// The mix source: on the output's thread, with the pool mutex held.
void Render(float* mix, int frames, std::uint32_t rate, int channels, void*) {
    Synth& s = gSynth;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.synth == nullptr || rate == 0 || Idle(s, frames, rate)) return;
    if (rate == s.rate) {
        for (int i = 0; i < frames; ++i) {
            if (s.blockUsed == kBlock) RenderBlock(s);
            Add(mix + i * channels, channels, s.left[s.blockUsed], s.right[s.blockUsed]);
            ++s.blockUsed;
        }
        return;
    }
    // Another output rate (the format was changed after the synthesiser was
    // made): read its frames by linear interpolation.
    const double step = static_cast<double>(s.rate) / rate;
    for (int i = 0; i < frames; ++i) {
        s.phase += step;
        while (s.phase >= 1.0) {
            if (s.blockUsed == kBlock) RenderBlock(s);
            s.previous[0] = s.current[0];
            s.previous[1] = s.current[1];
            s.current[0] = s.left[s.blockUsed];
            s.current[1] = s.right[s.blockUsed];
            ++s.blockUsed;
            s.phase -= 1.0;
        }
        const float f = static_cast<float>(s.phase);
        Add(mix + i * channels, channels, s.previous[0] + (s.current[0] - s.previous[0]) * f,
            s.previous[1] + (s.current[1] - s.previous[1]) * f);
    }
}

const char* MakeSynth() {
    Synth& s = gSynth;
    const char* font = FindSoundFont();
    if (font == nullptr) {
        return "no General MIDI sound font is installed (the package timgm6mb-soundfont, or set "
               "YM_SOUNDFONT)";
    }
    {
        std::lock_guard<std::mutex> lock(audio::PoolMutex());
        s.rate = audio::Output().rate;
    }
    SilenceLog();
    s.settings = new_fluid_settings();
    if (s.settings == nullptr) return "the synthesiser can't be made";
    fluid_settings_setnum(s.settings, "synth.sample-rate", static_cast<double>(s.rate));
    // Time comes from the samples rendered, on the thread that renders them.
    fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    // Every call is made under our own mutex.
    fluid_settings_setint(s.settings, "synth.threadsafe-api", 0);
    // A new pass must not reset the synthesiser: the last notes ring out.
    fluid_settings_setint(s.settings, "player.reset-synth", 0);
    s.synth = new_fluid_synth(s.settings);
    if (s.synth == nullptr) return "the synthesiser can't be made";
    // Checked first: a loader given something else may complain on stderr.
    if (!fluid_is_soundfont(font) || fluid_synth_sfload(s.synth, font, 1) == FLUID_FAILED)
        return FontFailure(font);
    if (audio::AddMixSource(Render, nullptr) < 0) return "the mixer has no room for music";
    return nullptr;
}

}  // namespace

const char* PrepareSynth() {
    Synth& s = gSynth;
    if (s.prepared) return s.failure;
    s.prepared = true;
    s.failure = MakeSynth();
    if (s.failure != nullptr) {
        if (s.synth != nullptr) delete_fluid_synth(s.synth);
        if (s.settings != nullptr) delete_fluid_settings(s.settings);
        s.synth = nullptr;
        s.settings = nullptr;
    }
    return s.failure;
}

void LoadPiece(const Song& song) {
    Synth& s = gSynth;
    std::lock_guard<std::mutex> lock(s.mutex);
    DropPlayer(s);
    fluid_synth_system_reset(s.synth);
    s.piece = song.smf;
    s.endTick = song.endTick;
    s.endFrames = (song.lengthMicros * s.rate + 999999) / 1000000;
    NewPass(s);
}

void RewindPiece() {
    Synth& s = gSynth;
    std::lock_guard<std::mutex> lock(s.mutex);
    NewPass(s);
}

void PlayPiece(HWND notify, LPARAM device) {
    Synth& s = gSynth;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.player == nullptr) NewPass(s);
    if (s.player == nullptr) return;
    fluid_player_play(s.player);
    s.playing = true;
    s.notify = notify;
    s.device = device;
    s.quietFrames = 0;
}

void StopPiece() {
    Synth& s = gSynth;
    std::lock_guard<std::mutex> lock(s.mutex);
    DropPlayer(s);
    ReleaseNotes(s);
}

void UnloadPiece() {
    Synth& s = gSynth;
    std::lock_guard<std::mutex> lock(s.mutex);
    DropPlayer(s);
    s.piece.clear();
    fluid_synth_system_reset(s.synth);
}

bool PieceIsPlaying() {
    std::lock_guard<std::mutex> lock(gSynth.mutex);
    return gSynth.playing;
}

void UseEffects(bool on) {
    std::lock_guard<std::mutex> lock(gSynth.mutex);
    if (gSynth.synth == nullptr) return;
    fluid_synth_reverb_on(gSynth.synth, -1, on ? 1 : 0);
    fluid_synth_chorus_on(gSynth.synth, -1, on ? 1 : 0);
}

}  // namespace platform::midi
