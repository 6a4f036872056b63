// The 16-bit reduction as vectorisable loops. Per output row, the three
// source rows are summed into channel columns kept apart by parity (even
// source columns in one array, odd ones in another), so that each output
// pixel adds three neighbouring columns from contiguous arrays:
// out[i] = even[i] + odd[i] + even[i + 1].
#include <cstring>

#include "lib/text/smooth_kernels.h"

// Loops over short arrays of 16-bit lanes: this file alone asks the compiler
// to vectorise them.
#pragma GCC optimize("tree-vectorize")

namespace ymDraw::smooth {

namespace {

// Source column left − 1 + c sits at index c of the staged row; its sums at
// index c / 2 of the even or odd arrays.
constexpr int kStaged = kMaxColumns + 2;
constexpr int kHalf = kStaged / 2 + 1;
std::uint32_t stagedPairs[kStaged / 2];  // the row, two pixels a word, zero outside the area
std::uint16_t evenR[kHalf], evenG[kHalf], evenB[kHalf], evenN[kHalf];
std::uint16_t oddR[kHalf], oddG[kHalf], oddB[kHalf], oddN[kHalf];

struct Shifts {
    std::uint32_t r, g, b;
};

inline std::uint16_t Channel(std::uint32_t v, std::uint32_t shift) {
    return static_cast<std::uint16_t>((v >> shift) & 31);
}

void AddPairs(int pairs, Shifts s) {
    for (int p = 0; p < pairs; ++p) {
        const std::uint32_t two = stagedPairs[p];
        const std::uint32_t e = two & 0xFFFF, o = two >> 16;
        evenR[p] = static_cast<std::uint16_t>(evenR[p] + Channel(e, s.r));
        evenG[p] = static_cast<std::uint16_t>(evenG[p] + Channel(e, s.g));
        evenB[p] = static_cast<std::uint16_t>(evenB[p] + Channel(e, s.b));
        evenN[p] = static_cast<std::uint16_t>(evenN[p] + (e != 0 ? 1 : 0));
        oddR[p] = static_cast<std::uint16_t>(oddR[p] + Channel(o, s.r));
        oddG[p] = static_cast<std::uint16_t>(oddG[p] + Channel(o, s.g));
        oddB[p] = static_cast<std::uint16_t>(oddB[p] + Channel(o, s.b));
        oddN[p] = static_cast<std::uint16_t>(oddN[p] + (o != 0 ? 1 : 0));
    }
}

inline std::uint16_t Reduced(std::uint16_t sum) {
    const auto v = static_cast<std::uint16_t>(sum >> 3);
    return v < 31 ? v : 31;
}

void MixRow(int w, Shifts s, const std::uint16_t* __restrict under, std::uint16_t* __restrict out) {
    for (int i = 0; i < w; ++i) {
        const auto n = static_cast<std::uint16_t>(evenN[i] + oddN[i] + evenN[i + 1]);
        const std::uint16_t share = n < 8 ? static_cast<std::uint16_t>(8 - n) : 0;
        const std::uint16_t u = under[i];
        const auto r = static_cast<std::uint16_t>(evenR[i] + oddR[i] + evenR[i + 1] + 31 +
                                                  share * Channel(u, s.r));
        const auto g = static_cast<std::uint16_t>(evenG[i] + oddG[i] + evenG[i + 1] + 31 +
                                                  share * Channel(u, s.g));
        const auto b = static_cast<std::uint16_t>(evenB[i] + oddB[i] + evenB[i + 1] + 31 +
                                                  share * Channel(u, s.b));
        const auto mixed = static_cast<std::uint16_t>((Reduced(r) << s.r) | (Reduced(g) << s.g) |
                                                      (Reduced(b) << s.b));
        out[i] = n != 0 ? mixed : out[i];
    }
}

// 16-bit lanes of a surface row, which is plain bytes to everyone else.
using Lane = std::uint16_t __attribute__((may_alias));

}  // namespace

void ReduceFast16(const Pixels16& mix, const Job& job, const Plane& source, const Plane& target,
                  const Plane& back) {
    const int columns = 2 * job.w + 1;
    const int pairs = (columns + 1) / 2;
    const std::int64_t first = job.left - 1;
    const int c0 = static_cast<int>(std::clamp<std::int64_t>(job.areaLeft - first, 0, columns));
    const int c1 = static_cast<int>(std::clamp<std::int64_t>(job.areaRight - first, c0, columns));
    if (c0 == c1) return;
    const Shifts s{mix.shift[0], mix.shift[1], mix.shift[2]};
    std::memset(stagedPairs, 0, sizeof(std::uint32_t) * static_cast<std::size_t>(pairs));
    auto* staged = reinterpret_cast<Lane*>(stagedPairs);
    for (int j = 0; j < job.h; ++j) {
        const std::int64_t cy = job.top + 2 * j;
        const std::int64_t sy0 = std::max<std::int64_t>(cy - 1, job.areaTop);
        const std::int64_t sy1 = std::min<std::int64_t>(cy + 1, job.areaBottom - 1);
        if (sy0 > sy1) continue;
        for (std::uint16_t* lane : {evenR, evenG, evenB, evenN, oddR, oddG, oddB, oddN})
            std::memset(lane, 0, sizeof(std::uint16_t) * static_cast<std::size_t>(pairs + 1));
        for (std::int64_t sy = sy0; sy <= sy1; ++sy) {
            std::memcpy(staged + c0, source.At(first + c0, sy, 2),
                        sizeof(std::uint16_t) * static_cast<std::size_t>(c1 - c0));
            AddPairs(pairs, s);
        }
        MixRow(job.w, s, reinterpret_cast<const Lane*>(back.At(job.x, job.y + j, 2)),
               reinterpret_cast<Lane*>(target.At(job.x, job.y + j, 2)));
    }
}

}  // namespace ymDraw::smooth
