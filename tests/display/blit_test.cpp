// Surfaces and copies of the display service: the fast copy against the slow
// reference on random surfaces, result codes, lost surfaces, fills, scaling.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/display/blit.h"
#include "platform/display/display.h"
#include "platform/display/surface.h"
#include "support/pictures.h"

namespace {

namespace dd = platform::display;

// Two-, three- and four-byte pixels are all covered by the tests that loop over these formats.
const dd::PixelFormat kFormats[] = {dd::kFormat555, dd::kFormat565, dd::kFormat888,
                                    dd::kFormat8888};

// Reads the pixel at (x, y) through the service's own address and load helpers, so each format's
// byte width is honoured.
std::uint32_t PixelAt(const dd::Surface* s, int x, int y) {
    return dd::LoadPixel(dd::PixelAddress(s, x, y), s->format.bytesPerPixel);
}

// Sets every pixel, writing the key with a chance of keyPercent in 100 and a random value
// otherwise. StorePixel keeps only the pixel's own bytes, so a random value can still equal the
// key by chance, even when keyPercent is 0.
void Randomise(dd::Surface* s, std::mt19937& rng, std::uint32_t key, int keyPercent) {
    for (int y = 0; y < s->height; ++y) {
        for (int x = 0; x < s->width; ++x) {
            const std::uint32_t v = static_cast<int>(rng() % 100) < keyPercent ? key : rng();
            dd::StorePixel(dd::PixelAddress(s, x, y), s->format.bytesPerPixel, v);
        }
    }
}

// Pitch must be a multiple of 4 and hold a whole row: 7 pixels of 3 bytes is 21, so the pitch must
// be at least 24. Zero, negative and oversized sides give nullptr. A surface asked for without the
// system-memory cap is placed in video memory.
TEST(Surface, SizesPitchAndRefusedSizes) {
    for (const dd::PixelFormat& f : kFormats) {
        dd::Surface* s = dd::CreateSurfaceInFormat(7, 3, dd::DDSCAPS_SYSTEMMEMORY, f);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->pitch % 4, 0);
        EXPECT_GE(s->pitch, 7 * f.bytesPerPixel);
        EXPECT_FALSE(s->videoMemory);
        dd::ReleaseSurface(s);
    }
    EXPECT_EQ(dd::CreateSurface(0, 5, 0), nullptr);
    EXPECT_EQ(dd::CreateSurface(5, -1, 0), nullptr);
    EXPECT_EQ(dd::CreateSurface(dd::kMaxSurfaceSide + 1, 1, 0), nullptr);
    dd::Surface* video = dd::CreateSurface(4, 4, dd::DDSCAPS_OFFSCREENPLAIN);
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->videoMemory);
    EXPECT_EQ(video->format.bitsPerPixel, 16);  // the desktop's depth by default
    dd::ReleaseSurface(video);
}

