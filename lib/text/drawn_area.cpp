// What rendered text drew in its objects, and clearing only that.
#include "lib/text/drawn_area.h"

#include <algorithm>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "platform/display/surface.h"
#include "platform/gdi/text_dc.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

bool Empty(const platform::RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The object's rectangle is its whole surface, so filling part of the
// surface stands for ClearObject's fill of (0, 0, width, height).
bool Whole(const ImageObject& o) {
    return o.surface != nullptr && o.surface->width == o.width && o.surface->height == o.height;
}

void ClearAll(int object, DrawnArea& area) {
    const ImageObject& o = ImageObjects[object];
    area.known = ClearObject(object) == dd::DD_OK && Whole(o);
    area.surface = o.surface;
    area.box = {};
}

void ClearBox(int object, DrawnArea& area) {
    const platform::RECT b = area.box;
    area.box = {};
    if (Empty(b)) return;
    // A fill that fails here would have failed for the whole object too (the
    // surface is lost or locked); what is left in it is then not known.
    if (ClearObjectArea(object, b.left, b.top, b.right, b.bottom) != dd::DD_OK) area.known = false;
}

bool Kept(int object, const DrawnArea& area) {
    const ImageObject& o = ImageObjects[object];
    return area.known && area.surface == o.surface && Whole(o);
}

}  // namespace

void ClearForRender(int object, DrawnArea& area) {
    if (Kept(object, area) && area.surface->writeStamp == area.stamp) {
        ClearBox(object, area);
    } else {
        ClearAll(object, area);
    }
}

void ClearDrawn(int object, DrawnArea& area) {
    if (Kept(object, area)) {
        ClearBox(object, area);
    } else {
        ClearAll(object, area);
    }
}

void AddDrawn(int object, DrawnArea& area, const platform::RECT& box) {
    const ImageObject& o = ImageObjects[object];
    const platform::RECT cut = {std::max(box.left, 0), std::max(box.top, 0),
                                std::min<int>(box.right, o.width),
                                std::min<int>(box.bottom, o.height)};
    if (Empty(cut)) return;
    platform::RECT& b = area.box;
    b = Empty(b) ? cut
                 : platform::RECT{std::min(b.left, cut.left), std::min(b.top, cut.top),
                                  std::max(b.right, cut.right), std::max(b.bottom, cut.bottom)};
}

void AddScopeDrawing(int object, DrawnArea& area) {
    platform::RECT drawn{};
    if (platform::gdi::DrawnBounds(TextContext.dc, &drawn, false)) AddDrawn(object, area, drawn);
}

void RecordDrawn(int object, DrawnArea& area) {
    if (!Kept(object, area)) {
        area.known = false;
        return;
    }
    area.stamp = area.surface->writeStamp;
}

}  // namespace ymDraw
