// The effect blits against pixman's matching operations on the same 400 × 400
// 5-6-5 pixels, in this one process: add against PIXMAN_OP_ADD, the
// crossfade, alpha and half blends against PIXMAN_OP_OVER with a
// constant-alpha mask, the zoomed rotation against pixman's nearest-filter
// affine transform. The in-place screen effects report their share of a
// 60 Hz frame (FrameShare%).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/draw/tables.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/screen_effects.h"
#include "platform/display/surface.h"

namespace {

namespace dd = platform::display;

// Side of the square back surface and source. Each call processes 400 × 400 = 160,000 pixels.
constexpr int kScreen = 400;
// Side of the square picture drawn rotated into the 400 × 400 box.
constexpr int kPicture = 256;  // the rotated picture
// Object slots the library reads its sources from. Slot 0 holds a scratch buffer.
constexpr int kSourceSlot = 4;
constexpr int kPictureSlot = 5;
// The turn in degrees, converted to radians on the pixman side. A zoom of 1.4 draws the picture
// 1.4 times larger.
constexpr int kRotateAngle = 30;
constexpr float kRotateZoom = 1.4f;

// Random 5-6-5 pixels, never 0 (ours would skip those as transparent).
std::vector<std::uint16_t> Pixels(int w, int h, unsigned seed) {
    // A fixed seed makes every call with the same arguments return the same pixels.
    std::mt19937 rng(seed);
    std::vector<std::uint16_t> px(static_cast<std::size_t>(w) * h);
    for (std::uint16_t& p : px) {
        p = static_cast<std::uint16_t>(rng());
        if (p == 0) p = 1;
    }
    return px;
}

// Copies row by row so that a destination pitch wider than w × 2 bytes is respected.
void CopyInto(std::uint8_t* pixels, int pitch, const std::vector<std::uint16_t>& picture, int w,
              int h) {
    for (int y = 0; y < h; ++y) {
        std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                    picture.data() + static_cast<std::size_t>(y) * w,
                    static_cast<std::size_t>(w) * 2);
    }
}

// The same pictures for both sides: the back surface, the source and the
// picture to rotate.
struct Data {
    // Seeds 1, 2 and 3 give three different pictures.
    std::vector<std::uint16_t> back = Pixels(kScreen, kScreen, 1);
    std::vector<std::uint16_t> source = Pixels(kScreen, kScreen, 2);
    std::vector<std::uint16_t> picture = Pixels(kPicture, kPicture, 3);
};
// Built once on first use and shared by both sides. Each screen object copies these pixels rather
// than writing to them.
const Data& TheData() {
    static const Data data;
    return data;
}

