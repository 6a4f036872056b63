// Every fast path against its plain per-pixel walk, bit for bit, on random
// surfaces from a fixed seed: odd widths (vector tails), clipped corners,
// transparent pixels and, on 5-5-5, values with the unused top bit set.
#include <gtest/gtest.h>

#include <vector>

#include "effects/effects_fixture.h"
#include "lib/draw/blit.h"
#include "lib/effects/effect_blits.h"
#include "lib/effects/reference_walks.h"

namespace {

// Parameterised by screen depth: the instances run 16 (5-6-5) and 15 (5-5-5).
class FastPaths : public testing::TestWithParam<int> {};

// This generator uses the same constants as test::RandomPixel. Next drops the low 8 bits of the
// state.
struct Rng {
    std::uint32_t state;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    // Both bounds are included: Between(0, 20) yields one of 21 values.
    int Between(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }
};

// Any 16-bit value, one in eight of them 0 (transparent).
std::uint32_t RawPixel(Rng& rng) {
    // A zero draws one number from the generator, and any other value draws two. The full 16 bits
    // include 5-5-5's unused top bit.
    return rng.Next() % 8 == 0 ? 0u : (rng.Next() & 0xFFFFu);
}

// Pixels are stored row by row, so index i is (i % width, i / width); the message at 429 relies on
// every screen here being 64 wide.
std::vector<std::uint32_t> Snapshot() {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < ymDraw::backSurface->height; ++y) {
        for (int x = 0; x < ymDraw::backSurface->width; ++x) all.push_back(test::Back(x, y));
    }
    return all;
}

void Restore(const std::vector<std::uint32_t>& all) {
    int i = 0;
    for (int y = 0; y < ymDraw::backSurface->height; ++y) {
        for (int x = 0; x < ymDraw::backSurface->width; ++x) {
            test::SetPixelValue(ymDraw::backSurface, x, y, all[i++]);
        }
    }
}

// Runs `fast` and `reference` (each given the round's random numbers) from
// the same back surface and compares every pixel.
template <typename Fast, typename Reference>
void Compare(Fast&& fast, Reference&& reference) {
    // A fixed seed gives the same surfaces and arguments on every run.
    Rng rng{12345u};
    // The 37 × 29 source is made once and shared by all 60 rounds.
    const int source = test::MakeObject(37, 29, [&](int, int) { return RawPixel(rng); });
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        test::PaintBack([&](int, int) { return RawPixel(rng); });
        const std::uint32_t seed = rng.Next();
        const std::vector<std::uint32_t> before = Snapshot();
        // Both sides start from one seed, so their lambdas get the same arguments only if they
        // draw numbers in the same order.
        Rng a{seed}, b{seed};
        ASSERT_EQ(fast(source, a), 1);
        const std::vector<std::uint32_t> fastResult = Snapshot();
        // The reference starts from the same back surface as the fast path.
        Restore(before);
        ASSERT_EQ(reference(source, b), 1);
        const std::vector<std::uint32_t> referenceResult = Snapshot();
        for (std::size_t i = 0; i < fastResult.size(); ++i) {
            ASSERT_EQ(fastResult[i], referenceResult[i])
                << "first difference at pixel " << i % 64 << "," << i / 64;
        }
    }
}

// A random source rectangle and destination, some across the screen's edges.
struct Placement {
    int x, y, left, top, right, bottom;
};
// Right may equal left, and bottom may equal top, giving empty sources. Right reaches 37, the
// source's width. x in −20…60 on a 64-wide screen crosses both edges.
Placement Place(Rng& r) {
    const int left = r.Between(0, 20), top = r.Between(0, 15);
    return {r.Between(-20, 60),  r.Between(-15, 45), left, top,
            r.Between(left, 37), r.Between(top, 29)};
}

