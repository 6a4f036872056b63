// Our keyed, clipped blit against SDL's colour-keyed SDL_BlitSurface on the
// same 5-6-5 pixels, the white fill against memset, and the present path.
// Both sides run in this one process on identical data.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/present.h"
#include "lib/draw/screen.h"
#include "lib/draw/tables.h"
#include "platform/display/display.h"
#include "platform/display/surface.h"

namespace {

namespace dd = platform::display;

// Side of the square back surface on both sides. It also sets the range in Positions, and the byte
// counts below: 400 × 400 × 2 = 320,000.
constexpr int kScreen = 400;
// The key value written into every transparent pixel and given to both colour-key calls. Picture
// never lets an opaque pixel take this value.
constexpr std::uint16_t kKey = 0xF81F;

// Scattered keys each pixel independently with odds of one in four. Outline keys every pixel whose
// centre lies outside a centred disc.
enum class Pattern { Scattered, Outline };

// The sprite's side in pixels, and how many copies each iteration draws. A size of kScreen or more
// ignores count and draws one copy.
struct Case {
    int size;
    int count;
};

// One sprite picture: a quarter of its pixels are the key, either scattered
// at random or as an outline around an opaque round shape.
std::vector<std::uint16_t> Picture(int size, Pattern pattern, std::mt19937& rng) {
    // Packed row-major, size × size, with no row padding.
    std::vector<std::uint16_t> px(static_cast<std::size_t>(size) * size);
    // The disc's area πr² is 0.75·size², so about a quarter of the square falls outside it. For
    // size 64, r = sqrt(3072 / π) ≈ 31.3, just inside the half-side of 32.
    const double radius = std::sqrt(0.75 * size * size / 3.14159265358979);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool transparent;
            if (pattern == Pattern::Scattered) {
                transparent = rng() % 4 == 0;
            } else {
                // The offset of the pixel's centre from the square's centre, so the disc is
                // symmetric. For size 8, pixel (0,0) gives dx = dy = -3.5.
                const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
                transparent = dx * dx + dy * dy > radius * radius;
            }
            // One value is drawn for every pixel, keyed or not, so the rng's sequence depends only
            // on the pattern and the size.
            std::uint16_t v = static_cast<std::uint16_t>(rng());
            // A random value equal to the key would make an opaque pixel transparent, so it is
            // swapped for another non-key value.
            if (v == kKey) v = 0x1234;
            px[static_cast<std::size_t>(y) * size + x] = transparent ? kKey : v;
        }
    }
    return px;
}

// Positions that put some sprites across every edge.
std::vector<SDL_Point> Positions(int size, int count, std::mt19937& rng) {
    std::vector<SDL_Point> p(static_cast<std::size_t>(count));
    for (SDL_Point& q : p) {
        // Each coordinate falls in [-size/2, kScreen + size/2). For size 8 that is -4 to 403, so
        // some sprites hang half over the left or top edge and others over the right or bottom
        // edge.
        q.x = static_cast<int>(rng() % (kScreen + size)) - size / 2;
        q.y = static_cast<int>(rng() % (kScreen + size)) - size / 2;
    }
    return p;
}

struct Scene {
    std::vector<std::uint16_t> picture;
    std::vector<SDL_Point> positions;
};

Scene MakeScene(const Case& c, Pattern pattern) {
    // The seed depends only on the size and the pattern. Ours and Sdl with the same capture
    // therefore get identical pictures and positions.
    std::mt19937 rng(12345u + static_cast<unsigned>(c.size) * 7u + static_cast<unsigned>(pattern));
    Scene s;
    s.picture = Picture(c.size, pattern, rng);
    // The whole-screen case draws a single sprite at the origin that exactly covers the back
    // surface, so it needs no clipping.
    s.positions =
        c.size >= kScreen ? std::vector<SDL_Point>{{0, 0}} : Positions(c.size, c.count, rng);
    return s;
}

// Copies row by row because a surface's pitch may be wider than size × 2 bytes, while picture rows
// are packed.
void CopyInto(std::uint8_t* pixels, int pitch, const std::vector<std::uint16_t>& picture,
              int size) {
    for (int y = 0; y < size; ++y) {
        std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                    picture.data() + static_cast<std::size_t>(y) * size,
                    static_cast<std::size_t>(size) * 2);
    }
}

// Our side: the library's own draw onto a 400 × 400 back surface.
void Ours(benchmark::State& state, Case c, Pattern pattern) {
    // Draw reads its destination and source from library globals: backSurface and object slot 4.
    // Those globals are pointed at this run's surfaces first.
    const Scene scene = MakeScene(c, pattern);
    dd::Surface* back =
        dd::CreateSurfaceInFormat(kScreen, kScreen, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    dd::Surface* sprite =
        dd::CreateSurfaceInFormat(c.size, c.size, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    CopyInto(sprite->pixels, sprite->pitch, scene.picture, c.size);
    dd::SetColorKey(sprite, kKey);
    ymDraw::backSurface = back;
    ymDraw::ImageObjects[4].surface = sprite;
    // The clip window is the whole back surface, so sprites placed across the edges take the
    // clipped path.
    ymDraw::SetClipWindow(0, 0, kScreen, kScreen);
    // Every iteration draws all the positions onto the same back surface without clearing it.
    // ClobberMemory keeps those writes from being dropped.
    for (auto _ : state) {
        for (const SDL_Point& p : scene.positions) ymDraw::Draw(p.x, p.y, 4, 0, 0, c.size, c.size);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.positions.size()));
    // The globals are reset before the surfaces are released, so later benchmarks in this process
    // never see freed surfaces.
    ymDraw::ImageObjects[4].surface = nullptr;
    ymDraw::backSurface = nullptr;
    dd::ReleaseSurface(sprite);
    dd::ReleaseSurface(back);
}

// The same scene blitted through SDL onto SDL's own 5-6-5 surfaces.
void Sdl(benchmark::State& state, Case c, Pattern pattern) {
    const Scene scene = MakeScene(c, pattern);
    SDL_Surface* back =
        SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 16, SDL_PIXELFORMAT_RGB565);
    SDL_Surface* sprite =
        SDL_CreateRGBSurfaceWithFormat(0, c.size, c.size, 16, SDL_PIXELFORMAT_RGB565);
    CopyInto(static_cast<std::uint8_t*>(sprite->pixels), sprite->pitch, scene.picture, c.size);
    // SDL compares the key against the raw 16-bit pixel value, as the library's colour key does.
    SDL_SetColorKey(sprite, SDL_TRUE, kKey);
    for (auto _ : state) {
        for (const SDL_Point& p : scene.positions) {
            // SDL_BlitSurface writes the clipped rectangle back into `to`, so both rectangles are
            // rebuilt for every sprite.
            SDL_Rect from{0, 0, c.size, c.size};
            SDL_Rect to{p.x, p.y, c.size, c.size};
            SDL_BlitSurface(sprite, &from, back, &to);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.positions.size()));
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(back);
}

