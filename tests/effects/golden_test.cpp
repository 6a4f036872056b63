// Every effect against stored pictures (tests/golden/): one table row per
// effect and depth, each drawn by the real code on a 48 x 32 headless screen
// over the same checkered background with the same sprite. 5-6-5 and 5-5-5
// rows for every effect; 24- and 32-bit rows for the effects that draw at
// every depth (the 16-bit-only ones are checked to draw nothing there, in
// depths_test.cpp). A new row fails until its picture is looked at and
// adopted (see support/golden.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "effects/effects_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/screen_effects.h"
#include "support/golden.h"
#include "support/headless_app.h"

namespace {

using ymDraw::backSurface;

// The sprite's second place in Twice, (34, 22), runs past this screen by 6 columns (34 + 20 = 54 >
// 48) and 4 rows (22 + 14 = 36 > 32), so every Twice row also pictures how an effect handles the
// right and bottom edges.
constexpr int kScreenW = 48, kScreenH = 32;
constexpr int kSpriteW = 20, kSpriteH = 14;

// Checks of 4 x 4 pixels in a blue-grey and a warm green, so that blends,
// sums and differences of every channel show.
void PaintBackground() {
    test::PaintBack([](int x, int y) {
        // Cells alternate with the parity of the 4-pixel cell indices: (5, 2) gives 1 + 0 = 1,
        // odd, so green; (9, 6) gives 2 + 1 = 3, green too; (8, 4) gives 2 + 1 = 3, green; (0, 0)
        // is blue-grey.
        return test::PixelOfRgb((x / 4 + y / 4) % 2 == 0 ? 0x6080C0 : 0x40A030);
    });
}

// A 20 x 14 object in colour ramps (red grows to the right, green
// downwards, blue steady) with black, the transparent value, in a corner
// triangle and a hole right of the middle.
int MakeSprite() {
    return test::MakeObject(kSpriteW, kSpriteH, [](int x, int y) {
        // The corner triangle holds 15 key pixels (x + y from 0 to 4 gives 1 + 2 + 3 + 4 + 5), and
        // the hole is 3 columns by 4 rows, 12 pixels. No other pixel can be 0, since blue is
        // always 0x88.
        const bool key = x + y < 5 || (x >= 12 && x < 15 && y >= 5 && y < 9);
        // The ramps stay inside their bytes, so no channel carries into the next: red peaks at
        // 0x20 + 19 × 11 = 0xF1 and green at 0x18 + 13 × 16 = 0xE8.
        return key ? 0u : test::PixelOfRgb(((0x20 + x * 11) << 16) | ((0x18 + y * 16) << 8) | 0x88);
    });
}

// The sprite whole at (4, 4), and once more across the bottom-right edge.
template <typename Blit>
void Twice(int s, Blit&& blit) {
    blit(4, 4, s);
    blit(34, 22, s);
}

// The sprite drawn plainly at (4, 4), then an in-place effect.
void Base(int s) {
    // Fire, the grain and the other in-place effects only take a rectangle of the screen, so the
    // sprite is first drawn opaquely to give them coloured pixels to work on.
    ymDraw::DrawOpaque(4, 4, s, 0, 0, kSpriteW, kSpriteH);
}

void BlendHalf(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::BlendHalf(x, y, o, 0, 0, kSpriteW, kSpriteH); });
}
void BlendAlpha(int s) {
    Twice(s,
          [](int x, int y, int o) { ymDraw::BlendAlpha(x, y, 0.3f, o, 0, 0, kSpriteW, kSpriteH); });
}
void BlendAlphaRGB(int s) {
    Twice(s, [](int x, int y, int o) {
        ymDraw::BlendAlphaRGB(x, y, 1.0f, 0.4f, 0.0f, o, 0, 0, kSpriteW, kSpriteH);
    });
}
void Crossfade(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::Crossfade(x, y, 20, o, 0, 0, kSpriteW, kSpriteH); });
}
void CrossfadeRGB(int s) {
    Twice(s, [](int x, int y, int o) {
        ymDraw::CrossfadeRGB(x, y, 31, 10, 0, o, 0, 0, kSpriteW, kSpriteH);
    });
}
void GradientAlpha(int s) {
    // The two gradient calls are placed separately rather than through Twice. The second call's
    // sprite spans (26, 16) to (46, 30), inside the screen.
    ymDraw::GradientAlpha(4, 2, 0.0f, 0.2f, 0.0f, 0, 2, 1, s, 0, 0, kSpriteW, kSpriteH);
    ymDraw::GradientAlpha(26, 16, 0.0f, 0.0f, 0.0f, 1, 0, 1, s, 0, 0, kSpriteW, kSpriteH);
}
void GradientCrossfade(int s) {
    ymDraw::GradientCrossfade(4, 2, 0, 6, 0, 0, 2, 1, s, 0, 0, kSpriteW, kSpriteH);
    ymDraw::GradientCrossfade(26, 16, 0, 0, 0, 1, 0, 1, s, 0, 0, kSpriteW, kSpriteH);
}
void BlendAdd(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::BlendAdd(x, y, o, 0, 0, kSpriteW, kSpriteH); });
}
void BlendAddLevel(int s) {
    Twice(s, [](int x, int y, int o) {
        ymDraw::BlendAddLevel(x, y, 0.5f, o, 0, 0, kSpriteW, kSpriteH);
    });
}
void BlendSubtract(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::BlendSubtract(x, y, o, 0, 0, kSpriteW, kSpriteH); });
}
void SmoothEdges(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::SmoothEdges(x, y, o, 0, 0, kSpriteW, kSpriteH); });
}
void ChannelMask(int s) {
    Twice(s, [](int x, int y, int o) {
        ymDraw::ChannelMask(x, y, 1, 0, 1, o, 0, 0, kSpriteW, kSpriteH);
    });
}
void Brightness(int s) {
    Twice(s, [](int x, int y, int o) {
        ymDraw::Brightness(x, y, 0.45f, o, 0, 0, kSpriteW, kSpriteH);
    });
}
void BrightnessRGB(int s) {
    Twice(s, [](int x, int y, int o) {
        ymDraw::BrightnessRGB(x, y, 1.0f, 0.3f, 0.6f, o, 0, 0, kSpriteW, kSpriteH);
    });
}
void Darken(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::Darken(x, y, 18, o, 0, 0, kSpriteW, kSpriteH); });
}
void DarkenRGB(int s) {
    Twice(s, [](int x, int y, int o) {
        ymDraw::DarkenRGB(x, y, 31, 12, 24, o, 0, 0, kSpriteW, kSpriteH);
    });
}
void Blur(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::Blur(x, y, 3, o, 0, 0, kSpriteW, kSpriteH); });
}
void Greyscale(int s) {
    Twice(s, [](int x, int y, int o) { ymDraw::Greyscale(x, y, o, 0, 0, kSpriteW, kSpriteH); });
}
void Glow(int s) {
    // The single glow call puts the sprite at the screen's centre: (48 − 20) / 2 = 14 and (32 −
    // 14) / 2 = 9.
    ymDraw::Glow(14, 9, 1, 1, 1, 0xFF, 1, s, 0, 0, kSpriteW, kSpriteH);
}
void Displace(int s) {
    Twice(s,
          [](int x, int y, int o) { ymDraw::Displace(x, y, 0.8f, o, 0, 0, kSpriteW, kSpriteH); });
}
void StretchEdge(int s) {
    ymDraw::StretchEdge(6, 2, 0, 12, s, 0, 0, kSpriteW, kSpriteH);
    ymDraw::StretchEdge(26, 22, 3, 6, s, 0, 0, kSpriteW, kSpriteH);
}
void Rotate(int s) {
    ymDraw::Rotate(0, 0, 26, 26, 30, s, 0, 0, kSpriteW, kSpriteH);
    ymDraw::Rotate(26, 10, 52, 36, 300, s, 0, 0, kSpriteW, kSpriteH);
}
void RotateTiled(int s) {
    ymDraw::RotateTiled(2, 2, 46, 30, 20, s, 0, 0, kSpriteW, kSpriteH);
}
void RotateZoom(int s) {
    ymDraw::RotateZoom(0, 0, 28, 32, 45, 1.3f, s, 0, 0, kSpriteW, kSpriteH);
    ymDraw::RotateZoom(28, 6, 48, 26, 180, 0.6f, s, 0, 0, kSpriteW, kSpriteH);
}
void RotateZoomTiled(int s) {
    ymDraw::RotateZoomTiled(2, 2, 46, 30, 340, 0.7f, s, 0, 0, kSpriteW, kSpriteH);
}
void RotateFloor(int s) {
    ymDraw::RotateFloor(0, 2, 48, 32, 10, 0.25f, 0.05f, 0.25f, 0.05f, 1.0f, 0.8f, 0.6f, s, 0, 0,
                        kSpriteW, kSpriteH);
}
void Wave(int s) {
    ymDraw::Wave(4, 2, 6, 9, 1, 1.2f, 0.2f, s, 0, 0, kSpriteW, kSpriteH);
}
void Tunnel(int s) {
    // The tunnel has to be built before it is drawn. Only DrawTunnel is given the sprite.
    ymDraw::BuildTunnel(12, 12, 40, 28, -1, -1, -1, 0, 0, 0);
    ymDraw::DrawTunnel(4, 2, 3, 5, s);
}
void Fire(int s) {
    Base(s);
    ymDraw::Fire(2, 2, 30, 20);
}
void FireFade(int s) {
    Base(s);
    ymDraw::FireFade(1, 0, 1, 2, 2, 30, 20);
}
void Soften(int s) {
    Base(s);
    ymDraw::Soften(2, 2, 30, 20);
}
void SoftenFade(int s) {
    Base(s);
    ymDraw::SoftenFade(0, 1, 0, 2, 2, 30, 20);
}
void Grain(int s) {
    Base(s);
    ymDraw::Grain(2, 2, 2, 40, 26);
}
void GrainRGB(int s) {
    Base(s);
    ymDraw::GrainRGB(1, 0, 0, 3, 2, 2, 40, 26);
}
void CircleMosaic(int s) {
    Base(s);
    ymDraw::CircleMosaic(16, 12, 13, 3);
}
void Magnify2(int s) {
    Base(s);
    ymDraw::Magnify2(6, 6, 10, 8, 0);
}
void Magnify4(int s) {
    Base(s);
    ymDraw::Magnify4(8, 8, 6, 5, 1);
}

