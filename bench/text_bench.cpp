// The captions' cost per frame: the pollen game prints its longest caption
// twice a frame, so one print must stay well under 0.2 ms. Beside it, the
// same print with the glyph cache defeated (every glyph rasterised again),
// which shows what the cache saves.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "lib/draw/draw_state.h"
#include "lib/draw/screen.h"
#include "lib/text/text.h"
#include "platform/display/surface.h"

namespace {

const char kPollenCaption[] = "飛んでくる花粉をクリックで落とせ！鼻に入ったらゲームオーバー";

// A 400 × 400 5-6-5 back surface and the font list, as screen set-up leaves them.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("YM_HOST", "headless", 0);
    namespace dd = platform::display;
    ymDraw::backSurface =
        dd::CreateSurfaceInFormat(400, 400, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    ymDraw::InitFonts();
}

void BM_PrintTextPollenCaption(benchmark::State& state) {
    Setup();
    ymDraw::PrintText(10, 0, kPollenCaption);  // the first print rasterises
    for (auto _ : state) ymDraw::PrintText(10, 0, kPollenCaption);
}
BENCHMARK(BM_PrintTextPollenCaption)->Unit(benchmark::kMicrosecond);

void BM_PrintCaptionUncached(benchmark::State& state) {
    Setup();
    // More sizes than the cache keeps strikes: every print starts cold.
    int height = 0;
    for (auto _ : state) {
        ymDraw::BeginText(1, 10 + height, 0, 0, 0, 0);
        ymDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
        ymDraw::PutText(10, 0, kPollenCaption);
        ymDraw::EndText();
        height = (height + 1) % 24;
    }
}
BENCHMARK(BM_PrintCaptionUncached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
