// The game's pictures loaded from one image pack against the same loads from
// the BMP files, in one process on the headless host's 16-bit screen. The
// loads are GameInit's own, read back from the slots it fills: its fifteen
// pictures and the grain's picture once for each of the 601 grains, 616 in
// all, in its order. The pack holds the sixteen pictures, built by the
// library's Convert on a full-colour screen first. Target: the pack takes at
// most half the time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/game_window.h"
#include "game/scenes.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/image_packs.h"
#include "lib/draw/objects.h"
#include "lib/system/paths.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> gLoads;  // GameInit's loads, in its order
std::string gPack;                // in the program's directory

// The names GameInit loaded, from the slots it filled, then everything freed.
void RecordGameInitsLoads() {
    GameInit();
    for (int slot = ymDraw::kFirstLoadSlot; slot < ymDraw::kObjectSlots; ++slot) {
        if (ymDraw::ImageObjects[slot].surface != nullptr)
            gLoads.push_back(ymDraw::ImageObjects[slot].name);
    }
    bench::ReleaseLibrary();
}

// A pack of the sixteen pictures, made by Convert on a full-colour screen
// (full screen at 32 bits) from copies of them in a directory of their own.
void BuildPack() {
    const std::string program = ymSystem::GetPath(0);
    // Short: the library loads names of at most 30 bytes, folder included.
    const std::string folder = "pb" + std::to_string(getpid());
    gPack = folder + ".pak";
    fs::create_directories(program + folder);
    for (const std::string& name : std::set<std::string>(gLoads.begin(), gLoads.end())) {
        fs::copy_file(program + name, program + folder + "/" + name);
    }
    ymSystem::App.fullScreen = 1;
    ymDraw::SetBitDepth(32, 0, 0);
    ymDraw::Screen(kClientSize, kClientSize, 1);
    const int built = ymDraw::Convert(gPack.c_str(), folder.c_str(), 1);
    bench::ReleaseLibrary();
    ymSystem::App.fullScreen = 0;
    fs::remove_all(program + folder);
    if (built != 1) std::fprintf(stderr, "pack_bench: Convert failed\n");
}

void ReleaseLoads() {
    for (int slot = ymDraw::kFirstLoadSlot; slot < ymDraw::kObjectSlots; ++slot) {
        ymDraw::ReleaseObject(slot);
    }
}

template <int (*Load)(const char* name, int memoryMode)>
void LoadAll(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& name : gLoads) {
            if (Load(name.c_str(), 2) == 0) {
                state.SkipWithError("a picture did not load");
                return;
            }
        }
        state.PauseTiming();
        ReleaseLoads();
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(gLoads.size());
}

void FromBmpFiles(benchmark::State& state) {
    LoadAll<ymDraw::LoadObject>(state);
}
BENCHMARK(FromBmpFiles)->Unit(benchmark::kMillisecond);

void FromPack(benchmark::State& state) {
    ymDraw::SetPack(gPack.c_str());
    LoadAll<ymDraw::LoadPack>(state);
}
BENCHMARK(FromPack)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time for the closing comparison.
class Summary : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            real[run.benchmark_name()] = run.GetAdjustedRealTime();
            cpu[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> real, cpu;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::OpenGameWindow();
    RecordGameInitsLoads();
    BuildPack();
    ymDraw::Screen(kClientSize, kClientSize, 1);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    // On a busy machine the processor time is the steadier measure; both are shown.
    if (summary.cpu.count("FromBmpFiles") != 0 && summary.cpu.count("FromPack") != 0) {
        std::printf(
            "\n%zu loads, processor time: pack %.2f ms, BMP files %.2f ms: %.2fx "
            "(target <= 0.5x)\n",
            gLoads.size(), summary.cpu["FromPack"], summary.cpu["FromBmpFiles"],
            summary.cpu["FromPack"] / summary.cpu["FromBmpFiles"]);
        std::printf("%zu loads, real time: pack %.2f ms, BMP files %.2f ms: %.2fx\n", gLoads.size(),
                    summary.real["FromPack"], summary.real["FromBmpFiles"],
                    summary.real["FromPack"] / summary.real["FromBmpFiles"]);
    }
    std::remove((std::string(ymSystem::GetPath(0)) + gPack).c_str());
    bench::ReleaseLibrary();
    benchmark::Shutdown();
    return 0;
}
