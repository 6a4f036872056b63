// Mixing cost: our mixer (resampling 22.05 kHz 16-bit mono voices to 44.1 kHz
// stereo with volume and pan) beside SDL's SDL_MixAudioFormat adding
// ready-made 44.1 kHz stereo streams, on the same samples, in one run. The
// summary at the end gives ns per voice-frame against ns per stream-frame,
// and the share of one core a full table of 700 voices needs in real time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_service.h"

namespace {

namespace audio = platform::audio;

// One output block of 1024 stereo frames at 44.1 kHz, which is about 23.2 ms of sound. The source
// rate is half of that.
constexpr int kOutputFrames = 1024;
constexpr int kSourceRate = 22050;
constexpr double kOutputRate = 44100.0;

// One second of mono: 22,050 samples. The two sines' amplitudes add up to at most 10,000, so the
// sum never leaves the 16-bit range.
std::vector<std::int16_t> SourceSamples() {
    std::vector<std::int16_t> s(kSourceRate);  // one second of mono
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.031) +
                                         2000.0 * std::sin(static_cast<double>(i) * 0.17));
    }
    return s;
}

// `voices` looping buffers, each with its own volume, pan and start.
struct OurSetup {
    // Stays null when CreateDevice fails. The constructor then makes no buffers and the destructor
    // releases nothing.
    audio::SoundDevice* device = nullptr;
    // Holds only the buffers that were made. A failure stops the loop early, which OurMixer
    // detects by comparing the count with what it asked for.
    std::vector<audio::SoundBuffer*> buffers;

    explicit OurSetup(int voices) {
        if (audio::CreateDevice(&device) != audio::DS_OK) return;
        const std::vector<std::int16_t> samples = SourceSamples();
        // Mono, 16-bit, 22,050 Hz: 44,100 bytes a second and 2 bytes a frame.
        const audio::WaveFormat format = {
            audio::WAVE_FORMAT_PCM, 1, kSourceRate, kSourceRate * 2, 2, 16, 0};
        const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
        for (int v = 0; v < voices; ++v) {
            audio::SoundBuffer* b = nullptr;
            if (audio::CreateSoundBuffer(device, audio::DSBCAPS_STATIC, bytes, format, &b) !=
                audio::DS_OK)
                break;
            void* region = nullptr;
            std::uint32_t regionBytes = 0;
            // The copy uses the size Lock reports; the second region is not asked for.
            audio::Lock(b, 0, bytes, &region, &regionBytes, nullptr, nullptr);
            std::memcpy(region, samples.data(), regionBytes);
            audio::Unlock(b, region, regionBytes, nullptr, 0);
            // Volumes step from -300 to -900 over a cycle of 7 voices. Pans step from -2000 to
            // 2000 in steps of 400 over a cycle of 11.
            audio::SetVolume(b, -300 - (v % 7) * 100);
            audio::SetPan(b, (v % 11 - 5) * 400);
            // Each voice starts at a different sample. Voice 3 starts at sample 2991, which is
            // byte 5982, so the voices do not play in phase.
            audio::SetCurrentPosition(b, static_cast<std::uint32_t>((v * 997) % kSourceRate) * 2);
            // Looping keeps every voice sounding however many blocks are rendered.
            audio::Play(b, audio::DSBPLAY_LOOPING);
            buffers.push_back(b);
        }
    }
    ~OurSetup() {
        if (device != nullptr) audio::ReleaseDevice(device);
    }
};