// One parameter row. Its name is both the gtest name and the picture's file name.
struct GoldenCase {
    std::string name;  // the picture is tests/golden/NAME.bmp
    int depth;
    // Receives the object number returned by MakeSprite.
    void (*draw)(int sprite);
};

struct Effect {
    const char* name;
    void (*draw)(int sprite);
    // Rows with true get cases at depths 16, 15, 24 and 32. Rows with false get cases at 16 and 15
    // only.
    bool everyDepth;  // false: draws on 16-bit screens only
};

// 37 effects, 17 of them marked for every depth, give Cases() 37 × 2 + 17 × 2 = 108 rows. A name
// used here goes into the test and file names, so it must stay unique and use only letters, digits
// and underscores.
const Effect kEffects[] = {
    {"blend_half", BlendHalf, true},
    {"blend_alpha", BlendAlpha, true},
    {"blend_alpha_rgb", BlendAlphaRGB, true},
    {"crossfade", Crossfade, false},
    {"crossfade_rgb", CrossfadeRGB, false},
    {"gradient_alpha", GradientAlpha, true},
    {"gradient_crossfade", GradientCrossfade, false},
    {"blend_add", BlendAdd, false},
    {"blend_add_level", BlendAddLevel, false},
    {"blend_subtract", BlendSubtract, false},
    {"smooth_edges", SmoothEdges, false},
    {"channel_mask", ChannelMask, true},
    {"brightness", Brightness, true},
    {"brightness_rgb", BrightnessRGB, true},
    {"darken", Darken, false},
    {"darken_rgb", DarkenRGB, false},
    {"blur", Blur, false},
    {"greyscale", Greyscale, false},
    {"glow", Glow, false},
    {"displace", Displace, false},
    {"stretch_edge", StretchEdge, true},
    {"rotate", Rotate, true},
    {"rotate_tiled", RotateTiled, true},
    {"rotate_zoom", RotateZoom, true},
    {"rotate_zoom_tiled", RotateZoomTiled, true},
    {"rotate_floor", RotateFloor, false},
    {"wave", Wave, true},
    {"tunnel", Tunnel, true},
    {"fire", Fire, false},
    {"fire_fade", FireFade, false},
    {"soften", Soften, false},
    {"soften_fade", SoftenFade, false},
    {"grain", Grain, false},
    {"grain_rgb", GrainRGB, false},
    {"circle_mosaic", CircleMosaic, true},
    {"magnify2", Magnify2, true},
    {"magnify4", Magnify4, true},
};

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;
    for (const Effect& e : kEffects) {
        // The depth order here sets the row order within each effect. For example, crossfade
        // yields fx_crossfade_16 and then fx_crossfade_15, and its 24- and 32-bit rows are
        // skipped.
        for (const int depth : {16, 15, 24, 32}) {
            if (depth > 16 && !e.everyDepth) continue;
            cases.push_back(
                {std::string("fx_") + e.name + "_" + std::to_string(depth), depth, e.draw});
        }
    }
    return cases;
}

