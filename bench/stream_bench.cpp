// Streaming cost: ymSound::Streaming once per 60 Hz frame with eight looping
// streams of 44.1 kHz 16-bit stereo (352800-byte chunks), their starts spread
// over two seconds as a game's would be; the mixer renders each frame's
// samples between the calls, outside the timing. Then the heap a ten-minute
// stream needs from load to its end, against the ring (4 s) and one chunk
// (2 s) that streaming may hold.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/streaming.h"
#include "lib/system/paths.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_service.h"

// Live and peak bytes handed out by operator new (as the allocator counts
// them), which is how the library and the sound service allocate.
namespace heap {
std::size_t live = 0;
std::size_t peak = 0;
}  // namespace heap

namespace {

// Kept out of line: inlined into a call site, GCC takes the malloc inside a
// replaced operator new for a mismatch with the delete.
[[gnu::noinline]] void* Allocate(std::size_t bytes) {
    void* p = std::malloc(bytes != 0 ? bytes : 1);
    if (p == nullptr) return nullptr;
    heap::live += malloc_usable_size(p);
    heap::peak = std::max(heap::peak, heap::live);
    return p;
}

[[gnu::noinline]] void Free(void* p) {
    if (p == nullptr) return;
    heap::live -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t bytes) {
    if (void* p = Allocate(bytes)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t bytes) {
    if (void* p = Allocate(bytes)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
[[gnu::noinline]] void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    Free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    Free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}

namespace {

constexpr std::uint32_t kRate = 44100;
constexpr std::uint32_t kBytesPerSecond = kRate * 4;  // 16-bit stereo
constexpr int kFrameOutput = 735;                     // output frames per 60 Hz frame
constexpr int kStreams = 8;

double Seconds(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void PutLe32(std::FILE* f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

// Appends a member of `seconds` of a changing 44.1 kHz stereo signal.
void WriteMember(std::FILE* f, const std::string& name, std::uint32_t seconds) {
    PutLe32(f, seconds * kBytesPerSecond);
    std::fwrite(name.c_str(), 1, name.size() + 1, f);
    PutLe32(f, 18);
    const unsigned char record[18] = {1,    0, 2, 0, 0x44, 0xAC, 0, 0, 0x10,
                                      0xB1, 2, 0, 4, 0,    16,   0, 0, 0};
    std::fwrite(record, 1, sizeof record, f);
    std::vector<std::int16_t> second(kRate * 2);
    for (std::uint32_t s = 0; s < seconds; ++s) {
        for (std::size_t i = 0; i < second.size(); ++i) {
            second[i] = static_cast<std::int16_t>((i * 7 + s * 131) % 20000) - 10000;
        }
        std::fwrite(second.data(), 2, second.size(), f);
    }
}

// The sound module on the headless host, with a pack in the program's
// directory that is removed again at the end.
struct Module {
    std::string pack;
    explicit Module(const std::string& name)
        : pack("stream_bench_" + std::to_string(getpid()) + "_" + name) {
        ymSound::Init();
        ymSound::ResetObjects();
    }
    std::string Path() const { return std::string(ymSystem::GetPath(0)) + pack; }
    ~Module() {
        for (int slot = 0; slot < ymSound::kSoundObjectCount; ++slot) ymSound::ReleaseObject(slot);
        ymSound::Release();
        std::remove(Path().c_str());
    }
};

// One frame of output: what the sound card would have pulled meanwhile.
void RenderFrame() {
    static std::int16_t out[kFrameOutput * 2];
    platform::audio::RenderOutput(out, kFrameOutput);
}

void Streaming(benchmark::State& state) {
    Module module("eight.pak");
    std::FILE* f = std::fopen(module.Path().c_str(), "wb");
    if (f == nullptr) return state.SkipWithError("cannot write the pack");
    for (int s = 0; s < kStreams; ++s) WriteMember(f, "S" + std::to_string(s) + ".WAV", 12);
    std::fclose(f);
    ymSound::SetPack(module.pack.c_str());
    int slots[kStreams];
    for (int s = 0; s < kStreams; ++s) {
        slots[s] = ymSound::LoadStream(("s" + std::to_string(s) + ".wav").c_str(), 0);
        if (slots[s] < 0) return state.SkipWithError("cannot load the streams");
    }
    // Wall time is what a frame pays; the thread's CPU time leaves out the
    // moments a busy machine gives the core to someone else.
    int frame = 0, refills = 0;
    double total = 0.0, worstCall = 0.0, worstRefill = 0.0, worstRefillCpu = 0.0, refillCpu = 0.0;
    for (auto _ : state) {
        // Starts spread over two seconds, so refills fall in different frames.
        if (frame % 15 == 0 && frame / 15 < kStreams) ymSound::PlayLoop(slots[frame / 15], 0);
        RenderFrame();
        std::uint32_t before[kStreams];
        for (int s = 0; s < kStreams; ++s) {
            before[s] = ymSound::SoundObjects[slots[s]].Stream.NextWrite;
        }
        const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
        const double start = Seconds(CLOCK_MONOTONIC);
        ymSound::Streaming();
        const double took = Seconds(CLOCK_MONOTONIC) - start;
        const double tookCpu = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
        state.SetIterationTime(took);
        total += took;
        worstCall = std::max(worstCall, took);
        int refilled = 0;
        for (int s = 0; s < kStreams; ++s) {
            refilled += before[s] != ymSound::SoundObjects[slots[s]].Stream.NextWrite ? 1 : 0;
        }
        if (refilled > 0) {
            worstRefill = std::max(worstRefill, took / refilled);
            worstRefillCpu = std::max(worstRefillCpu, tookCpu / refilled);
            refillCpu += tookCpu;
            refills += refilled;
        }
        ++frame;
    }
    state.counters["frame_share_pct"] = total / frame * 60.0 * 100.0;
    state.counters["worst_call_ms"] = worstCall * 1e3;
    state.counters["worst_refill_ms"] = worstRefill * 1e3;
    state.counters["worst_refill_cpu_ms"] = worstRefillCpu * 1e3;
    state.counters["mean_refill_cpu_ms"] = refills > 0 ? refillCpu / refills * 1e3 : 0.0;
    state.counters["refills"] = refills;
}

// The heap from LoadStream to the end of a ten-minute one-shot stream.
void TenMinuteStreamPeakHeap(benchmark::State& state) {
    constexpr std::uint32_t kSeconds = 600;
    Module module("ten.pak");
    std::FILE* f = std::fopen(module.Path().c_str(), "wb");
    if (f == nullptr) return state.SkipWithError("cannot write the pack");
    WriteMember(f, "LONG.WAV", kSeconds);
    std::fclose(f);
    ymSound::SetPack(module.pack.c_str());
    for (auto _ : state) {
        const std::size_t base = heap::live;
        heap::peak = base;
        const int slot = ymSound::LoadStream("long.wav", 0);
        if (slot < 0) return state.SkipWithError("cannot load the stream");
        ymSound::Play(slot, 0);
        // Until it stops by itself, with a minute to spare at most.
        int frames = 0;
        for (std::uint32_t status = 1; (status & platform::audio::DSBSTATUS_PLAYING) != 0 &&
                                       frames < static_cast<int>(kSeconds + 60) * 60;
             ++frames) {
            RenderFrame();
            ymSound::Streaming();
            platform::audio::GetStatus(ymSound::SoundObjects[slot].Voices[0].Buffer, &status);
        }
        state.counters["peak_heap_bytes"] = static_cast<double>(heap::peak - base);
        state.counters["ring_bytes"] = ymSound::SoundObjects[slot].Stream.BufferSize;
        state.counters["allowed_bytes"] = kBytesPerSecond * 6.0;  // the ring and one chunk
        state.counters["member_bytes"] = static_cast<double>(kSeconds) * kBytesPerSecond;
        state.counters["played_s"] = frames / 60.0;
        ymSound::ReleaseObject(slot);
    }
}

BENCHMARK(Streaming)->UseManualTime()->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);
BENCHMARK(TenMinuteStreamPeakHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // No sound card: the headless output is never pulled, the frames are
    // rendered by the benchmark itself.
    setenv("YM_HOST", "headless", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "\nTargets: Streaming under 1%% of a 60 Hz frame on average (frame_share_pct), the worst "
        "refill under 0.5 ms; a ten-minute stream within the ring and one chunk "
        "(peak_heap_bytes <= allowed_bytes).\n");
    benchmark::Shutdown();
    return 0;
}
