// The game's heaviest frame and its start-up, on the headless host: one
// PollenScene frame with N = 600 and all 601 grains in the air (without the
// vertical-blank wait), and GameInit with its 616 picture loads.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/game_window.h"
#include "game/game_state.h"
#include "game/pollen.h"
#include "game/scenes.h"
#include "lib/draw/present.h"

namespace {

// Every slot in the air, spread over the left part of the picture, away
// from the nose, so the frame draws and tests all 601 grains.
void FillTheAir() {
    for (int slot = 0; slot < kPollenSlots; ++slot) {
        Sprite& grain = Sprites.pollen[slot];
        grain.visible = 1;
        grain.kind = slot % 3 + 1;
        grain.x = (slot * 37) % 280;
        grain.y = (slot * 53) % 392;
        grain.baseY = grain.y;
        grain.phase = 0.0;
    }
}

bool gameLoaded = false;

// Start-up happens once per run: undo it so it can be measured again.
void UnloadGame() {
    if (!gameLoaded) return;
    bench::ReleaseLibrary();
    gameLoaded = false;
}

void BM_PollenFrameFullAir(benchmark::State& state) {
    bench::OpenGameWindow();
    if (!gameLoaded) {
        GameInit();
        gameLoaded = true;
    }
    ymDraw::SetVBlankWait(0);
    std::srand(1);
    Pollen.count = 600;
    ymSystem::Input.mouseX = 200;
    ymSystem::Input.mouseY = 200;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 32 == 0) {
            state.PauseTiming();
            FillTheAir();
            Pollen.gameOver = 0;
            Pollen.frameCounter = 0;
            Sprites.meter.width = 0;
            state.ResumeTiming();
        }
        Scene = kScenePollen;
        ymSystem::Input.leftClick = 1;  // the click test runs over every grain too
        PollenScene();
    }
}
BENCHMARK(BM_PollenFrameFullAir)->Unit(benchmark::kMicrosecond);

void BM_GameInit(benchmark::State& state) {
    bench::OpenGameWindow();
    for (auto _ : state) {
        state.PauseTiming();
        UnloadGame();
        state.ResumeTiming();
        GameInit();
        gameLoaded = true;
    }
}
BENCHMARK(BM_GameInit)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
