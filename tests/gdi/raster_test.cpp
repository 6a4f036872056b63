// The shape rasterisers: each fast path against its slow, plainly right
// reference on random shapes from a fixed seed, pixel for pixel, and the
// rules they follow on small cases whose pixels can be counted by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/bezier_flatten.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/pen_raster.h"
#include "platform/gdi/polygon_raster.h"

namespace {

using platform::POINT;
using platform::gdi::ClipBox;
using platform::gdi::SpanSink;

constexpr int kWidth = 64, kHeight = 48;

// How often each pixel of a 64 × 48 area was handed out. A run outside the
// clip box, or an empty one, is a failure of its own.
struct Grid {
    ClipBox clip{0, 0, kWidth, kHeight};
    std::vector<int> hits = std::vector<int>(kWidth * kHeight, 0);
    int badRuns = 0;

    SpanSink Sink() { return SpanSink{Record, this}; }
    static void Record(void* context, int y, int left, int right) {
        Grid& g = *static_cast<Grid*>(context);
        if (left >= right || y < g.clip.top || y >= g.clip.bottom || left < g.clip.left ||
            right > g.clip.right) {
            ++g.badRuns;
            return;
        }
        for (int x = left; x < right; ++x) ++g.hits[y * kWidth + x];
    }
    int At(int x, int y) const { return hits[y * kWidth + x]; }
    int Count() const {
        int n = 0;
        for (int h : hits) n += h;
        return n;
    }
};

// The first pixel where two grids differ, or "" when they agree.
std::string Difference(const Grid& fast, const Grid& reference) {
    if (fast.badRuns != 0) return std::to_string(fast.badRuns) + " runs outside the clip box";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (fast.At(x, y) != reference.At(x, y)) {
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): fast " +
                       std::to_string(fast.At(x, y)) + " times, reference " +
                       std::to_string(reference.At(x, y));
            }
        }
    }
    return "";
}

// A random clip box inside the area: sometimes all of it, sometimes a strip.
ClipBox RandomClip(std::mt19937& rng) {
    if (rng() % 3 == 0) return ClipBox{0, 0, kWidth, kHeight};
    const int l = static_cast<int>(rng() % kWidth), t = static_cast<int>(rng() % kHeight);
    const int r = l + 1 + static_cast<int>(rng() % (kWidth - l));
    const int b = t + 1 + static_cast<int>(rng() % (kHeight - t));
    return ClipBox{l, t, r, b};
}

// Coordinates around the area, often well outside it.
int Coordinate(std::mt19937& rng, int size) {
    switch (rng() % 4) {
        case 0:
            return static_cast<int>(rng() % 4000) - 2000;
        default:
            return static_cast<int>(rng() % (size + 40)) - 20;
    }
}

TEST(ThinLines, TheFastWalkDrawsTheReferencesPixels) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 20000; ++round) {
        const int x1 = Coordinate(rng, kWidth), y1 = Coordinate(rng, kHeight);
        const int x2 = Coordinate(rng, kWidth), y2 = Coordinate(rng, kHeight);
        Grid fast, reference;
        fast.clip = reference.clip = RandomClip(rng);
        platform::gdi::RasterThinLine(x1, y1, x2, y2, fast.clip, fast.Sink());
        platform::gdi::RasterThinLineReference(x1, y1, x2, y2, reference.clip, reference.Sink());
        ASSERT_EQ(Difference(fast, reference), "")
            << "line (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
    }
}

TEST(ThinLines, FarAwayEndsAreWalkedOnlyWhereTheyShow) {
    // Ends near the coordinate limit: the fast walk skips to the visible
    // part; the reference walks 2^28 steps, so it checks a few only.
    const int far = 1 << 27;
    const int lines[][4] = {{-far, 10, far, 30}, {5, -far, 40, far}, {-far, -far, far, far}};
    for (const auto& l : lines) {
        Grid fast;
        platform::gdi::RasterThinLine(l[0], l[1], l[2], l[3], fast.clip, fast.Sink());
        EXPECT_EQ(fast.badRuns, 0);
        EXPECT_GT(fast.Count(), 0);
    }
    Grid fast, reference;
    platform::gdi::RasterThinLine(-far, 10, far, 30, fast.clip, fast.Sink());
    platform::gdi::RasterThinLineReference(-far, 10, far, 30, reference.clip, reference.Sink());
    EXPECT_EQ(Difference(fast, reference), "");
}