// 600 sprites of 8 × 8, 40 of 64 × 64, and one of 400 × 400.
constexpr Case kSmall{8, 600};
constexpr Case kMedium{64, 40};
constexpr Case kWhole{400, 1};

// Each Ours and Sdl pair shares its capture name and arguments, so their rows sit side by side in
// the report.
BENCHMARK_CAPTURE(Ours, Sprites8x8Scattered, kSmall, Pattern::Scattered);
BENCHMARK_CAPTURE(Sdl, Sprites8x8Scattered, kSmall, Pattern::Scattered);
BENCHMARK_CAPTURE(Ours, Sprites8x8Outline, kSmall, Pattern::Outline);
BENCHMARK_CAPTURE(Sdl, Sprites8x8Outline, kSmall, Pattern::Outline);
BENCHMARK_CAPTURE(Ours, Sprites64x64Scattered, kMedium, Pattern::Scattered);
BENCHMARK_CAPTURE(Sdl, Sprites64x64Scattered, kMedium, Pattern::Scattered);
BENCHMARK_CAPTURE(Ours, Sprites64x64Outline, kMedium, Pattern::Outline);
BENCHMARK_CAPTURE(Sdl, Sprites64x64Outline, kMedium, Pattern::Outline);
BENCHMARK_CAPTURE(Ours, Picture400Scattered, kWhole, Pattern::Scattered);
BENCHMARK_CAPTURE(Sdl, Picture400Scattered, kWhole, Pattern::Scattered);
BENCHMARK_CAPTURE(Ours, Picture400Outline, kWhole, Pattern::Outline);
BENCHMARK_CAPTURE(Sdl, Picture400Outline, kWhole, Pattern::Outline);

// The whole-screen white clear against memset of the same 320,000 bytes.
void WhiteFill(benchmark::State& state) {
    dd::Surface* back =
        dd::CreateSurfaceInFormat(kScreen, kScreen, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    // ClearScreenWhite reads the back surface, the screen size and the analysed screen format from
    // globals, so all three are set here as screen set-up would set them.
    ymDraw::backSurface = back;
    ymDraw::screenWidth = kScreen;
    ymDraw::screenHeight = kScreen;
    ymDraw::AnalysePixelFormat(0xF800, 0x07E0, 0x001F, &ymDraw::ScreenPixelFormat);
    for (auto _ : state) {
        ymDraw::ClearScreenWhite();
        benchmark::ClobberMemory();
    }
    // 400 × 400 × 2 = 320,000 bytes per clear, the same count that Memset reports.
    state.SetBytesProcessed(state.iterations() * kScreen * kScreen * 2);
    ymDraw::backSurface = nullptr;
    dd::ReleaseSurface(back);
}
BENCHMARK(WhiteFill);

void Memset(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(kScreen * kScreen * 2);
    for (auto _ : state) {
        // DoNotOptimize and ClobberMemory keep the compiler from removing a fill whose result is
        // never read.
        std::memset(bytes.data(), 0xFF, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(Memset);

// The present path without the vertical-blank wait: the back surface copied
// into the headless host's primary surface.
void PresentCopy(benchmark::State& state) {
    // The host is chosen through the environment, so the variable must be set before
    // CreateDisplay.
    setenv("YM_HOST", "headless", 1);
    if (dd::CreateDisplay(-1) != dd::DD_OK) {
        state.SkipWithError("no display");
        return;
    }
    ymDraw::primarySurface = dd::CreatePrimarySurface(dd::DDSCAPS_PRIMARYSURFACE, kScreen, kScreen);
    ymDraw::backSurface = dd::CreateSurface(kScreen, kScreen, dd::DDSCAPS_OFFSCREENPLAIN);
    // Present copies from backSurface into primarySurface, so both must exist before the present
    // state is reset.
    ymDraw::ResetPresentState(kScreen, kScreen, 0, 0);
    // With the wait at 0, only the copy is timed.
    ymDraw::SetVBlankWait(0);
    for (auto _ : state) {
        ymDraw::Present();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kScreen * kScreen * 2);
    // Released in reverse order of creation, with the display last. The globals are cleared so
    // nothing keeps the freed surfaces.
    dd::ReleaseSurface(ymDraw::backSurface);
    dd::ReleaseSurface(ymDraw::primarySurface);
    ymDraw::backSurface = ymDraw::primarySurface = nullptr;
    dd::ReleaseDisplay();
}
BENCHMARK(PresentCopy);

}  // namespace

// One main that runs every benchmark registered in this file.
BENCHMARK_MAIN();