// Our side: a 5-6-5 back surface and two objects, the format and tables as
// screen set-up makes them, the whole screen as the clip window.
class OurScreen {
  public:
    // Copies the shared pixels into fresh 5-6-5 surfaces and points the library's globals at them.
    // The effect calls find their destination and sources only through these globals.
    OurScreen() {
        const Data& data = TheData();
        back_ = Make(kScreen, kScreen, data.back);
        source_ = Make(kScreen, kScreen, data.source);
        picture_ = Make(kPicture, kPicture, data.picture);
        buffer_ =
            dd::CreateSurfaceInFormat(kScreen, kScreen, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
        ymDraw::backSurface = back_;
        ymDraw::ImageObjects[0].surface = buffer_;
        ymDraw::ImageObjects[kSourceSlot].surface = source_;
        ymDraw::ImageObjects[kPictureSlot].surface = picture_;
        ymDraw::screenWidth = ymDraw::screenHeight = kScreen;
        ymDraw::SetClipWindow(0, 0, kScreen, kScreen);
        ymDraw::AnalysePixelFormat(0xF800, 0x07E0, 0x001F, &ymDraw::ScreenPixelFormat);
        ymDraw::FillSineTable();
        ymDraw::FillSixteenBitTables();
    }
    // Clears the globals before releasing the surfaces, so no global is left pointing at a freed
    // surface.
    ~OurScreen() {
        ymDraw::backSurface = nullptr;
        ymDraw::ImageObjects[0].surface = nullptr;
        ymDraw::ImageObjects[kSourceSlot].surface = nullptr;
        ymDraw::ImageObjects[kPictureSlot].surface = nullptr;
        for (dd::Surface* s : {back_, source_, picture_, buffer_}) dd::ReleaseSurface(s);
    }
    // Copying is deleted because a copy would release the same surfaces a second time.
    OurScreen(const OurScreen&) = delete;
    OurScreen& operator=(const OurScreen&) = delete;

  private:
    static dd::Surface* Make(int w, int h, const std::vector<std::uint16_t>& pixels) {
        dd::Surface* s = dd::CreateSurfaceInFormat(w, h, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
        CopyInto(s->pixels, s->pitch, pixels, w, h);
        return s;
    }
    dd::Surface* back_;
    dd::Surface* source_;
    dd::Surface* picture_;
    dd::Surface* buffer_;
};

// Builds a fresh screen for each benchmark run. The effect then writes into the same back surface
// on every iteration, so later calls see earlier results. Items are 160,000 pixels per call.
template <typename Effect>
void RunOurs(benchmark::State& state, Effect&& effect) {
    OurScreen screen;
    for (auto _ : state) {
        effect();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kScreen * kScreen);
}

void Ours_BlendAdd(benchmark::State& state) {
    // Destination (0,0), source slot 4, and the source rectangle covering the whole 400 × 400
    // picture.
    RunOurs(state, [] { ymDraw::BlendAdd(0, 0, kSourceSlot, 0, 0, kScreen, kScreen); });
}
void Ours_Crossfade(benchmark::State& state) {
    RunOurs(state, [] { ymDraw::Crossfade(0, 0, 16, kSourceSlot, 0, 0, kScreen, kScreen); });
}
void Ours_BlendAlpha(benchmark::State& state) {
    // An alpha of 0.5 matches the pixman side's mask alpha of 0x8000 out of 0xFFFF.
    RunOurs(state, [] { ymDraw::BlendAlpha(0, 0, 0.5f, kSourceSlot, 0, 0, kScreen, kScreen); });
}
void Ours_BlendHalf(benchmark::State& state) {
    RunOurs(state, [] { ymDraw::BlendHalf(0, 0, kSourceSlot, 0, 0, kScreen, kScreen); });
}
void Ours_RotateZoom(benchmark::State& state) {
    // Fills the 400 × 400 box at (0,0) with the whole 256 × 256 picture from slot 5, turned by 30
    // and zoomed 1.4.
    RunOurs(state, [] {
        ymDraw::RotateZoom(0, 0, kScreen, kScreen, kRotateAngle, kRotateZoom, kPictureSlot, 0, 0,
                           kPicture, kPicture);
    });
}
BENCHMARK(Ours_BlendAdd)->Name("Ours/BlendAdd400");
BENCHMARK(Ours_Crossfade)->Name("Ours/Crossfade400");
BENCHMARK(Ours_BlendAlpha)->Name("Ours/BlendAlpha400");
BENCHMARK(Ours_BlendHalf)->Name("Ours/BlendHalf400");
BENCHMARK(Ours_RotateZoom)->Name("Ours/RotateZoom256In400");

// pixman's side on the same pixels.
class PixmanScreen {
  public:
    // data_ is declared first, so it is bound before Make reads the pixels through it.
    PixmanScreen() : data_(TheData()) {
        back_ = Make(kScreen, kScreen, data_.back, &backPixels_);
        source_ = Make(kScreen, kScreen, data_.source, &sourcePixels_);
        picture_ = Make(kPicture, kPicture, data_.picture, &picturePixels_);
    }
    ~PixmanScreen() {
        for (pixman_image_t* i : {back_, source_, picture_}) pixman_image_unref(i);
    }
    PixmanScreen(const PixmanScreen&) = delete;
    PixmanScreen& operator=(const PixmanScreen&) = delete;

    pixman_image_t* back() const { return back_; }
    pixman_image_t* source() const { return source_; }
    pixman_image_t* picture() const { return picture_; }

  private:
    // pixman needs the stride to be a multiple of 4 bytes. (w × 2 + 3) & ~3 rounds up: 800 and 512
    // already qualify, while w = 3 would give 8. pixman only uses memory and does not own it. The
    // destructor unrefs the images before the vectors are destroyed.
    static pixman_image_t* Make(int w, int h, const std::vector<std::uint16_t>& pixels,
                                std::vector<std::uint32_t>* memory) {
        const int stride = (w * 2 + 3) & ~3;
        // Holds stride / 4 words per row for h rows, zero-filled. Storing 32-bit words keeps the
        // rows 4-byte aligned.
        memory->assign(static_cast<std::size_t>(stride / 4) * h, 0);
        CopyInto(reinterpret_cast<std::uint8_t*>(memory->data()), stride, pixels, w, h);
        return pixman_image_create_bits(PIXMAN_r5g6b5, w, h, memory->data(), stride);
    }
    const Data& data_;
    std::vector<std::uint32_t> backPixels_, sourcePixels_, picturePixels_;
    pixman_image_t* back_;
    pixman_image_t* source_;
    pixman_image_t* picture_;
};

// No mask: every source pixel is added to the back pixel channel by channel.
void Pixman_Add(benchmark::State& state) {
    PixmanScreen screen;
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_ADD, screen.source(), nullptr, screen.back(), 0, 0, 0, 0,
                                 0, 0, kScreen, kScreen);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kScreen * kScreen);
}

