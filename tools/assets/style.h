// The house palette and a few constants every picture shares, so all of them
// read as one set: soft pastels, one warm near-black for every outline.
#pragma once

#include <cstdint>
#include <numbers>

#include "tools/assets/canvas.h"

namespace assets::style {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Outlines and dark text. Warm and well above black: black is transparent.
constexpr Rgb kInk{0x4a, 0x3b, 0x3c};
constexpr Rgb kInkSoft{0x8a, 0x76, 0x74};
constexpr Rgb kWhite{0xff, 0xff, 0xff};
constexpr Rgb kCream{0xff, 0xf7, 0xe6};
constexpr Rgb kPaper{0xff, 0xfc, 0xf6};
constexpr Rgb kPink{0xf7, 0xa8, 0xb8};
constexpr Rgb kPinkPale{0xfd, 0xe4, 0xea};
constexpr Rgb kCoral{0xf2, 0x86, 0x7a};
constexpr Rgb kMint{0xa9, 0xdf, 0xc6};
constexpr Rgb kMintPale{0xe3, 0xf6, 0xec};
constexpr Rgb kSky{0xae, 0xd8, 0xf2};
constexpr Rgb kSkyPale{0xe6, 0xf3, 0xfb};
constexpr Rgb kLavender{0xc9, 0xbd, 0xec};
constexpr Rgb kYellow{0xf8, 0xd5, 0x5a};
constexpr Rgb kYellowPale{0xfd, 0xf1, 0xc4};
constexpr Rgb kOrange{0xf7, 0xb0, 0x5e};
// Grains of pollen: deeper than the pastels so they stand out on the wall.
constexpr Rgb kPollen{0xf0, 0xb8, 0x1c};
constexpr Rgb kSkin{0xfc, 0xdc, 0xc0};
constexpr Rgb kSkinShade{0xf0, 0xbe, 0x9e};
constexpr Rgb kBlush{0xf7, 0xa7, 0xa0};
constexpr Rgb kHair{0x6e, 0x4e, 0x42};
constexpr Rgb kWood{0xcf, 0x93, 0x5f};
constexpr Rgb kWoodDark{0xa8, 0x6e, 0x45};
constexpr Rgb kWoodLight{0xe6, 0xb7, 0x85};
constexpr Rgb kIndigo{0x5d, 0x76, 0xb8};
constexpr Rgb kIndigoPale{0x9b, 0xb2, 0xe3};
constexpr Rgb kShadow{0xe4, 0xe0, 0xdc};

// Outline widths: pictures of people and things, and small icons.
constexpr float kLine = 2.0f;
constexpr float kThinLine = 1.5f;

// A fixed-seed generator for scattered decorations: the same pictures on
// every build.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    // Uniform in [low, high).
    float Next(float low, float high) {
        state_ = state_ * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state_ >> 8) / 16777216.0f;
    }

  private:
    uint32_t state_;
};

}  // namespace assets::style
