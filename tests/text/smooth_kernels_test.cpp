// The fast reductions against the obvious one, bit for bit, on random
// sparse "text" from a fixed seed: every pixel size and register width,
// buffers of any colours or of one or two inks, areas cut at every edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "lib/text/smooth_kernels.h"
#include "platform/vector_units.h"

namespace sm = ymDraw::smooth;

namespace {

constexpr int kWidth = 97, kHeight = 41;  // odd sizes: no lucky alignment

struct Memory {
    int bytes;
    int pitch;
    std::vector<std::uint8_t> pixels;
    // Random pixels, emptyPercent of them 0; with `inks`, every other pixel
    // is one of the (nonzero) inks.
    Memory(int b, std::mt19937& rng, int emptyPercent, std::vector<std::uint32_t> inks = {})
        : bytes(b), pitch(kWidth * b + 6) {
        pixels.resize(static_cast<std::size_t>(pitch) * kHeight);
        for (std::size_t i = 0; i < pixels.size(); i += static_cast<std::size_t>(bytes)) {
            const bool empty = static_cast<int>(rng() % 100) < emptyPercent;
            const std::uint32_t ink = inks.empty() ? rng() : inks[rng() % inks.size()];
            for (int k = 0; k < bytes && i + k < pixels.size(); ++k)
                pixels[i + k] = empty ? 0 : static_cast<std::uint8_t>(ink >> (8 * k));
        }
    }
    sm::Plane Plane() { return {pixels.data(), pitch, pixels.size()}; }
};

// Jobs that cut the source area at each edge, start outside it, or fill it.
std::vector<sm::Job> Jobs() {
    return {
        {0, 0, 48, 20, 0, 0, 0, 0, 96, 40},       // the whole area
        {3, 2, 40, 17, 5, 3, 5, 3, 85, 37},       // inside, odd offsets
        {0, 0, 30, 12, -7, -5, 0, 0, 53, 19},     // centres left of and above the area
        {10, 5, 44, 18, 10, 6, 10, 6, 97, 41},    // running past the right and bottom
        {0, 0, 1, 1, 95, 39, 95, 39, 97, 41},     // one pixel in the corner
        {0, 0, 20, 10, 200, 200, 97, 41, 97, 41}  // nothing of the source to read
    };
}

// Source buffers: random colours, text in one ink, text in two inks, and
// text in two inks with one pixel of a third (somewhere every job reads).
struct Buffer {
    const char* name;
    std::vector<std::uint32_t> inks;
    bool stray;
};
const Buffer kBuffers[] = {
    {"random colours", {}, false},
    {"one ink", {0xFFDF}, false},
    {"two inks", {0xFFDF, 0x1234}, false},
    {"two inks and a stray pixel", {0xFFDF, 0x1234}, true},
};

template <typename Mix, typename Fast>
void Compare(const Mix& mix, Fast fast) {
    std::mt19937 rng(20240601u + Mix::kBytes);
    for (const Buffer& buffer : kBuffers) {
        for (const int emptyPercent : {0, 70, 97}) {
            Memory source(Mix::kBytes, rng, emptyPercent, buffer.inks);
            if (buffer.stray) {
                for (int y = 0; y < kHeight; y += 3)
                    source.pixels[y * source.pitch + 2 * 96] = 0x55;
            }
            Memory back(Mix::kBytes, rng, 10);
            for (const sm::Job& job : Jobs()) {
                Memory expected(Mix::kBytes, rng, 50);
                Memory actual = expected;
                sm::ReduceReference(mix, job, source.Plane(), expected.Plane(), back.Plane());
                fast(mix, job, source.Plane(), actual.Plane(), back.Plane());
                ASSERT_EQ(actual.pixels, expected.pixels)
                    << Mix::kBytes << " bytes, " << buffer.name << ", " << emptyPercent
                    << "% empty, job at " << job.left << "," << job.top << " of " << job.w << "x"
                    << job.h;
            }
        }
    }
}

sm::ColumnSums sums;

}  // namespace

// Every register width the processor has, each with the inks it is told of
// right, wrong, or none.
TEST(SmoothKernels, SixteenBitMatchesTheReference) {
    const platform::VectorWidth widest = platform::WidestVectors();
    const sm::Inks told[] = {{0xFFDF, 0x1234}, {0xFFDF, 0xFFDF}, {0x1234, 0}, {0, 0}};
    for (const sm::Pixels16 mix : {sm::Pixels16{{11, 6, 0}}, sm::Pixels16{{10, 5, 0}}}) {
        for (const auto width : {platform::VectorWidth::k128, platform::VectorWidth::k256,
                                 platform::VectorWidth::k512}) {
            if (width > widest) continue;
            platform::LimitVectorWidth(width);
            for (const sm::Inks& inks : told) {
                SCOPED_TRACE(testing::Message() << "width " << static_cast<int>(width) << ", inks "
                                                << inks.first << " and " << inks.second);
                Compare(mix, [&](const sm::Pixels16& m, const sm::Job& j, const sm::Plane& src,
                                 const sm::Plane& t,
                                 const sm::Plane& b) { sm::ReduceFast16(m, j, src, t, b, inks); });
            }
        }
        Compare(mix,
                [](const sm::Pixels16& m, const sm::Job& j, const sm::Plane& s, const sm::Plane& t,
                   const sm::Plane& b) { sm::ReduceFast(m, j, s, t, b, sums); });
    }
}

TEST(SmoothKernels, TwentyFourBitMatchesTheReference) {
    Compare(sm::Pixels24{},
            [](const sm::Pixels24& m, const sm::Job& j, const sm::Plane& s, const sm::Plane& t,
               const sm::Plane& b) { sm::ReduceFast(m, j, s, t, b, sums); });
}

TEST(SmoothKernels, ThirtyTwoBitMatchesTheReference) {
    Compare(sm::Pixels32{{16, 8, 0}},
            [](const sm::Pixels32& m, const sm::Job& j, const sm::Plane& s, const sm::Plane& t,
               const sm::Plane& b) { sm::ReduceFast(m, j, s, t, b, sums); });
}
