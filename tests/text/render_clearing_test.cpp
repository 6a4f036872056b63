// A render leaves the font sprite and the font buffer sprite exactly as if
// it had cleared them whole, whatever was drawn in them since the last
// render and by whom; and when nothing else drew there, it fills only what
// the last render drew.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"
#include "platform/display/surface.h"
#include "platform/gdi/bitmap.h"
#include "text/text_fixture.h"

namespace dd = platform::display;

namespace {

const char kText[] = "吾輩は猫である。\n名前はまだ無い。";
const char kOther[] = "どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で";

dd::Surface* Object(int slot) {
    return ymDraw::ImageObjects[slot].surface;
}

// The pixels of the two objects, read straight from memory: a lock would
// move their write stamps and hide what the next render does.
struct Objects {
    std::vector<std::uint32_t> sprite, buffer;
    bool operator==(const Objects&) const = default;
};

std::vector<std::uint32_t> Peek(const dd::Surface* s) {
    std::vector<std::uint32_t> values;
    for (int y = 0; y < s->height; ++y) {
        for (int x = 0; x < s->width; ++x) values.push_back(test::Pixel(s, x, y));
    }
    return values;
}

// The objects a variant renders into: the plain one leaves the buffer alone.
Objects Snapshot(bool smooth) {
    return {Peek(Object(ymDraw::kFontSprite)),
            smooth ? Peek(Object(ymDraw::kFontBufferSprite)) : std::vector<std::uint32_t>{}};
}

// A background with some structure, which the smooth text mixes with.
void PaintBackground() {
    dd::Surface* back = ymDraw::backSurface;
    for (int y = 0; y < back->height; ++y) {
        for (int x = 0; x < back->width; ++x)
            test::SetPixelValue(back, x, y, static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFFFF));
    }
}

// The two variants, each rendering without showing (the back surface stays
// as it is) in its own scope, which it leaves open as a caller would.
struct Variant {
    const char* name;
    bool smooth;
    std::function<void(const char*, int, int)> render;
};

const Variant kVariants[] = {
    {"smooth", true,
     [](const char* text, int x, int flags) {
         ymDraw::PrepareSmoothText(x, 30, 380, 300, text, flags);
     }},
    {"plain", false,
     [](const char* text, int x, int flags) { ymDraw::PrepareText(x, 30, 380, 300, text, flags); }},
};

void OpenScopeFor(const Variant& v) {
    if (v.smooth) {
        ymDraw::BeginSmoothText(1, 20);
    } else {
        ymDraw::BeginText(1, 20, 0, 0, 0, 0);
    }
    ymDraw::SetTextColors(0xFFFFFF, 0x3060A0, 1);
}

void CloseScopeFor(const Variant& v) {
    if (v.smooth) {
        ymDraw::EndSmoothText();
    } else {
        ymDraw::EndText();
    }
}

// Things done between two renders, each of which may leave pixels in the
// objects (or move their stamps without changing them).
struct Between {
    const char* name;
    std::function<void(const Variant&)> run;
};

const Between kBetween[] = {
    {"nothing", [](const Variant&) {}},
    {"another text, with shadow and thickening, in the other variant",
     [](const Variant& v) {
         CloseScopeFor(v);
         const Variant& other = v.smooth ? kVariants[1] : kVariants[0];
         OpenScopeFor(other);
         other.render(kOther, 2, 0x0704);
         CloseScopeFor(other);
         OpenScopeFor(v);
     }},
    {"the scope ended and begun again",
     [](const Variant& v) {
         CloseScopeFor(v);
         OpenScopeFor(v);
     }},
    {"a copy into the font sprite",
     [](const Variant&) {
         dd::Surface* scratch = Object(ymDraw::kBufferSprite);
         test::Fill(scratch, 0x1234);
         ymDraw::DrawToObjectOpaque(ymDraw::kFontSprite, 300, 350, ymDraw::kBufferSprite, 0, 0, 40,
                                    30);
     }},
    {"a pixel set through a lock of the font sprite",
     [](const Variant&) {
         std::uint8_t* row = nullptr;
         int pitch = 0;
         dd::Surface* s = Object(ymDraw::kFontSprite);
         ASSERT_EQ(dd::Lock(s, &row, &pitch), dd::DD_OK);
         row[pitch * 390 + 4] = 0x5A;
         dd::Unlock(s);
     }},
    {"text drawn through the scope's own context",
     [](const Variant&) { ymDraw::PutText(5, 350, "落書き"); }},
    {"a pixel set in the font buffer sprite between scopes",
     [](const Variant& v) {
         CloseScopeFor(v);
         platform::gdi::SetPixel(Object(ymDraw::kFontBufferSprite), 399, 399, 0xFFFFFF);
         OpenScopeFor(v);
     }},
    {"both objects lost and restored",
     [](const Variant& v) {
         CloseScopeFor(v);
         dd::LoseVideoSurfaces();
         ymDraw::Restore();
         PaintBackground();
         OpenScopeFor(v);
     }},
};

}  // namespace

TEST(RenderClearing, ObjectsEndAsAfterAWholeClear) {
    test::StartScreen();
    PaintBackground();
    for (const Variant& v : kVariants) {
        OpenScopeFor(v);
        // The first render of the variant clears whole objects: the reference.
        ymDraw::ClearObject(ymDraw::kFontSprite);
        v.render(kText, 20, 0x0100);
        const Objects expected = Snapshot(v.smooth);
        for (const Between& b : kBetween) {
            v.render(kOther, 10, 0x0600);
            b.run(v);
            v.render(kText, 20, 0x0100);
            EXPECT_TRUE(Snapshot(v.smooth) == expected) << v.name << ", then " << b.name;
        }
        CloseScopeFor(v);
    }
}

// Pixels changed behind the display service's back (no stamp) outside what
// the last render drew survive the next render: it filled only its own box.
TEST(RenderClearing, AnUntouchedObjectIsFilledOnlyWhereTheLastRenderDrew) {
    test::StartScreen();
    for (const Variant& v : kVariants) {
        OpenScopeFor(v);
        v.render(kText, 20, 0);
        test::SetPixelValue(Object(ymDraw::kFontSprite), 399, 399, 0x0001);
        test::SetPixelValue(Object(ymDraw::kFontBufferSprite), 399, 399, 0x0001);
        v.render(kText, 20, 0);
        EXPECT_EQ(test::Pixel(Object(ymDraw::kFontSprite), 399, 399), 1u) << v.name;
        EXPECT_EQ(test::Pixel(Object(ymDraw::kFontBufferSprite), 399, 399), 1u) << v.name;
        // Once anything else writes there, the whole object is cleared again.
        ymDraw::ClearObjectArea(ymDraw::kFontSprite, 0, 0, 1, 1);
        v.render(kText, 20, 0);
        EXPECT_EQ(test::Pixel(Object(ymDraw::kFontSprite), 399, 399), 0u) << v.name;
        test::SetPixelValue(Object(ymDraw::kFontBufferSprite), 399, 399, 0);
        CloseScopeFor(v);
    }
}
