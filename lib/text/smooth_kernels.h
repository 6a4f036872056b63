// The reduction behind SmoothLine, once per pixel size: each output pixel
// averages the text (nonzero) pixels of the 3 × 3 source neighbourhood
// around its centre, plus one share of full brightness, and the back
// surface's pixel beneath fills the shares no text pixel covers:
//   out = min(max, (sum of n text pixels + max + (8 − n) · under) / 8),
// the background term only while n < 8; with n = 0 nothing is written.
// The obvious reference and the fast column-sum kernel must agree bit for bit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ymDraw::smooth {

// Three channel sums in one word, 16 bits apart: one addition adds all three,
// and no sum here comes near 16 bits (at most 9 · 255 + 255).
using Packed = std::uint64_t;

inline constexpr Packed Fields(std::uint32_t c0, std::uint32_t c1, std::uint32_t c2) {
    return Packed{c0} | (Packed{c1} << 16) | (Packed{c2} << 32);
}
inline std::uint32_t Field(Packed p, int k) {
    return static_cast<std::uint32_t>(p >> (16 * k)) & 0xFFFF;
}

// Pixels of 2 or 4 bytes whose channels are read at shifts: 16-bit pixels
// as three 5-bit channels at the 5-bit shifts (a 6-bit green loses its lowest
// bit), 32-bit pixels as three 8-bit channels at the channels' shifts.
template <int Bytes, std::uint32_t Max>
struct ShiftedPixels {
    static constexpr int kBytes = Bytes;
    static constexpr std::uint32_t kMax = Max;
    std::uint32_t shift[3];
    static std::uint32_t Load(const std::uint8_t* p) {
        if constexpr (Bytes == 2) {
            std::uint16_t v;
            std::memcpy(&v, p, 2);
            return v;
        } else {
            std::uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
    }
    Packed Pack(const std::uint8_t* p) const {
        const std::uint32_t v = Load(p);
        return Fields((v >> shift[0]) & kMax, (v >> shift[1]) & kMax, (v >> shift[2]) & kMax);
    }
    void Store(std::uint8_t* p, const std::uint32_t (&c)[3]) const {
        const std::uint32_t v = (c[0] << shift[0]) | (c[1] << shift[1]) | (c[2] << shift[2]);
        if constexpr (Bytes == 2) {
            const auto w = static_cast<std::uint16_t>(v);
            std::memcpy(p, &w, 2);
        } else {
            std::memcpy(p, &v, 4);
        }
    }
};
using Pixels16 = ShiftedPixels<2, 31>;
using Pixels32 = ShiftedPixels<4, 255>;

// 3-byte pixels: the bytes in memory order are the channels.
struct Pixels24 {
    static constexpr int kBytes = 3;
    static constexpr std::uint32_t kMax = 255;
    static std::uint32_t Load(const std::uint8_t* p) {
        return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
    }
    Packed Pack(const std::uint8_t* p) const { return Fields(p[0], p[1], p[2]); }
    void Store(std::uint8_t* p, const std::uint32_t (&c)[3]) const {
        for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(c[k]);
    }
};

// A locked surface's pixels.
struct Plane {
    std::uint8_t* row0;
    int pitch;
    std::size_t size;  // bytes from row0 on that belong to the surface
    std::uint8_t* At(std::int64_t x, std::int64_t y, int bytes) const {
        return row0 + y * pitch + x * bytes;
    }
};

// One reduction after clipping: w × h output pixels at (x, y) of the target;
// source centres at (left + 2i, top + 2j); source pixels read only inside
// [areaLeft, areaRight) × [areaTop, areaBottom), which lies in the source.
struct Job {
    int x, y, w, h;
    std::int64_t left, top;
    int areaLeft, areaTop, areaRight, areaBottom;
};

// Finishes one output pixel from the sums of its n text pixels.
template <typename Mix>
void Mixed(const Mix& mix, Packed sum, std::uint32_t n, const std::uint8_t* under,
           std::uint8_t* out) {
    sum += Fields(Mix::kMax, Mix::kMax, Mix::kMax);
    if (n < 8) sum += (8 - n) * mix.Pack(under);
    const std::uint32_t c[3] = {std::min(Field(sum, 0) >> 3, Mix::kMax),
                                std::min(Field(sum, 1) >> 3, Mix::kMax),
                                std::min(Field(sum, 2) >> 3, Mix::kMax)};
    mix.Store(out, c);
}

// The obvious way: nine reads per output pixel.
template <typename Mix>
void ReduceReference(const Mix& mix, const Job& job, const Plane& source, const Plane& target,
                     const Plane& back) {
    constexpr int B = Mix::kBytes;
    for (int j = 0; j < job.h; ++j) {
        const std::int64_t cy = job.top + 2 * j;
        for (int i = 0; i < job.w; ++i) {
            const std::int64_t cx = job.left + 2 * i;
            Packed sum = 0;
            std::uint32_t n = 0;
            for (std::int64_t sy = cy - 1; sy <= cy + 1; ++sy) {
                for (std::int64_t sx = cx - 1; sx <= cx + 1; ++sx) {
                    if (sx < job.areaLeft || sx >= job.areaRight || sy < job.areaTop ||
                        sy >= job.areaBottom) {
                        continue;
                    }
                    const std::uint8_t* p = source.At(sx, sy, B);
                    if (Mix::Load(p) == 0) continue;
                    sum += mix.Pack(p);
                    n += 1;
                }
            }
            if (n != 0) {
                Mixed(mix, sum, n, back.At(job.x + i, job.y + j, B),
                      target.At(job.x + i, job.y + j, B));
            }
        }
    }
}

// Column sums of one output row: for each source column around the row's
// centres, the packed sum and the count of its text pixels in the three
// source rows. Column c is source column left − 1 + c.
inline constexpr int kMaxColumns = 2 * 16384 + 2;
struct ColumnSums {
    Packed sum[kMaxColumns];
    std::uint8_t count[kMaxColumns];
};

// Adds one source row's text pixels to columns [c0, c1), skipping empty
// stretches a machine word at a time.
template <typename Mix>
void AddRow(const Mix& mix, const std::uint8_t* p, int c0, int c1, ColumnSums& sums) {
    constexpr int B = Mix::kBytes;
    int c = c0;
    for (; c < c1; ++c, p += B) {
        if constexpr (B == 2) {
            // Four empty pixels at once.
            while (c + 4 <= c1) {
                std::uint64_t four;
                std::memcpy(&four, p, 8);
                if (four != 0) break;
                c += 4;
                p += 8;
            }
            if (c >= c1) break;
        }
        if (Mix::Load(p) == 0) continue;
        sums.sum[c] += mix.Pack(p);
        sums.count[c] += 1;
    }
}

// The fast way: each source pixel is read once per output row, and each
// output pixel adds three column sums.
template <typename Mix>
void ReduceFast(const Mix& mix, const Job& job, const Plane& source, const Plane& target,
                const Plane& back, ColumnSums& sums) {
    constexpr int B = Mix::kBytes;
    const int columns = 2 * job.w + 1;
    const std::int64_t first = job.left - 1;
    const int c0 = static_cast<int>(std::clamp<std::int64_t>(job.areaLeft - first, 0, columns));
    const int c1 = static_cast<int>(std::clamp<std::int64_t>(job.areaRight - first, c0, columns));
    std::fill(sums.sum, sums.sum + columns, Packed{0});
    std::fill(sums.count, sums.count + columns, std::uint8_t{0});
    for (int j = 0; j < job.h; ++j) {
        const std::int64_t cy = job.top + 2 * j;
        const std::int64_t sy0 = std::max<std::int64_t>(cy - 1, job.areaTop);
        const std::int64_t sy1 = std::min<std::int64_t>(cy + 1, job.areaBottom - 1);
        if (sy0 > sy1 || c0 == c1) continue;
        std::fill(sums.sum + c0, sums.sum + c1, Packed{0});
        std::fill(sums.count + c0, sums.count + c1, std::uint8_t{0});
        for (std::int64_t sy = sy0; sy <= sy1; ++sy) {
            AddRow(mix, source.At(first + c0, sy, B), c0, c1, sums);
        }
        std::uint8_t* out = target.At(job.x, job.y + j, B);
        const std::uint8_t* under = back.At(job.x, job.y + j, B);
        for (int i = 0; i < job.w; ++i, out += B, under += B) {
            const int c = 2 * i;
            const std::uint32_t n = sums.count[c] + sums.count[c + 1] + sums.count[c + 2];
            if (n == 0) continue;
            Mixed(mix, sums.sum[c] + sums.sum[c + 1] + sums.sum[c + 2], n, under, out);
        }
    }
}

// The pixel values text is most likely drawn in, the text colour and the
// shadow colour (0: none). The 16-bit kernel reduces a buffer holding only
// these from counts of them alone; anything else it reduces in full.
struct Inks {
    std::uint32_t first, second;
};

// The 16-bit kernel of the default display, on the widest vector registers
// usable (platform/vector_units.h); the same results as ReduceReference.
void ReduceFast16(const Pixels16& mix, const Job& job, const Plane& source, const Plane& target,
                  const Plane& back, const Inks& inks);

}  // namespace ymDraw::smooth
