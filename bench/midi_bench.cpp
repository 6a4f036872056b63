// Music cost: the share of one core that rendering a dense General MIDI piece
// takes at the mixer's rate (through the real mixer, with reverb and chorus
// and without), and the time from the commands PlayMidi sends to the first
// audible sample. The piece is generated here: 16 bars at 120 bpm of pads,
// piano chords, bass, arpeggios, a lead, brass, vibraphone and drums on nine
// channels, about 80 voices sounding on average and 100 at the most.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_service.h"
#include "platform/midi/sequencer.h"
#include "platform/midi/synth.h"

namespace {

namespace audio = platform::audio;
namespace midi = platform::midi;

constexpr int kOutputFrames = 1024;
constexpr double kOutputRate = 44100.0;
constexpr int kDivision = 96;

double Seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Timed {
    int tick;
    std::vector<std::uint8_t> bytes;
};

void Note(std::vector<Timed>& events, int tick, int channel, int key, int velocity, int ticks) {
    events.push_back({tick,
                      {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                       static_cast<std::uint8_t>(velocity)}});
    events.push_back(
        {tick + ticks,
         {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0}});
}

std::vector<Timed> DenseEvents() {
    std::vector<Timed> ev;
    const int programs[8] = {0, 33, 48, 61, 24, 16, 73, 11};
    for (int c = 0; c < 8; ++c)
        ev.push_back(
            {0, {static_cast<std::uint8_t>(0xC0 | c), static_cast<std::uint8_t>(programs[c])}});
    const int chords[4][4] = {
        {48, 52, 55, 60}, {45, 48, 52, 57}, {41, 45, 48, 53}, {43, 47, 50, 55}};
    const int q = kDivision;
    for (int bar = 0; bar < 16; ++bar) {
        const int t0 = bar * 4 * q;
        const int* ch = chords[bar % 4];
        for (int k = 0; k < 4; ++k) {
            Note(ev, t0, 2, ch[k], 70, 4 * q);       // strings pad
            Note(ev, t0, 5, ch[k] + 12, 60, 4 * q);  // organ pad
        }
        for (int beat = 0; beat < 4; ++beat) {
            const int tb = t0 + beat * q;
            for (int k = 0; k < 4; ++k) Note(ev, tb, 0, ch[k] + 12, 80, q / 2);  // piano chords
            Note(ev, tb, 1, ch[0] - 12, 100, q / 2);                             // bass
            Note(ev, tb + q / 2, 1, ch[0] - 12, 90, q / 2);
            for (int s = 0; s < 4; ++s) {
                const int ts = tb + s * q / 4;
                Note(ev, ts, 4, ch[s] + 12, 70, q / 4);               // guitar arpeggio
                Note(ev, ts, 6, ch[(s + beat) % 4] + 24, 80, q / 4);  // flute lead
                Note(ev, ts, 9, 42, 80, q / 8);                       // hi-hat
            }
            Note(ev, tb, 9, beat % 2 == 0 ? 36 : 38, 110, q / 4);  // kick and snare
            Note(ev, tb, 3, ch[1] + 12, 90, q / 4);                // brass stabs
            Note(ev, tb, 3, ch[2] + 12, 90, q / 4);
            Note(ev, tb, 7, ch[beat] + 24, 70, q / 2);  // vibraphone
        }
    }
    // Note-offs before note-ons at the same tick, so repeated keys restart.
    std::stable_sort(ev.begin(), ev.end(), [](const Timed& a, const Timed& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return (a.bytes[0] & 0xF0) == 0x80 && (b.bytes[0] & 0xF0) != 0x80;
    });
    return ev;
}

std::vector<std::uint8_t> SmfFile(const std::vector<Timed>& events) {
    std::vector<std::uint8_t> track;
    int last = 0;
    auto number = [&track](std::uint32_t v) {
        std::uint8_t bytes[4];
        int n = 0;
        bytes[n++] = static_cast<std::uint8_t>(v & 0x7F);
        while ((v >>= 7) != 0) bytes[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
        while (n > 0) track.push_back(bytes[--n]);
    };
    for (const Timed& e : events) {
        number(static_cast<std::uint32_t>(e.tick - last));
        last = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0,         0,   0,   6,   0,
                                      0,   0,   1,   0,   kDivision, 'M', 'T', 'r', 'k'};
    for (int i = 3; i >= 0; --i) file.push_back(static_cast<std::uint8_t>(track.size() >> (8 * i)));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::string WriteTemp(const char* name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = "/tmp/ym_midi_bench_" + std::to_string(getpid()) + "_" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return "";
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

std::string gDensePath;
std::string gNotePath;
double gFontLoadMs = 0.0;

bool Send(const std::string& command) {
    return midi::SendString(command.c_str(), nullptr, 0, nullptr) == 0;
}

bool OpenAndPlay(const std::string& path) {
    return Send("open \"" + path + "\" type sequencer alias midi") && Send("seek midi to start") &&
           Send("play midi notify");
}

void Close() {
    Send("stop midi");
    Send("close midi");
}

void DenseRender(benchmark::State& state) {
    midi::UseEffects(state.range(0) != 0);
    if (!OpenAndPlay(gDensePath)) {
        state.SkipWithError("music is off");
        return;
    }
    std::vector<std::int16_t> out(kOutputFrames * 2);
    for (auto _ : state) {
        audio::RenderOutput(out.data(), kOutputFrames);
        benchmark::DoNotOptimize(out.data());
        if (!midi::PieceIsPlaying()) {
            Send("seek midi to start");
            Send("play midi");
        }
    }
    Close();
    midi::UseEffects(true);
    state.counters["core_share"] = benchmark::Counter(
        kOutputFrames / kOutputRate,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Open, rewind and play a piece whose first note is at its start, then
// render small pieces of output until a sample is not silent. The time is
// the commands' and the rendering's, plus where in the output the sample lies.
void PlayToFirstSample(benchmark::State& state) {
    constexpr int kPiece = 64;
    std::vector<std::int16_t> out(kPiece * 2);
    double audioMs = 0.0;
    for (auto _ : state) {
        int frames = 0;
        if (!OpenAndPlay(gNotePath)) {
            state.SkipWithError("music is off");
            return;
        }
        for (bool heard = false; !heard && frames < 44100; frames += kPiece) {
            audio::RenderOutput(out.data(), kPiece);
            for (int i = 0; i < kPiece * 2 && !heard; ++i) {
                if (out[static_cast<std::size_t>(i)] != 0) {
                    heard = true;
                    frames += i / 2;
                }
            }
        }
        audioMs += frames * 1000.0 / kOutputRate;
        state.PauseTiming();
        Close();
        // Let the reset synthesiser fall quiet, so each round starts alike.
        for (int i = 0; i < 200; ++i) audio::RenderOutput(out.data(), kPiece);
        state.ResumeTiming();
    }
    state.counters["audio_ms"] = audioMs / static_cast<double>(state.iterations());
}

BENCHMARK(DenseRender)->Arg(1)->Arg(0)->ArgName("effects");
BENCHMARK(PlayToFirstSample)->Unit(benchmark::kMillisecond);

class Summary : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters)
                counters[run.benchmark_name() + "." + name] = counter.value;
            wallMs[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> counters;
    std::map<std::string, double> wallMs;
};

}  // namespace

int main(int argc, char** argv) {
    // The synthesiser renders into the mixer without a sound card: the
    // headless output is never pulled.
    setenv("YM_HOST", "headless", 1);
    audio::SoundDevice* device = nullptr;
    if (audio::CreateDevice(&device) != audio::DS_OK) return 1;
    gDensePath = WriteTemp("dense.mid", SmfFile(DenseEvents()));
    std::vector<Timed> one;
    Note(one, 0, 0, 60, 100, kDivision);
    gNotePath = WriteTemp("note.mid", SmfFile(one));
    // The sound font loads at the first open, once for the run.
    const double start = Seconds();
    const bool on = OpenAndPlay(gNotePath);
    gFontLoadMs = (Seconds() - start) * 1000.0;
    Close();

    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    std::printf("\n");
    if (!on) std::printf("music is off: no figures\n");
    std::printf("sound font: first open with its loading %.1f ms\n", gFontLoadMs);
    for (const char* run : {"DenseRender/effects:1", "DenseRender/effects:0"}) {
        const std::string key = std::string(run) + ".core_share";
        if (summary.counters.count(key) != 0)
            std::printf("%s: %.1f%% of one core (target < 10%%)\n", run,
                        summary.counters[key] * 100.0);
    }
    if (summary.counters.count("PlayToFirstSample.audio_ms") != 0) {
        const double commandsAndRender = summary.wallMs["PlayToFirstSample"];
        const double audioMs = summary.counters["PlayToFirstSample.audio_ms"];
        std::printf(
            "PlayMidi to first audible sample: %.2f ms (commands and rendering %.2f ms, position "
            "in "
            "the output %.2f ms; target < 50 ms, plus the output device's buffer)\n",
            commandsAndRender + audioMs, commandsAndRender, audioMs);
    }
    std::remove(gDensePath.c_str());
    std::remove(gNotePath.c_str());
    audio::ReleaseDevice(device);
    benchmark::Shutdown();
    return 0;
}
