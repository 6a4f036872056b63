// Vector drawing on the 400 × 400 back surface of the headless host's 16-bit
// screen: DrawLine with one-pixel and wide pens, and DrawPolygon in its three
// fill styles; the polygon fill's slow reference beside the fast one shows
// what the row runs are worth.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/game_window.h"
#include "game/scenes.h"
#include "lib/draw/blit.h"
#include "lib/draw/shapes.h"
#include "platform/gdi/polygon_raster.h"

namespace {

using platform::POINT;

void OpenScreen() {
    static bool made = false;
    if (made) return;
    made = true;
    bench::OpenGameWindow();
    ymDraw::Screen(kClientSize, kClientSize, 1);
}

// Lines from a fixed seed, each with both ends somewhere on the screen.
std::vector<POINT> LineEnds() {
    std::mt19937 rng(400);
    std::vector<POINT> ends(128);
    for (POINT& p : ends) {
        p.x = static_cast<int>(rng() % kClientSize);
        p.y = static_cast<int>(rng() % kClientSize);
    }
    return ends;
}

void DrawLines(benchmark::State& state) {
    OpenScreen();
    const std::vector<POINT> ends = LineEnds();
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (std::size_t i = 0; i < ends.size(); i += 2) {
            ymDraw::DrawLine(ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y, 0x0000FF, width);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ends.size() / 2));
}
BENCHMARK(DrawLines)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

// A seven-pointed star over most of the screen, drawn in one stroke, so the
// alternate rule leaves its middle open.
std::vector<POINT> Star() {
    std::vector<POINT> points;
    for (int i = 0; i < 7; ++i) {
        const double angle = i * 3 * 2 * 3.14159265358979 / 7;
        points.push_back(POINT{static_cast<int>(200 + 190 * std::sin(angle)),
                               static_cast<int>(200 - 190 * std::cos(angle))});
    }
    return points;
}

void DrawPolygons(benchmark::State& state) {
    OpenScreen();
    const std::vector<POINT> star = Star();
    const int style = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    for (auto _ : state) {
        ymDraw::DrawPolygon(star.data(), static_cast<int>(star.size()), 0x0000FF, 0x00FFFF, width,
                            style);
    }
}
BENCHMARK(DrawPolygons)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({1, 4})
    ->ArgNames({"style", "width"})
    ->Unit(benchmark::kMicrosecond);

void CountRun(void* count, int, int left, int right) {
    *static_cast<long*>(count) += right - left;
}

template <void (*Fill)(const POINT*, int, const platform::gdi::ClipBox&,
                       const platform::gdi::SpanSink&)>
void FillStar(benchmark::State& state) {
    const std::vector<POINT> star = Star();
    long pixels = 0;
    const platform::gdi::SpanSink sink{CountRun, &pixels};
    for (auto _ : state) {
        Fill(star.data(), static_cast<int>(star.size()), {0, 0, kClientSize, kClientSize}, sink);
    }
    benchmark::DoNotOptimize(pixels);
}
void StarFillRowRuns(benchmark::State& state) {
    FillStar<platform::gdi::RasterPolygonFill>(state);
}
void StarFillReference(benchmark::State& state) {
    FillStar<platform::gdi::RasterPolygonFillReference>(state);
}
BENCHMARK(StarFillRowRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarFillReference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