TEST(Blit, FastCopyMatchesTheReferenceBitForBit) {
    // A fixed seed makes every round, and any failing round, the same from run to run.
    std::mt19937 rng(20240611);
    for (const dd::PixelFormat& f : kFormats) {
        for (int round = 0; round < 300; ++round) {
            // Every fourth round is a keyed copy exactly eight pixels wide,
            // the width the kernel has its own path for.
            const bool eight = round % 4 == 0;
            // Rounds for the eight-pixel path start every width at 8, so an eight-wide rectangle
            // always fits in both source and destination.
            const int sw = (eight ? 8 : 1) + static_cast<int>(rng() % 40);
            const int sh = 1 + static_cast<int>(rng() % 20);
            const int dw = (eight ? 8 : 1) + static_cast<int>(rng() % 40);
            const int dh = 1 + static_cast<int>(rng() % 20);
            dd::Surface* src = dd::CreateSurfaceInFormat(sw, sh, dd::DDSCAPS_SYSTEMMEMORY, f);
            dd::Surface* a = dd::CreateSurfaceInFormat(dw, dh, dd::DDSCAPS_SYSTEMMEMORY, f);
            dd::Surface* b = dd::CreateSurfaceInFormat(dw, dh, dd::DDSCAPS_SYSTEMMEMORY, f);
            // The key must fit the pixel's bits: two bytes give 0xFFFF. Four bytes take the full
            // mask because shifting 1 by 32 is undefined.
            const std::uint32_t mask =
                f.bytesPerPixel == 4 ? 0xFFFFFFFFu : (1u << (8 * f.bytesPerPixel)) - 1;
            const std::uint32_t key = rng() & mask;
            Randomise(src, rng, key, 25);
            Randomise(a, rng, key, 0);
            // Both destinations start identical, so any later difference comes from the two copies
            // alone.
            std::memcpy(b->pixels, a->pixels, static_cast<std::size_t>(a->pitch) * dh);
            dd::SetColorKey(src, key);
            // In eight-wide rounds l stays at most sw - 8, so r = l + 8 fits: with sw = 8, l is 0
            // and r is 8. The rectangle is then cut to the destination's size, and x and y are
            // chosen so it lands wholly inside.
            const int l = static_cast<int>(rng() % (eight ? sw - 7 : sw));
            const int t = static_cast<int>(rng() % sh);
            int r = eight ? l + 8 : l + static_cast<int>(rng() % (sw - l + 1));
            int btm = t + static_cast<int>(rng() % (sh - t + 1));
            if (r - l > dw) r = l + dw;
            if (btm - t > dh) btm = t + dh;
            const int x = static_cast<int>(rng() % (dw - (r - l) + 1));
            const int y = static_cast<int>(rng() % (dh - (btm - t) + 1));
            const platform::RECT rect{l, t, r, btm};
            // Eight-wide rounds fall on multiples of 4, which are even, so they always use the
            // key.
            const std::uint32_t flags =
                (round % 2 == 0) ? dd::DDBLTFAST_SRCCOLORKEY : dd::DDBLTFAST_NOCOLORKEY;
            ASSERT_EQ(dd::BltFast(a, x, y, src, &rect, flags | dd::DDBLTFAST_WAIT), dd::DD_OK);
            ASSERT_EQ(dd::BltFastReference(b, x, y, src, &rect, flags), dd::DD_OK);
            ASSERT_TRUE(test::SameSurface("fast_vs_reference", *a, *b))
                << "format " << f.bitsPerPixel << " round " << round;
            dd::ReleaseSurface(src);
            dd::ReleaseSurface(a);
            dd::ReleaseSurface(b);
        }
    }
}

// A copy within one surface reads every pixel before it is overwritten, in
// whichever direction the rectangles overlap.
TEST(Blit, OverlappingCopiesWithinOneSurfaceMoveThePictureIntact) {
    // Offsets move the picture right, left, down, up and diagonally, so overlapping copies run in
    // every direction.
    const int offsets[][2] = {{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {2, -1}, {-2, 1}, {1, 1}};
    for (const auto& o : offsets) {
        dd::Surface* s = dd::CreateSurfaceInFormat(12, 8, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 12; ++x) {
                // Each pixel gets a distinct nonzero number, y * 12 + x + 1, so a pixel read from
                // the wrong place or after it was overwritten shows up.
                const std::uint16_t v = static_cast<std::uint16_t>(y * 12 + x + 1);
                std::memcpy(s->pixels + y * s->pitch + x * 2, &v, 2);
            }
        }
        const platform::RECT r{3, 2, 9, 6};
        ASSERT_EQ(dd::BltFast(s, 3 + o[0], 2 + o[1], s, &r, 0), dd::DD_OK);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                // The pixel landing at (x, y) in the moved block came from (3 + x, 2 + y), whose
                // number is (2 + y) * 12 + 3 + x + 1.
                ASSERT_EQ(PixelAt(s, 3 + o[0] + x, 2 + o[1] + y),
                          static_cast<std::uint32_t>((2 + y) * 12 + 3 + x + 1))
                    << o[0] << "," << o[1] << " at " << x << "," << y;
            }
        }
        dd::ReleaseSurface(s);
    }
}