// Found by argument-dependent lookup because it shares GoldenCase's namespace. gtest then reports
// a failing row by its name rather than by a dump of the struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, MatchesItsStoredPicture) {
    const GoldenCase& c = GetParam();
    // Seeding must come before the screen opens, because that is when the noise is drawn. A fixed
    // seed makes fire, grain and the other noise-driven rows draw the same picture on every run,
    // so they can be matched against a stored one.
    std::srand(1);  // NoiseTable, which screen set-up fills from rand()
    test::OpenScreenAtDepth(c.depth, kScreenW, kScreenH);
    PaintBackground();
    c.draw(MakeSprite());
    // The comparison is made on the back surface, where every effect above draws, against
    // tests/golden/NAME.bmp for this row.
    EXPECT_TRUE(test::MatchesGolden(c.name, *backSurface));
}

// Cases() runs once, when the suite is registered, so the test list is fixed by kEffects at
// start-up.
INSTANTIATE_TEST_SUITE_P(Effects, Golden, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& row) {
                             // Reusing the row name makes the gtest name and the picture name
                             // identical, e.g.
                             // Effects/Golden.MatchesItsStoredPicture/fx_blend_half_24 checks
                             // fx_blend_half_24.bmp.
                             return row.param.name;
                         });

}  // namespace
