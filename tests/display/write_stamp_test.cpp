// The write stamp of a surface: every operation that may change its pixels
// moves it on, to a value no surface has had; reading leaves it alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>

#include "platform/display/blit.h"
#include "platform/display/surface.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/text_surface.h"

namespace {

namespace dd = platform::display;
namespace gdi = platform::gdi;

// `a` lives in (simulated) video memory, so it can be lost.
struct Pair {
    // Only `a` is created in video memory, so LoseVideoSurfaces can take it away, while `b` in
    // system memory serves as the source that every copy only reads.
    dd::Surface* a = dd::CreateSurfaceInFormat(8, 8, dd::DDSCAPS_VIDEOMEMORY, dd::kFormat565);
    dd::Surface* b = dd::CreateSurfaceInFormat(8, 8, dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat565);
    // The destructor releases both surfaces when the test body ends, including when an ASSERT
    // returns from it early.
    ~Pair() {
        dd::ReleaseSurface(a);
        dd::ReleaseSurface(b);
    }
};

TEST(WriteStamp, EveryWriterMovesItOnAndReadersLeaveIt) {
    Pair p;
    ASSERT_NE(p.a, nullptr);
    ASSERT_NE(p.b, nullptr);
    // The set collects every stamp seen so far, starting with both new surfaces; each writer below
    // must add a value not already in it.
    std::set<std::uint64_t> seen = {p.a->writeStamp, p.b->writeStamp};
    EXPECT_EQ(seen.size(), 2u) << "two new surfaces never share a stamp";

    std::uint32_t pixels[4] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
    const gdi::Bitmap bitmap{2, 2, pixels};
    const platform::RECT all{0, 0, 8, 8}, half{0, 0, 4, 4};
    // These receive Lock's outputs; the writer lambdas capture them by reference.
    std::uint8_t* row = nullptr;
    int pitch = 0;
    const struct {
        const char* name;
        std::function<void()> write;
    } writers[] = {
        {"Lock", [&] { dd::Lock(p.a, &row, &pitch); }},
        {"Unlock", [&] { dd::Unlock(p.a); }},
        {"colour fill", [&] { dd::Blt(p.a, &all, nullptr, nullptr, dd::DDBLT_COLORFILL, 5); }},
        {"fast copy into it", [&] { dd::BltFast(p.a, 0, 0, p.b, nullptr, 0); }},
        {"scaled copy into it", [&] { dd::Blt(p.a, nullptr, p.b, &half, 0, 0); }},
        {"bitmap copy", [&] { gdi::CopyBitmapToSurface(p.a, bitmap, 0, 0, 0, 0); }},
        {"stretch between contexts", [&] { gdi::StretchBlt(p.a, 0, 0, 8, 8, p.b, 0, 0, 4, 4); }},
        {"SetPixel", [&] { gdi::SetPixel(p.a, 1, 1, 0xFFFFFF); }},
        {"Restore of a lost surface",
         [&] {
             dd::LoseVideoSurfaces();
             dd::Restore(p.a);
         }},
    };
    // The writers run in table order on the same surface `a`, so Unlock follows the Lock entry and
    // the lost-and-restored case comes last.
    for (const auto& w : writers) {
        const std::uint64_t before = p.a->writeStamp;
        const std::uint64_t source = p.b->writeStamp;
        w.write();
        EXPECT_NE(p.a->writeStamp, before) << w.name;
        // insert(...).second is false when the value was already in the set, that is, when an
        // earlier surface or write had this stamp.
        EXPECT_TRUE(seen.insert(p.a->writeStamp).second) << w.name << ": a stamp seen before";
        EXPECT_EQ(p.b->writeStamp, source) << w.name << ": the source was only read";
    }

    // From here `a` is only read: GetPixel reads a pixel, BltFast copies from `a` into `b`, and
    // Restore finds `a` not lost.
    const std::uint64_t before = p.a->writeStamp;
    gdi::GetPixel(p.a, 1, 1);
    dd::BltFast(p.b, 0, 0, p.a, nullptr, 0);
    dd::Restore(p.a);  // not lost: nothing to do
    EXPECT_EQ(p.a->writeStamp, before) << "reads and an idle Restore";
}

TEST(WriteStamp, RefusedWritesLeaveIt) {
    Pair p;
    std::uint8_t* row = nullptr;
    int pitch = 0;
    // Holding `b` locked makes the BltFast from it below fail with DDERR_SURFACEBUSY.
    ASSERT_EQ(dd::Lock(p.b, &row, &pitch), dd::DD_OK);
    const std::uint64_t before = p.a->writeStamp;
    // Right and bottom at 12 lie past the 8-pixel edge, so the fill is refused with
    // DDERR_INVALIDRECT and does not count as a write.
    const platform::RECT outside{4, 4, 12, 12};
    EXPECT_EQ(dd::Blt(p.a, &outside, nullptr, nullptr, dd::DDBLT_COLORFILL, 5),
              dd::DDERR_INVALIDRECT);
    EXPECT_EQ(dd::BltFast(p.a, 0, 0, p.b, nullptr, 0), dd::DDERR_SURFACEBUSY);
    EXPECT_EQ(p.a->writeStamp, before);
    dd::Unlock(p.b);
}

TEST(WriteStamp, ATextContextMovesItOnlyWhenItDrew) {
    Pair p;
    const std::uint64_t start = p.a->writeStamp;
    gdi::TextDC* dc = gdi::GetSurfaceTextDC(p.a);
    ASSERT_NE(dc, nullptr);
    // Taking the context locks the surface, and the stamp moves only at release, and only if
    // something was drawn.
    EXPECT_TRUE(p.a->locked);
    gdi::ReleaseSurfaceTextDC(p.a, dc);
    EXPECT_EQ(p.a->writeStamp, start) << "taken and given back without drawing";

    dc = gdi::GetSurfaceTextDC(p.a);
    ASSERT_NE(dc, nullptr);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::TextOut(dc, 0, 0, "A", 1);
    EXPECT_EQ(p.a->writeStamp, start) << "noted when the context is given back";
    gdi::ReleaseSurfaceTextDC(p.a, dc);
    EXPECT_NE(p.a->writeStamp, start);
}

}  // namespace