void Pixman_OverConstantAlpha(benchmark::State& state) {
    PixmanScreen screen;
    // A solid mask whose colour channels are unused and whose alpha is about half of full (0x8000
    // of 0xFFFF). OVER then weighs each source pixel at about one half.
    const pixman_color_t half{0, 0, 0, 0x8000};
    pixman_image_t* mask = pixman_image_create_solid_fill(&half);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, screen.source(), mask, screen.back(), 0, 0, 0, 0,
                                 0, 0, kScreen, kScreen);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(mask);
    state.SetItemsProcessed(state.iterations() * kScreen * kScreen);
}

// The same turn and zoom about the box's centre: destination to source.
void Pixman_AffineNearest(benchmark::State& state) {
    PixmanScreen screen;
    const double a = kRotateAngle * 3.14159265358979323846 / 180.0;
    // Dividing by the zoom makes each destination step move 1 / 1.4 ≈ 0.71 source pixels, which
    // draws the picture 1.4 times larger.
    const double c = std::cos(a) / kRotateZoom, s = std::sin(a) / kRotateZoom;
    const double centre = kScreen / 2.0, middle = kPicture / 2.0;
    pixman_transform_t t;
    t.matrix[0][0] = pixman_double_to_fixed(c);
    t.matrix[0][1] = pixman_double_to_fixed(s);
    t.matrix[0][2] = pixman_double_to_fixed(middle - c * centre - s * centre);
    t.matrix[1][0] = pixman_double_to_fixed(-s);
    t.matrix[1][1] = pixman_double_to_fixed(c);
    t.matrix[1][2] = pixman_double_to_fixed(middle + s * centre - c * centre);
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    // The bottom row (0, 0, 1) keeps the transform affine.
    t.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(screen.picture(), &t);
    // Nearest sampling, with no filtering between source pixels.
    pixman_image_set_filter(screen.picture(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, screen.picture(), nullptr, screen.back(), 0, 0, 0,
                                 0, 0, 0, kScreen, kScreen);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kScreen * kScreen);
}
BENCHMARK(Pixman_Add)->Name("Pixman/Add400");
BENCHMARK(Pixman_OverConstantAlpha)->Name("Pixman/OverConstantAlpha400");
BENCHMARK(Pixman_AffineNearest)->Name("Pixman/AffineNearest256In400");

// The in-place effects over the whole screen, as a share of one 60 Hz frame.
template <typename Effect>
void RunScreenEffect(benchmark::State& state, Effect&& effect) {
    // Measures processor time with std::clock across the whole loop and divides it by the
    // iteration count.
    OurScreen screen;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        effect();
        benchmark::ClobberMemory();
    }
    // Processor seconds per call × 60 × 100: percent of a 60 Hz frame.
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // A call that takes 2 ms of processor time gives 0.002 × 6000 = 12, that is 12% of a 16.7 ms
    // frame.
    state.counters["FrameShare%"] = seconds / static_cast<double>(state.iterations()) * 6000.0;
}

void Ours_Fire(benchmark::State& state) {
    RunScreenEffect(state, [] { ymDraw::Fire(0, 0, kScreen, kScreen - 1); });
}
void Ours_Soften(benchmark::State& state) {
    RunScreenEffect(state, [] { ymDraw::Soften(0, 0, kScreen, kScreen); });
}
void Ours_Grain(benchmark::State& state) {
    RunScreenEffect(state, [] { ymDraw::Grain(0, 0, 0, kScreen, kScreen); });
}
// The radius 283 reaches from the centre (200, 200) to the corners, since sqrt(200² + 200²) ≈
// 282.8.
void Ours_CircleMosaic(benchmark::State& state) {
    // The circle that covers the whole screen.
    RunScreenEffect(state, [] { ymDraw::CircleMosaic(200, 200, 283, 8); });
}
// The names put these runs under the same Ours/ prefix as the blits above.
BENCHMARK(Ours_Fire)->Name("Ours/Fire400");
BENCHMARK(Ours_Soften)->Name("Ours/Soften400");
BENCHMARK(Ours_Grain)->Name("Ours/Grain400");
BENCHMARK(Ours_CircleMosaic)->Name("Ours/CircleMosaic400");

}  // namespace

// One main that runs every benchmark registered in this file.
BENCHMARK_MAIN();