TEST(ThinLines, TheEndPointIsLeftOut) {
    struct Case {
        int x1, y1, x2, y2;
        int pixels;
        int lastX, lastY;  // the last pixel drawn
    };
    const Case cases[] = {
        {0, 0, 10, 0, 10, 9, 0},  // level: 0 … 9
        {10, 5, 0, 5, 10, 1, 5},  // right to left: 10 … 1
        {3, 1, 3, 7, 6, 3, 6},    // upright
        {0, 0, 5, 5, 5, 4, 4},    // diagonal
        {2, 2, 2, 2, 0, -1, -1},  // no length: nothing
    };
    for (const Case& c : cases) {
        Grid g;
        platform::gdi::RasterThinLine(c.x1, c.y1, c.x2, c.y2, g.clip, g.Sink());
        EXPECT_EQ(g.Count(), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        if (c.pixels > 0) {
            EXPECT_EQ(g.At(c.lastX, c.lastY), 1);
            EXPECT_EQ(g.At(c.x2, c.y2), 0);
            EXPECT_EQ(g.At(c.x1, c.y1), 1);
        }
    }
}

TEST(WideSegments, TheRowRunsAreTheReferencesPixels) {
    std::mt19937 rng(977);
    for (int round = 0; round < 4000; ++round) {
        const int x1 = Coordinate(rng, kWidth), y1 = Coordinate(rng, kHeight);
        int x2 = Coordinate(rng, kWidth), y2 = Coordinate(rng, kHeight);
        if (round % 5 == 0) {  // short segments, where the round ends dominate
            x2 = x1 + static_cast<int>(rng() % 7) - 3;
            y2 = y1 + static_cast<int>(rng() % 7) - 3;
        }
        const int width = 2 + static_cast<int>(rng() % (round % 10 == 0 ? 90 : 12));
        Grid fast, reference;
        fast.clip = reference.clip = RandomClip(rng);
        platform::gdi::RasterWideSegment(x1, y1, x2, y2, width, fast.clip, fast.Sink());
        platform::gdi::RasterWideSegmentReference(x1, y1, x2, y2, width, reference.clip,
                                                  reference.Sink());
        ASSERT_EQ(Difference(fast, reference), "") << "segment (" << x1 << ", " << y1 << ") to ("
                                                   << x2 << ", " << y2 << "), width " << width;
    }
}

TEST(WideSegments, ALevelLineOfWidthWCoversWRows) {
    for (int width = 2; width <= 7; ++width) {
        Grid g;
        platform::gdi::RasterWideSegment(10, 20, 40, 20, width, g.clip, g.Sink());
        int rows = 0;
        for (int y = 0; y < kHeight; ++y) rows += g.At(25, y);
        EXPECT_EQ(rows, width) << "width " << width;
    }
}

TEST(WideSegments, EndsAreRoundAndNoLengthDrawsNothing) {
    Grid g;
    platform::gdi::RasterWideSegment(20, 20, 30, 20, 9, g.clip, g.Sink());
    EXPECT_EQ(g.At(16, 20), 1);  // the cap reaches 4 pixels beyond the end...
    EXPECT_EQ(g.At(15, 20), 0);
    EXPECT_EQ(g.At(16, 16), 0);  // ...but not into the corner: it is round
    EXPECT_EQ(g.At(20, 16), 1);
    Grid none;
    platform::gdi::RasterWideSegment(20, 20, 20, 20, 9, none.clip, none.Sink());
    EXPECT_EQ(none.Count(), 0);
}

std::vector<POINT> RandomPolygon(std::mt19937& rng) {
    std::vector<POINT> points(3 + rng() % 10);
    for (POINT& p : points) {
        p.x = Coordinate(rng, kWidth) / (rng() % 2 == 0 ? 1 : 20);
        p.y = Coordinate(rng, kHeight) / (rng() % 2 == 0 ? 1 : 20);
    }
    return points;
}

TEST(PolygonFill, TheRowRunsAreTheReferencesPixels) {
    std::mt19937 rng(31337);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<POINT> points = RandomPolygon(rng);
        const int n = static_cast<int>(points.size());
        Grid fast, reference;
        fast.clip = reference.clip = RandomClip(rng);
        platform::gdi::RasterPolygonFill(points.data(), n, fast.clip, fast.Sink());
        platform::gdi::RasterPolygonFillReference(points.data(), n, reference.clip,
                                                  reference.Sink());
        ASSERT_EQ(Difference(fast, reference), "") << "round " << round << ", " << n << " points";
    }
}

TEST(PolygonFill, ASquareFillsItsPixelsAndNoMore) {
    const POINT square[] = {{2, 3}, {12, 3}, {12, 13}, {2, 13}};
    Grid g;
    platform::gdi::RasterPolygonFill(square, 4, g.clip, g.Sink());
    EXPECT_EQ(g.Count(), 100);
    EXPECT_EQ(g.At(2, 3), 1);
    EXPECT_EQ(g.At(11, 12), 1);
    EXPECT_EQ(g.At(12, 12), 0);
    EXPECT_EQ(g.At(11, 13), 0);
}

