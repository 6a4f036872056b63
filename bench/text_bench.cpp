// The captions' cost per frame: the pollen game prints its longest caption
// twice a frame, so one print must stay well under 0.2 ms. Beside it, the
// same print with the glyph cache defeated (every glyph rasterised again),
// which shows what the cache saves. Then rendered text: one 16-character
// Japanese line at 24 pixels, smooth (with and without shadow), plain and one
// typewriter frame, against SDL_ttf's anti-aliased render of the same line in
// the same face and size in this same process, on its own and blended onto a
// screen as ours is.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/draw/tables.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"
#include "platform/display/surface.h"
#include "platform/gdi/font_catalog.h"
#include "platform/gdi/text_dc.h"
#include "platform/text_encoding.h"

namespace {

const char kPollenCaption[] = "飛んでくる花粉をクリックで落とせ！鼻に入ったらゲームオーバー";

namespace dd = platform::display;

constexpr int kScreen = 400;

dd::Surface* ScreenSizedSurface() {
    return dd::CreateSurfaceInFormat(kScreen, kScreen, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
}

// A 400 × 400 5-6-5 back surface, the font sprite and the font buffer sprite
// (keyed on black), the pixel format, the clip window and the font list, as
// screen set-up leaves them.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("YM_HOST", "headless", 0);
    ymDraw::backSurface = ScreenSizedSurface();
    for (const int slot : {ymDraw::kFontSprite, ymDraw::kFontBufferSprite}) {
        ymDraw::ImageObject& object = ymDraw::ImageObjects[slot];
        object.surface = ScreenSizedSurface();
        object.width = object.height = kScreen;
        dd::SetColorKey(object.surface, 0);
    }
    ymDraw::screenWidth = ymDraw::screenHeight = kScreen;
    ymDraw::SetClipWindow(0, 0, kScreen, kScreen);
    ymDraw::AnalysePixelFormat(0xF800, 0x07E0, 0x001F, &ymDraw::ScreenPixelFormat);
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

// 16 full-width glyphs, 368 pixels at 24: one line on the 400-pixel screen.
const char kLine[] = "吾輩は猫である。名前はまだ無い。";
constexpr int kLineSize = 24;

// Black text (with a white shadow colour) on a mid-grey background.
constexpr std::uint16_t kGrey = 0x8410;

void FillBackground() {
    dd::Surface* back = ymDraw::backSurface;
    for (int y = 0; y < kScreen; ++y) {
        for (int x = 0; x < kScreen; ++x)
            std::memcpy(back->pixels + y * back->pitch + x * 2, &kGrey, 2);
    }
}

// The line in smooth text, without flags and with a shadow (the font buffer
// then holds two colours).
void Ours_SmoothLine24(benchmark::State& state, int flags) {
    Setup();
    FillBackground();
    ymDraw::BeginSmoothText(1, kLineSize);
    ymDraw::SetTextColors(0x000000, 0xFFFFFF, 1);
    ymDraw::RenderSmoothText(16, 180, kScreen, kScreen, kLine, flags);  // rasterises the glyphs
    for (auto _ : state) {
        ymDraw::RenderSmoothText(16, 180, kScreen, kScreen, kLine, flags);
        benchmark::ClobberMemory();
    }
    ymDraw::EndSmoothText();
    // With the shadow's wider glyphs the closing "。" hangs past the limit,
    // drawn but without an entry.
    if (ymDraw::GlyphCount < 16 || ymDraw::GlyphRects[ymDraw::GlyphCount - 1].top != 180)
        state.SkipWithError("the line did not fit on one row");
}
BENCHMARK_CAPTURE(Ours_SmoothLine24, plain, 0)
    ->Name("Ours/SmoothLine24")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ours_SmoothLine24, shadow, ymDraw::kShadow)
    ->Name("Ours/SmoothShadowLine24")
    ->Unit(benchmark::kMicrosecond);

void Ours_PlainLine24(benchmark::State& state) {
    Setup();
    FillBackground();
    ymDraw::BeginText(1, kLineSize, 0, 0, 0, 0);
    ymDraw::SetTextColors(0x000000, 0xFFFFFF, 1);
    ymDraw::RenderText(16, 180, kScreen, kScreen, kLine, 0);
    for (auto _ : state) {
        ymDraw::RenderText(16, 180, kScreen, kScreen, kLine, 0);
        benchmark::ClobberMemory();
    }
    ymDraw::EndText();
}
BENCHMARK(Ours_PlainLine24)->Name("Ours/PlainLine24")->Unit(benchmark::kMicrosecond);

// One typewriter frame with every glyph of the smooth line reached but the
// text not finished: the most copies a frame makes.
void Ours_RevealFrame24(benchmark::State& state) {
    Setup();
    FillBackground();
    ymDraw::BeginSmoothText(1, kLineSize);
    ymDraw::SetTextColors(0x000000, 0xFFFFFF, 1);
    ymDraw::PrepareSmoothText(16, 180, kScreen, kScreen, kLine, 0);
    ymDraw::EndSmoothText();
    for (auto _ : state) {
        ymDraw::ShownCount = ymDraw::GlyphCount;
        benchmark::DoNotOptimize(ymDraw::RevealText(1000.0f));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Ours_RevealFrame24)->Name("Ours/RevealFrame24")->Unit(benchmark::kMicrosecond);

// SDL_ttf on the file our "標準ゴシック" resolves to, at the size whose
// full-width advance equals ours, with the line in UTF-8. A benchmark that
// cannot open it is skipped.
class SdlLine {
  public:
    explicit SdlLine(benchmark::State& state) {
        platform::gdi::FaceFile face{};
        if (!platform::gdi::ResolveFace("標準ゴシック", 128, false, false, &face)) {
            state.SkipWithError("no Gothic face");
            return;
        }
        ymDraw::BeginText(1, kLineSize, 0, 0, 0, 0);
        platform::gdi::SIZE advance{};
        platform::gdi::GetTextExtentPoint32(ymDraw::TextContext.dc, "春", 2, &advance);
        ymDraw::EndText();
        started_ = TTF_Init() == 0;
        if (started_) font_ = TTF_OpenFontIndex(face.path, advance.cx, face.index);
        if (font_ == nullptr) state.SkipWithError("SDL_ttf could not open the face");
        utf8_ = platform::Cp932ToUtf8(kLine);
    }
    ~SdlLine() {
        if (font_ != nullptr) TTF_CloseFont(font_);
        if (started_) TTF_Quit();
    }
    SdlLine(const SdlLine&) = delete;
    SdlLine& operator=(const SdlLine&) = delete;

    bool Open() const { return font_ != nullptr; }
    // The blended (anti-aliased) line in a new 32-bit surface with alpha.
    SDL_Surface* Render() const {
        return TTF_RenderUTF8_Blended(font_, utf8_.c_str(), SDL_Color{0, 0, 0, 255});
    }

  private:
    bool started_ = false;
    TTF_Font* font_ = nullptr;
    std::string utf8_;
};

// SDL_ttf's blended render of the same line into a new surface. Its glyph
// cache is filled by a first render, as ours is.
void SdlTtf_BlendedLine24(benchmark::State& state) {
    Setup();
    const SdlLine sdl(state);
    if (!sdl.Open()) return;
    SDL_FreeSurface(sdl.Render());
    for (auto _ : state) {
        SDL_Surface* line = sdl.Render();
        benchmark::DoNotOptimize(line);
        SDL_FreeSurface(line);
    }
}
BENCHMARK(SdlTtf_BlendedLine24)->Name("SdlTtf/BlendedLine24")->Unit(benchmark::kMicrosecond);

// The same render blended onto a 400 × 400 5-6-5 screen of the same grey at
// the same place: the work RenderSmoothText does in all, which mixes the text
// with the back surface and shows it there.
void SdlTtf_BlendedShown24(benchmark::State& state) {
    Setup();
    const SdlLine sdl(state);
    if (!sdl.Open()) return;
    SDL_Surface* screen =
        SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 16, SDL_PIXELFORMAT_RGB565);
    if (screen == nullptr) {
        state.SkipWithError("no screen surface");
        return;
    }
    SDL_FillRect(screen, nullptr, kGrey);
    SDL_FreeSurface(sdl.Render());
    for (auto _ : state) {
        SDL_Surface* line = sdl.Render();
        SDL_Rect at{16, 180, 0, 0};
        SDL_BlitSurface(line, nullptr, screen, &at);
        SDL_FreeSurface(line);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(screen);
}
BENCHMARK(SdlTtf_BlendedShown24)->Name("SdlTtf/BlendedShown24")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
