// Drawing and measuring one glyph of rendered text.
#include "lib/text/glyph_draw.h"

#include "lib/text/rendered_text.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"

namespace ymDraw {

namespace gdi = platform::gdi;

namespace {

constexpr platform::COLORREF kDarkestColor = 0x101010;

// The channels are the low, middle and high bytes. 0x0F0A05 becomes 0x101010, while 0x100000 stays
// as it is because one channel reaches 16.
platform::COLORREF Visible(platform::COLORREF color) {
    const bool dark =
        (color & 0xFF) < 16 && ((color >> 8) & 0xFF) < 16 && ((color >> 16) & 0xFF) < 16;
    return dark ? kDarkestColor : color;
}

}  // namespace

// Must run before any glyph is drawn, because DrawGlyph reads both colours from the context.
void ApplyColorRule() {
    TextContext.textColor = Visible(TextContext.textColor);
    TextContext.backColor = Visible(TextContext.backColor);
}

gdi::SIZE MeasureGlyph(const TextGlyph& glyph, const GlyphBuffer& buffer) {
    gdi::SIZE size{0, 0};
    if (!glyph.lineFeed) gdi::GetTextExtentPoint32(TextContext.dc, buffer, glyph.step, &size);
    return size;
}

gdi::SIZE WithCopies(gdi::SIZE size, int flags, int shadowReach) {
    // For example, 10 × 16 with reach 1 and thickening across gives 12 × 17.
    if ((flags & kShadow) != 0) {
        size.cx += shadowReach;
        size.cy += shadowReach;
    }
    if ((flags & kThickenAcross) != 0) size.cx += 1;
    if ((flags & kThickenDown) != 0) size.cy += 1;
    return size;
}

void DrawGlyph(int x, int y, int flags, int shadowReach, const GlyphBuffer& buffer) {
    const int across = (flags & kThickenAcross) != 0 ? 1 : 0;
    const int down = (flags & kThickenDown) != 0 ? 1 : 0;
    // The shadow also moves by the thickening, so it clears the thickened glyph. It is drawn first
    // so the glyph covers it.
    if ((flags & kShadow) != 0) {
        gdi::SetTextColor(TextContext.dc, TextContext.backColor);
        PutText(x + shadowReach + across, y + shadowReach + down, buffer);
    }
    // Set again because the shadow may have left the background colour selected.
    gdi::SetTextColor(TextContext.dc, TextContext.textColor);
    PutText(x, y, buffer);
    if (across != 0) {
        PutText(x + 1, y, buffer);
        // With both thickenings, the copies fill a 2 × 2 block of offsets.
        if (down != 0) PutText(x + 1, y + 1, buffer);
    }
    if (down != 0) PutText(x, y + 1, buffer);
}

}  // namespace ymDraw