TEST(PolygonFill, TwoTrianglesSharingAnEdgeFillTheSquareOnce) {
    const POINT lower[] = {{0, 0}, {20, 20}, {0, 20}};
    const POINT upper[] = {{0, 0}, {20, 0}, {20, 20}};
    Grid g;
    platform::gdi::RasterPolygonFill(lower, 3, g.clip, g.Sink());
    platform::gdi::RasterPolygonFill(upper, 3, g.clip, g.Sink());
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) ASSERT_EQ(g.At(x, y), 1) << x << "," << y;
    }
    EXPECT_EQ(g.Count(), 400);
}

TEST(PolygonFill, TheAlternateRuleLeavesAStarsMiddleEmpty) {
    // A five-pointed star drawn in one stroke: its middle is crossed twice.
    const POINT star[] = {{32, 2}, {44, 44}, {6, 17}, {58, 17}, {20, 44}};
    Grid g;
    platform::gdi::RasterPolygonFill(star, 5, g.clip, g.Sink());
    EXPECT_EQ(g.At(32, 26), 0);  // the middle
    EXPECT_EQ(g.At(32, 8), 1);   // the top point
    EXPECT_EQ(g.At(10, 18), 1);  // the left point
}

TEST(PolygonFill, FewerThanThreePointsEncloseNothing) {
    const POINT two[] = {{0, 0}, {30, 30}};
    Grid g;
    platform::gdi::RasterPolygonFill(two, 2, g.clip, g.Sink());
    platform::gdi::RasterPolygonFill(nullptr, 5, g.clip, g.Sink());
    EXPECT_EQ(g.Count(), 0);
}

// The points a flattening hands out.
std::vector<POINT> Flatten(const std::vector<POINT>& controls) {
    std::vector<POINT> out;
    platform::gdi::FlattenBeziers(
        controls.data(), static_cast<int>(controls.size()),
        [](void* context, POINT p) { static_cast<std::vector<POINT>*>(context)->push_back(p); },
        &out);
    return out;
}

// Distance from p to the nearest of many points along the curve.
double DistanceToCurve(const POINT* c, POINT p) {
    double best = 1e18;
    for (int i = 0; i <= 20000; ++i) {
        const double t = i / 20000.0, s = 1 - t;
        const double x = s * s * s * c[0].x + 3 * s * s * t * c[1].x + 3 * s * t * t * c[2].x +
                         t * t * t * c[3].x;
        const double y = s * s * s * c[0].y + 3 * s * s * t * c[1].y + 3 * s * t * t * c[2].y +
                         t * t * t * c[3].y;
        best = std::min(best, std::hypot(x - p.x, y - p.y));
    }
    return best;
}

TEST(Beziers, ThePolylineRunsFromStartToEndCloseToTheCurve) {
    std::mt19937 rng(4242);
    for (int round = 0; round < 40; ++round) {
        std::vector<POINT> c(4);
        for (POINT& p : c) {
            p.x = static_cast<int>(rng() % 400) - 50;
            p.y = static_cast<int>(rng() % 400) - 50;
        }
        const std::vector<POINT> line = Flatten(c);
        ASSERT_GE(line.size(), 2u);
        EXPECT_EQ(line.front().x, c[0].x);
        EXPECT_EQ(line.front().y, c[0].y);
        EXPECT_EQ(line.back().x, c[3].x);
        EXPECT_EQ(line.back().y, c[3].y);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A quarter pixel from the curve, and half a pixel of rounding.
            EXPECT_LE(DistanceToCurve(c.data(), line[i]), 0.75 + 1e-9) << "round " << round;
            if (i > 0) {
                EXPECT_FALSE(line[i].x == line[i - 1].x && line[i].y == line[i - 1].y);
            }
        }
    }
}

TEST(Beziers, OnlyOnePlusThreeNPointsMakeCurves) {
    EXPECT_FALSE(platform::gdi::IsBezierCount(1));
    EXPECT_FALSE(platform::gdi::IsBezierCount(3));
    EXPECT_TRUE(platform::gdi::IsBezierCount(4));
    EXPECT_FALSE(platform::gdi::IsBezierCount(5));
    EXPECT_TRUE(platform::gdi::IsBezierCount(7));
    EXPECT_TRUE(Flatten({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}).empty());
    // Two curves meet at the shared point, which is handed out once.
    const std::vector<POINT> two =
        Flatten({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {30, 10}, {30, 20}, {40, 20}});
    EXPECT_EQ(two.back().x, 40);
    int atJoin = 0;
    for (const POINT& p : two) atJoin += p.x == 20 && p.y == 10;
    EXPECT_EQ(atJoin, 1);
}

}  // namespace