TEST(Blit, KeyedCopySkipsExactlyTheKeyValue) {
    dd::Surface* src = dd::CreateSurfaceInFormat(3, 1, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    dd::Surface* dst = dd::CreateSurfaceInFormat(3, 1, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    // 0x0001 differs from no key bit pattern except by value, so it must be copied; only the two
    // exact 0xF81F pixels are skipped. A null rectangle copies the whole source.
    const std::uint16_t s[3] = {0xF81F, 0x0001, 0xF81F};
    const std::uint16_t d[3] = {0x1111, 0x2222, 0x3333};
    std::memcpy(src->pixels, s, 6);
    std::memcpy(dst->pixels, d, 6);
    dd::SetColorKey(src, 0xF81F);
    ASSERT_EQ(dd::BltFast(dst, 0, 0, src, nullptr, dd::DDBLTFAST_SRCCOLORKEY), dd::DD_OK);
    EXPECT_EQ(PixelAt(dst, 0, 0), 0x1111u);
    EXPECT_EQ(PixelAt(dst, 1, 0), 0x0001u);
    EXPECT_EQ(PixelAt(dst, 2, 0), 0x3333u);
    // Without the key flag every pixel is copied.
    ASSERT_EQ(dd::BltFast(dst, 0, 0, src, nullptr, dd::DDBLTFAST_NOCOLORKEY), dd::DD_OK);
    EXPECT_EQ(PixelAt(dst, 0, 0), 0xF81Fu);
    dd::ReleaseSurface(src);
    dd::ReleaseSurface(dst);
}

TEST(Blit, RectanglesOutsideASurfaceAreRefusedAndEmptyOnesDrawNothing) {
    dd::Surface* src = dd::CreateSurfaceInFormat(4, 4, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    dd::Surface* dst = dd::CreateSurfaceInFormat(4, 4, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    std::memset(src->pixels, 0x77, static_cast<std::size_t>(src->pitch) * 4);
    // Compared at the end to prove that none of the refused or empty copies wrote a pixel.
    dd::Surface* untouched =  // as dst is now: surfaces start as 0
        dd::CreateSurfaceInFormat(4, 4, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    const platform::RECT whole{0, 0, 4, 4};
    const platform::RECT outsideSource{2, 2, 6, 4};
    const platform::RECT inverted{3, 0, 1, 4};
    const platform::RECT empty{2, 1, 2, 3};
    // The whole 4×4 source placed at x = 1 overhangs the destination by one column, and placing it
    // at x = -1 starts outside it.
    EXPECT_EQ(dd::BltFast(dst, 1, 0, src, &whole, 0), dd::DDERR_INVALIDRECT);
    EXPECT_EQ(dd::BltFast(dst, -1, 0, src, &whole, 0), dd::DDERR_INVALIDRECT);
    EXPECT_EQ(dd::BltFast(dst, 0, 0, src, &outsideSource, 0), dd::DDERR_INVALIDRECT);
    EXPECT_EQ(dd::BltFast(dst, 0, 0, src, &inverted, 0), dd::DDERR_INVALIDRECT);
    // An empty rectangle is still refused when its destination point lies outside the surface; at
    // (0, 0) it succeeds and draws nothing.
    EXPECT_EQ(dd::BltFast(dst, 4, 4, src, &empty, 0), dd::DDERR_INVALIDRECT);
    EXPECT_EQ(dd::BltFast(dst, 0, 0, src, &empty, 0), dd::DD_OK);
    EXPECT_TRUE(test::SameSurface("refused_copies", *dst, *untouched));
    dd::ReleaseSurface(src);
    dd::ReleaseSurface(dst);
    dd::ReleaseSurface(untouched);
}

TEST(Blit, LostVideoSurfacesAnswerSurfaceLostUntilRestored) {
    dd::Surface* video = dd::CreateSurface(4, 4, dd::DDSCAPS_OFFSCREENPLAIN);
    dd::Surface* system =
        dd::CreateSurface(4, 4, dd::DDSCAPS_SYSTEMMEMORY | dd::DDSCAPS_OFFSCREENPLAIN);
    // Only video-memory surfaces are lost; the surface asked for in system memory is unaffected.
    dd::LoseVideoSurfaces();
    EXPECT_TRUE(dd::IsLost(video));
    EXPECT_FALSE(dd::IsLost(system));
    std::uint8_t* row = nullptr;
    int pitch = 0;
    EXPECT_EQ(dd::Lock(video, &row, &pitch), dd::DDERR_SURFACELOST);
    EXPECT_EQ(dd::BltFast(system, 0, 0, video, nullptr, 0), dd::DDERR_SURFACELOST);
    EXPECT_EQ(dd::BltFast(video, 0, 0, system, nullptr, 0), dd::DDERR_SURFACELOST);
    const platform::RECT r{0, 0, 4, 4};
    EXPECT_EQ(dd::Blt(video, &r, nullptr, nullptr, dd::DDBLT_COLORFILL, 0), dd::DDERR_SURFACELOST);
    EXPECT_EQ(dd::Restore(video), dd::DD_OK);
    EXPECT_FALSE(dd::IsLost(video));
    EXPECT_EQ(dd::BltFast(video, 0, 0, system, nullptr, 0), dd::DD_OK);
    // Once restored, Lock hands out the surface's own pixels and pitch. A second lock is refused
    // as busy, and a second unlock is refused as not locked.
    ASSERT_EQ(dd::Lock(video, &row, &pitch), dd::DD_OK);
    EXPECT_EQ(row, video->pixels);
    EXPECT_EQ(pitch, video->pitch);
    EXPECT_EQ(dd::Lock(video, &row, &pitch), dd::DDERR_SURFACEBUSY);
    EXPECT_EQ(dd::Unlock(video), dd::DD_OK);
    EXPECT_EQ(dd::Unlock(video), dd::DDERR_NOTLOCKED);
    dd::ReleaseSurface(video);
    dd::ReleaseSurface(system);
}

TEST(Blit, FillCoversExactlyTheRectangleInEveryFormat) {
    for (const dd::PixelFormat& f : kFormats) {
        dd::Surface* s = dd::CreateSurfaceInFormat(9, 5, dd::DDSCAPS_SYSTEMMEMORY, f);
        // The value is sized to each pixel width so it survives the store whole and can be
        // compared as written.
        const std::uint32_t value =
            f.bytesPerPixel == 4 ? 0x00A1B2C3u : (f.bytesPerPixel == 3 ? 0xA1B2C3u : 0xA1B2u);
        const platform::RECT r{2, 1, 7, 4};
        ASSERT_EQ(dd::Blt(s, &r, nullptr, nullptr, dd::DDBLT_COLORFILL | dd::DDBLT_WAIT, value),
                  dd::DD_OK);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 9; ++x) {
                // The rectangle's right and bottom edges are exclusive: {2, 1, 7, 4} fills columns
                // 2 to 6 and rows 1 to 3. Pixels outside it stay at the surface's starting 0.
                const bool inside = x >= 2 && x < 7 && y >= 1 && y < 4;
                ASSERT_EQ(PixelAt(s, x, y), inside ? value : 0u)
                    << f.bitsPerPixel << " " << x << "," << y;
            }
        }
        // The rectangle reaches x = 10 on a 9-wide surface, so the whole fill is refused.
        const platform::RECT outside{5, 0, 10, 2};
        EXPECT_EQ(dd::Blt(s, &outside, nullptr, nullptr, dd::DDBLT_COLORFILL, 1),
                  dd::DDERR_INVALIDRECT);
        dd::ReleaseSurface(s);
    }
}

TEST(Blit, ScaledCopyPicksNearestPixelsAndHonoursTheKey) {
    dd::Surface* src = dd::CreateSurfaceInFormat(2, 2, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    dd::Surface* dst = dd::CreateSurfaceInFormat(4, 4, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    const std::uint16_t px[4] = {1, 2, 3, 0x0F0F};
    for (int i = 0; i < 4; ++i)
        std::memcpy(src->pixels + (i / 2) * src->pitch + (i % 2) * 2, &px[i], 2);
    std::memset(dst->pixels, 0xEE, static_cast<std::size_t>(dst->pitch) * 4);
    dd::SetColorKey(src, 0x0F0F);
    const platform::RECT to{0, 0, 4, 4};
    // Scaling 2×2 up to 4×4 turns each source pixel into a 2×2 block. The keyed 0x0F0F block
    // leaves the 0xEE fill showing, which reads back as 0xEEEE in 16 bits.
    ASSERT_EQ(dd::Blt(dst, &to, src, nullptr, dd::DDBLT_KEYSRC | dd::DDBLT_WAIT, 0), dd::DD_OK);
    const std::uint32_t expected[4][4] = {
        {1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 0xEEEE, 0xEEEE}, {3, 3, 0xEEEE, 0xEEEE}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(dst, x, y), expected[y][x]) << x << "," << y;
    }
    dd::ReleaseSurface(src);
    dd::ReleaseSurface(dst);
}

// The runtime pixel access agrees with the kernels' compile-time one and
// touches the pixel's own bytes only, lowest first.
TEST(PixelFormat, RuntimePixelAccessMatchesTheKernelsAndStaysInsideThePixel) {
    // These are the bytes of 0xA1B2C3D4 in memory, lowest first.
    const std::uint8_t value[4] = {0xD4, 0xC3, 0xB2, 0xA1};
    for (const dd::PixelFormat& f : kFormats) {
        const int n = f.bytesPerPixel;
        std::uint8_t bytes[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        dd::StorePixel(bytes + 1, n, 0xA1B2C3D4u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(bytes[i], i >= 1 && i <= n ? value[i - 1] : 0xEE) << n << " bytes, " << i;
        }
        // A load returns only the pixel's own bytes: three bytes give 0xB2C3D4. Four bytes skip
        // the mask because shifting 1 by 32 is undefined.
        const std::uint32_t low = n == 4 ? 0xA1B2C3D4u : 0xA1B2C3D4u & ((1u << (8 * n)) - 1);
        EXPECT_EQ(dd::LoadPixel(bytes + 1, n), low);
        // WithFormatType calls the lambda with a type for the format. Its static Load and Store
        // must read the same value and write the same bytes as the runtime calls.
        dd::WithFormatType(f, [&](auto format) {
            EXPECT_EQ(decltype(format)::Load(bytes + 1), low);
            std::uint8_t again[4] = {};
            decltype(format)::Store(again, low);
            EXPECT_EQ(std::memcmp(again, bytes + 1, static_cast<std::size_t>(n)), 0);
        });
    }
}

TEST(PixelFormat, ColoursConvertByCuttingAndComeBackFromPixels) {
    // Colours are 0x00BBGGRR with red in the low byte, and conversion keeps each channel's top
    // bits: red 0xFF becomes the top five bits, 0xF800, in 5-6-5. The 32-bit pixel reorders the
    // bytes to 0x563412.
    EXPECT_EQ(dd::PixelFromColor(dd::kFormat565, 0x00FFFFFF), 0xFFFFu);
    EXPECT_EQ(dd::PixelFromColor(dd::kFormat565, 0x000000FF), 0xF800u);  // red is the low byte
    EXPECT_EQ(dd::PixelFromColor(dd::kFormat555, 0x0000FF00), 0x03E0u);
    EXPECT_EQ(dd::PixelFromColor(dd::kFormat8888, 0x00123456), 0x563412u);
    for (const dd::PixelFormat& f : kFormats) {
        for (std::uint32_t p : {0x0000u, 0x1234u, 0x7BEFu, 0x7FFFu}) {
            // Converting a pixel to a colour and back returns the pixel with every bit outside the
            // three channel masks cleared, such as the top bit of a 5-5-5 pixel.
            EXPECT_EQ(dd::PixelFromColor(f, dd::ColorFromPixel(f, p)),
                      p & (f.redMask | f.greenMask | f.blueMask));
        }
    }
}

}  // namespace
