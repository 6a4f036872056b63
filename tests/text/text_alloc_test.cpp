// Captions printed every frame allocate nothing once their glyphs are cached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "lib/draw/screen.h"
#include "lib/text/text.h"
#include "support/headless_app.h"

namespace {
int allocations = 0;
}  // namespace

// Counts every allocation of this test program through operator new, the
// array and no-throw forms included: an array freed through a replaced delete must have
// come from the same allocator.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(CaptionFrame, AllocatesNothingOnceWarm) {
    test::OpenWindow();
    ASSERT_EQ(ymDraw::Screen(400, 400, 1), 1);
    auto frame = [] {
        ymDraw::PrintText(10, 0, "飛んでくる花粉をクリックで落とせ！鼻に入ったらゲームオーバー");
        ymDraw::PrintText(10, 387, "↑このメーターが満タンになったらゲームクリア！");
        ymDraw::PrintTextF(0, 100, "%d", 42);
        ymDraw::ShowFps();
    };
    frame();  // rasterises and caches the glyphs
    const int before = allocations;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(allocations, before);
}