TEST_P(FastPaths, BlendAddMatchesTheTableWalk) {
    test::OpenScreenAtDepth(GetParam(), 64, 48);
    Compare(
        [](int s, Rng& r) {
            const Placement p = Place(r);
            return ymDraw::BlendAdd(p.x, p.y, s, p.left, p.top, p.right, p.bottom);
        },
        [](int s, Rng& r) {
            const Placement p = Place(r);
            return ymDraw::effects::BlendAddReference(p.x, p.y, s, p.left, p.top, p.right,
                                                      p.bottom);
        });
}

TEST_P(FastPaths, CrossfadeMatchesTheTableWalk) {
    test::OpenScreenAtDepth(GetParam(), 64, 48);
    Compare(
        [](int s, Rng& r) {
            const Placement p = Place(r);
            // Levels −2 and 33 exercise the holding to 0 and 31.
            return ymDraw::CrossfadeRGB(p.x, p.y, r.Between(-2, 33), r.Between(0, 31),
                                        r.Between(0, 31), s, p.left, p.top, p.right, p.bottom);
        },
        [](int s, Rng& r) {
            const Placement p = Place(r);
            return ymDraw::effects::CrossfadeRGBReference(p.x, p.y, r.Between(-2, 33),
                                                          r.Between(0, 31), r.Between(0, 31), s,
                                                          p.left, p.top, p.right, p.bottom);
        });
}

float Factor(Rng& r) {
    // Factors run from −0.05 to 1.1, so values below 0 and above 1 both occur.
    return static_cast<float>(r.Between(-50, 1100)) / 1000.0f;
}

TEST_P(FastPaths, AlphaMatchesTheSinglePrecisionWalk) {
    test::OpenScreenAtDepth(GetParam(), 64, 48);
    Compare(
        [](int s, Rng& r) {
            const Placement p = Place(r);
            const float red = Factor(r), green = Factor(r), blue = Factor(r);
            return ymDraw::BlendAlphaRGB(p.x, p.y, red, green, blue, s, p.left, p.top, p.right,
                                         p.bottom);
        },
        [](int s, Rng& r) {
            const Placement p = Place(r);
            const float red = Factor(r), green = Factor(r), blue = Factor(r);
            return ymDraw::effects::BlendAlphaRGBReference(p.x, p.y, red, green, blue, s, p.left,
                                                           p.top, p.right, p.bottom);
        });
}

TEST_P(FastPaths, RotateZoomMatchesThePlainWalk) {
    test::OpenScreenAtDepth(GetParam(), 64, 48);
    // The box's width (0–90) and height (0–70) can be zero. Angles cover more than a full turn
    // each way, and zoom runs from −3 to 3, including 0.
    const auto args = [](Rng& r, int* box, int* angle, float* zoom, Placement* p) {
        *p = Place(r);
        box[0] = r.Between(-30, 50);
        box[1] = r.Between(-30, 40);
        box[2] = box[0] + r.Between(0, 90);
        box[3] = box[1] + r.Between(0, 70);
        *angle = r.Between(-400, 800);
        *zoom = static_cast<float>(r.Between(-3000, 3000)) / 1000.0f;
    };
    Compare(
        [&](int s, Rng& r) {
            int box[4], angle;
            float zoom;
            Placement p;
            args(r, box, &angle, &zoom, &p);
            return ymDraw::RotateZoom(box[0], box[1], box[2], box[3], angle, zoom, s, p.left, p.top,
                                      p.right, p.bottom);
        },
        [&](int s, Rng& r) {
            int box[4], angle;
            float zoom;
            Placement p;
            args(r, box, &angle, &zoom, &p);
            return ymDraw::effects::RotateZoomReference(box[0], box[1], box[2], box[3], angle, zoom,
                                                        s, p.left, p.top, p.right, p.bottom);
        });
}

// The name generator turns the two instances into Rgb565 and Rgb555.
INSTANTIATE_TEST_SUITE_P(Depths, FastPaths, testing::Values(16, 15),
                         [](const testing::TestParamInfo<int>& depth) {
                             return depth.param == 16 ? std::string("Rgb565")
                                                      : std::string("Rgb555");
                         });

}  // namespace
