// SmoothLine: one double-size line of the font buffer sprite reduced to half
// size into the font sprite. Each output pixel averages the text pixels of
// the 3 × 3 source neighbourhood around its centre, and the back surface's
// pixel beneath fills the share that no text pixel covers.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lib/draw/blit.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/text/rendered_text.h"
#include "platform/display/surface.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

// Channel sums of one output pixel.
struct Sums {
    std::uint32_t c[3];
};

// 16-bit pixels: three 5-bit channels at the 5-bit shifts (a 6-bit green
// loses its lowest bit).
struct Pixels16 {
    static constexpr int kBytes = 2;
    static constexpr std::uint32_t kMax = 31;
    std::uint32_t shift[3];
    static std::uint32_t Load(const std::uint8_t* p) {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    static bool Empty(const std::uint8_t* p) { return Load(p) == 0; }
    void Add(const std::uint8_t* p, Sums& s, std::uint32_t times) const {
        const std::uint32_t v = Load(p);
        for (int k = 0; k < 3; ++k) s.c[k] += ((v >> shift[k]) & kMax) * times;
    }
    void Store(std::uint8_t* p, const Sums& s) const {
        const auto v =
            static_cast<std::uint16_t>((s.c[0] << shift[0]) | (s.c[1] << shift[1]) | (s.c[2] << shift[2]));
        std::memcpy(p, &v, 2);
    }
};

// 32-bit pixels: three 8-bit channels at the channels' shifts.
struct Pixels32 {
    static constexpr int kBytes = 4;
    static constexpr std::uint32_t kMax = 255;
    std::uint32_t shift[3];
    static std::uint32_t Load(const std::uint8_t* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    static bool Empty(const std::uint8_t* p) { return Load(p) == 0; }
    void Add(const std::uint8_t* p, Sums& s, std::uint32_t times) const {
        const std::uint32_t v = Load(p);
        for (int k = 0; k < 3; ++k) s.c[k] += ((v >> shift[k]) & kMax) * times;
    }
    void Store(std::uint8_t* p, const Sums& s) const {
        const std::uint32_t v = (s.c[0] << shift[0]) | (s.c[1] << shift[1]) | (s.c[2] << shift[2]);
        std::memcpy(p, &v, 4);
    }
};

// 3-byte pixels: the bytes in memory order are the channels.
struct Pixels24 {
    static constexpr int kBytes = 3;
    static constexpr std::uint32_t kMax = 255;
    static bool Empty(const std::uint8_t* p) { return (p[0] | p[1] | p[2]) == 0; }
    void Add(const std::uint8_t* p, Sums& s, std::uint32_t times) const {
        for (int k = 0; k < 3; ++k) s.c[k] += p[k] * times;
    }
    void Store(std::uint8_t* p, const Sums& s) const {
        for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(s.c[k]);
    }
};

// A locked surface's pixels.
struct Plane {
    std::uint8_t* row0;
    int pitch;
    std::uint8_t* At(int x, int y, int bytes) const {
        return row0 + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * bytes;
    }
};

// What one reduction works on, after clipping: w × h output pixels at
// (x, y); source centres at (left + 2i, top + 2j); source pixels read only
// inside [areaLeft, areaRight) × [areaTop, areaBottom).
struct Job {
    int x, y, w, h;
    std::int64_t left, top;
    int areaLeft, areaTop, areaRight, areaBottom;
};

// The source pixels around a centre, inside the area: [first, last].
struct Span {
    int first, last;
};
Span Around(std::int64_t centre, int areaStart, int areaEnd) {
    return {static_cast<int>(std::max<std::int64_t>(centre - 1, areaStart)),
            static_cast<int>(std::min<std::int64_t>(centre + 1, areaEnd - 1))};
}

template <typename Mix>
void Reduce(const Mix& mix, const Job& job, const Plane& source, const Plane& target,
            const Plane& back) {
    constexpr int B = Mix::kBytes;
    for (int j = 0; j < job.h; ++j) {
        const Span rows = Around(job.top + 2 * j, job.areaTop, job.areaBottom);
        for (int i = 0; i < job.w; ++i) {
            const Span columns = Around(job.left + 2 * i, job.areaLeft, job.areaRight);
            Sums s = {{0, 0, 0}};
            std::uint32_t n = 0;
            for (int sy = rows.first; sy <= rows.last; ++sy) {
                for (int sx = columns.first; sx <= columns.last; ++sx) {
                    const std::uint8_t* p = source.At(sx, sy, B);
                    if (Mix::Empty(p)) continue;
                    mix.Add(p, s, 1);
                    n += 1;
                }
            }
            if (n == 0) continue;
            for (std::uint32_t& c : s.c) c += Mix::kMax;
            if (n < 8) mix.Add(back.At(job.x + i, job.y + j, B), s, 8 - n);
            for (std::uint32_t& c : s.c) c = std::min(c >> 3, Mix::kMax);
            mix.Store(target.At(job.x + i, job.y + j, B), s);
        }
    }
}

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

}  // namespace

int SmoothLine(int x, int y, int left, int top, int right, int bottom) {
    dd::Surface* source = ImageObjects[kFontBufferSprite].surface;
    dd::Surface* target = ImageObjects[kFontSprite].surface;
    if (source == nullptr || target == nullptr || backSurface == nullptr) return 0;
    const std::int64_t w = (std::int64_t{right} - left) >> 1;
    const std::int64_t h = (std::int64_t{bottom} - top) >> 1;
    Job job{};
    if (!Clip(job, x, y, left, top, w, h, *source, *target, *backSurface)) return 1;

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
    const PixelFormatInfo& f = ScreenPixelFormat;
    const int bytes = backSurface->format.bytesPerPixel;
    // The three surfaces share the display's format; anything else is not
    // read at all.
    if (source->format.bytesPerPixel == bytes && target->format.bytesPerPixel == bytes) {
        if (bytes == 2) {
            Reduce(Pixels16{{f.redShift5, f.greenShift5, f.blueShift5}}, job, src, dst, under);
        } else if (bytes == 4) {
            Reduce(Pixels32{{f.redShift, f.greenShift, f.blueShift}}, job, src, dst, under);
        } else {
            Reduce(Pixels24{}, job, src, dst, under);
        }
    }
    dd::Unlock(source);
    dd::Unlock(target);
    dd::Unlock(backSurface);
    return 1;
}

}  // namespace ymDraw