void OurMixer(benchmark::State& state) {
    // The voice count comes from the Arg: 10, 100 or 700.
    const int voices = static_cast<int>(state.range(0));
    OurSetup setup(voices);
    if (static_cast<int>(setup.buffers.size()) != voices) {
        state.SkipWithError("could not make the voices");
        return;
    }
    std::vector<std::int16_t> out(kOutputFrames * 2);
    for (auto _ : state) {
        // Mixes every playing buffer into one 1024-frame stereo block.
        audio::RenderOutput(out.data(), kOutputFrames);
        benchmark::DoNotOptimize(out.data());
    }
    // IterationInvariantRate multiplies the value by the iteration count and divides by the time;
    // Invert turns that into seconds per voice-frame. With 100 voices, each call covers 102,400
    // voice-frames.
    state.counters["s_per_voice_frame"] = benchmark::Counter(
        static_cast<double>(voices) * kOutputFrames,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Seconds per call divided by the 23.2 ms of audio the call produces. A call taking 2.32 ms
    // gives 0.1, that is 10% of one core.
    state.counters["core_share"] = benchmark::Counter(
        kOutputFrames / kOutputRate,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// SDL adds streams already at the output rate and layout: the same samples,
// duplicated to 44.1 kHz stereo, one stream per voice.
void SdlMix(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const std::vector<std::int16_t> mono = SourceSamples();
    std::vector<std::vector<std::int16_t>> streams(static_cast<std::size_t>(voices));
    for (int v = 0; v < voices; ++v) {
        std::vector<std::int16_t>& s = streams[static_cast<std::size_t>(v)];
        s.resize(kOutputFrames * 2);
        for (int i = 0; i < kOutputFrames; ++i) {
            // Each mono sample is used for two output frames (i / 2), which doubles the rate by
            // repetition. The v × 997 offset matches the voice's start in OurSetup.
            const std::int16_t x = mono[static_cast<std::size_t>((v * 997 + i / 2) % kSourceRate)];
            s[2 * i] = x;
            s[2 * i + 1] = x;
        }
    }
    std::vector<std::int16_t> out(kOutputFrames * 2);
    // 1024 frames × 2 channels × 2 bytes = 4096 bytes.
    const Uint32 bytes = kOutputFrames * 4;
    for (auto _ : state) {
        // SDL_MixAudioFormat adds into its destination, so the block is cleared before each round
        // of streams.
        std::fill(out.begin(), out.end(), 0);
        for (const std::vector<std::int16_t>& s : streams) {
            // A volume of 90 out of SDL_MIX_MAXVOLUME (128) scales the streams.
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()),
                               reinterpret_cast<const Uint8*>(s.data()), AUDIO_S16SYS, bytes, 90);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["s_per_voice_frame"] = benchmark::Counter(
        static_cast<double>(voices) * kOutputFrames,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Only our mixer runs 700 voices, for the real-time share. The 10-voice and 100-voice runs exist
// on both sides for the ratio.
BENCHMARK(OurMixer)->Arg(10)->Arg(100)->Arg(700);
BENCHMARK(SdlMix)->Arg(10)->Arg(100);

// Collects the per-frame figures for the closing comparison.
class Summary : public benchmark::ConsoleReporter {
  public:
    // Stores each run's counters under its name, with seconds per voice-frame converted to
    // nanoseconds, then prints the usual console rows.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto perFrame = run.counters.find("s_per_voice_frame");
            if (perFrame != run.counters.end())
                perFrameNs[run.benchmark_name()] = perFrame->second.value * 1e9;
            const auto share = run.counters.find("core_share");
            if (share != run.counters.end()) coreShare[run.benchmark_name()] = share->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perFrameNs;
    std::map<std::string, double> coreShare;
};

}  // namespace

int main(int argc, char** argv) {
    // The mixer runs without a sound card: the headless output is never pulled.
    setenv("YM_HOST", "headless", 1);
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    std::printf("\n");
    // Compares only the counts that both sides ran.
    for (const int voices : {10, 100}) {
        const std::string ours = "OurMixer/" + std::to_string(voices);
        const std::string sdl = "SdlMix/" + std::to_string(voices);
        // A pair missing from the runs, for example when it was filtered out on the command line,
        // prints no line.
        if (summary.perFrameNs.count(ours) == 0 || summary.perFrameNs.count(sdl) == 0) continue;
        // Ours divided by SDL: 3.0 ns against 2.0 ns prints 1.50x.
        const double ratio = summary.perFrameNs[ours] / summary.perFrameNs[sdl];
        std::printf(
            "%3d voices: ours %.2f ns per voice-frame, SDL %.2f ns per stream-frame: %.2fx (target "
            "<= 1.5x)\n",
            voices, summary.perFrameNs[ours], summary.perFrameNs[sdl], ratio);
    }
    // Prints nothing when the 700-voice run did not take place.
    if (summary.coreShare.count("OurMixer/700") != 0) {
        std::printf("700 voices in real time: %.1f%% of one core (target < 10%%)\n",
                    summary.coreShare["OurMixer/700"] * 100.0);
    }
    benchmark::Shutdown();
    return 0;
}
