// SmoothLine: one double-size line of the font buffer sprite reduced to half
// size into the font sprite. Each output pixel averages the text pixels of
// the 3 × 3 source neighbourhood around its centre, and the back surface's
// pixel beneath fills the share that no text pixel covers.
#include <algorithm>
#include <cstdint>

#include "lib/draw/draw_state.h"
#include "lib/text/rendered_text.h"
#include "lib/text/smooth_kernels.h"
#include "lib/text/smooth_line.h"
#include "lib/text/text_state.h"
#include "platform/display/surface.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

using smooth::Job;
using smooth::Plane;

// The column sums the fast reduction works in: one line of the buffer at a
// time, kept here rather than on the stack.
smooth::ColumnSums columnSums;

// Cuts the output to the clip window and to the surfaces it writes and
// reads, and the source area to the font buffer sprite. False when nothing is
// left (w or h below 0).
bool Clip(Job& job, std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top,
          std::int64_t w, std::int64_t h, const dd::Surface& source, const dd::Surface& target,
          const dd::Surface& back) {
    const std::int64_t rightLimit = std::min<std::int64_t>({clipRight, target.width, back.width});
    const std::int64_t bottomLimit =
        std::min<std::int64_t>({clipBottom, target.height, back.height});
    const std::int64_t leftLimit = std::max<std::int64_t>(clipLeft, 0);
    const std::int64_t topLimit = std::max<std::int64_t>(clipTop, 0);
    if (x + w > rightLimit) w = rightLimit - x;
    if (y + h > bottomLimit) h = bottomLimit - y;
    if (x < leftLimit) {
        w -= leftLimit - x;
        left += 2 * (leftLimit - x);
        x = leftLimit;
    }
    if (y < topLimit) {
        h -= topLimit - y;
        top += 2 * (topLimit - y);
        y = topLimit;
    }
    if (w < 0 || h < 0) return false;
    // Source pixels outside the buffer count as empty, as pixels outside the
    // area do.
    const std::int64_t areaLeft = std::max<std::int64_t>(left, 0);
    const std::int64_t areaTop = std::max<std::int64_t>(top, 0);
    const std::int64_t areaRight = std::clamp<std::int64_t>(left + 2 * w, 0, source.width);
    const std::int64_t areaBottom = std::clamp<std::int64_t>(top + 2 * h, 0, source.height);
    job = {static_cast<int>(x),
           static_cast<int>(y),
           static_cast<int>(w),
           static_cast<int>(h),
           left,
           top,
           static_cast<int>(std::min(areaLeft, areaRight)),
           static_cast<int>(std::min(areaTop, areaBottom)),
           static_cast<int>(areaRight),
           static_cast<int>(areaBottom)};
    return true;
}

// Floor of v / 2, for negative v too.
std::int64_t HalfDown(std::int64_t v) {
    return v >> 1;
}

// Keeps the source area inside `drawn` and the output to the pixels whose
// 3 × 3 neighbourhood reaches into what is left of it (centre c reaches
// c − 1 … c + 1). False when no output pixel does.
bool Within(Job& job, const platform::RECT& drawn) {
    job.areaLeft = std::max(job.areaLeft, drawn.left);
    job.areaTop = std::max(job.areaTop, drawn.top);
    job.areaRight = std::min(job.areaRight, drawn.right);
    job.areaBottom = std::min(job.areaBottom, drawn.bottom);
    if (job.areaLeft >= job.areaRight || job.areaTop >= job.areaBottom) return false;
    // Output i reaches the area when left + 2i + 1 >= areaLeft and
    // left + 2i - 1 < areaRight.
    const std::int64_t i0 = std::max<std::int64_t>(0, -HalfDown(job.left + 1 - job.areaLeft));
    const std::int64_t i1 = std::min<std::int64_t>(job.w, HalfDown(job.areaRight - job.left) + 1);
    const std::int64_t j0 = std::max<std::int64_t>(0, -HalfDown(job.top + 1 - job.areaTop));
    const std::int64_t j1 = std::min<std::int64_t>(job.h, HalfDown(job.areaBottom - job.top) + 1);
    if (i0 >= i1 || j0 >= j1) return false;
    job.x += static_cast<int>(i0);
    job.y += static_cast<int>(j0);
    job.left += 2 * i0;
    job.top += 2 * j0;
    job.w = static_cast<int>(i1 - i0);
    job.h = static_cast<int>(j1 - j0);
    return true;
}

}  // namespace

int SmoothLine(int x, int y, int left, int top, int right, int bottom) {
    platform::RECT written{};
    return SmoothLineWithin(x, y, left, top, right, bottom, {nullptr, true}, &written);
}

int SmoothLineWithin(int x, int y, int left, int top, int right, int bottom,
                     const LineDrawing& line, platform::RECT* written) {
    *written = {};
    dd::Surface* source = ImageObjects[kFontBufferSprite].surface;
    dd::Surface* target = ImageObjects[kFontSprite].surface;
    if (source == nullptr || target == nullptr || backSurface == nullptr) return 0;
    const std::int64_t w = (std::int64_t{right} - left) >> 1;
    const std::int64_t h = (std::int64_t{bottom} - top) >> 1;
    Job job{};
    if (!Clip(job, x, y, left, top, w, h, *source, *target, *backSurface)) return 1;
    if (line.drawn != nullptr && !Within(job, *line.drawn)) return 1;

    Plane src{}, dst{}, under{};
    if (dd::Lock(source, &src.row0, &src.pitch) != dd::DD_OK) return 0;
    if (dd::Lock(target, &dst.row0, &dst.pitch) != dd::DD_OK) {
        dd::Unlock(source);
        return 0;
    }
    if (dd::Lock(backSurface, &under.row0, &under.pitch) != dd::DD_OK) {
        dd::Unlock(source);
        dd::Unlock(target);
        return 0;
    }
    src.size = static_cast<std::size_t>(src.pitch) * static_cast<std::size_t>(source->height);
    dst.size = static_cast<std::size_t>(dst.pitch) * static_cast<std::size_t>(target->height);
    under.size =
        static_cast<std::size_t>(under.pitch) * static_cast<std::size_t>(backSurface->height);
    const PixelFormatInfo& f = ScreenPixelFormat;
    const int bytes = backSurface->format.bytesPerPixel;
    // The three surfaces share the display's format; anything else is not
    // read at all.
    if (source->format.bytesPerPixel == bytes && target->format.bytesPerPixel == bytes) {
        if (bytes == 2) {
            const smooth::Pixels16 mix{{f.redShift5, f.greenShift5, f.blueShift5}};
            // What the scope's text and its shadow are drawn in.
            const smooth::Inks inks{
                dd::PixelFromColor(source->format, TextContext.textColor),
                line.shadowed ? dd::PixelFromColor(source->format, TextContext.backColor) : 0};
            smooth::ReduceFast16(mix, job, src, dst, under, inks);
        } else if (bytes == 4) {
            const smooth::Pixels32 mix{{f.redShift, f.greenShift, f.blueShift}};
            smooth::ReduceFast(mix, job, src, dst, under, columnSums);
        } else {
            smooth::ReduceFast(smooth::Pixels24{}, job, src, dst, under, columnSums);
        }
    }
    dd::Unlock(source);
    dd::Unlock(target);
    dd::Unlock(backSurface);
    *written = {job.x, job.y, job.x + job.w, job.y + job.h};
    return 1;
}

}  // namespace ymDraw
