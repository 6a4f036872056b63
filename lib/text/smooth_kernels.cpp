// The 16-bit reduction on vector lanes. For each output row, the three
// source rows around its centres are summed column by column into byte
// planes; each plane is then read as 16-bit lanes, one lane a pair of
// neighbouring columns, so that output i adds columns 2i and 2i + 1 (its own
// lane's two bytes) and 2i + 2 (the next lane's low byte), a whole register
// of outputs at a time. Outputs without a text pixel around them are not
// written, so a register of them is skipped.
//
// Two ways to fill the planes. In full, a pixel gives its red, green and
// blue (at most 3 · 31 down a column) and 1 if it is text. By counts, when the
// text is drawn in one or two known pixel values (the text colour and the
// shadow colour): a pixel gives 1 if it is text plus 16 if it is the first
// value, and, in a second plane, 1 if it is the second; the channel sums are
// then those counts times the two values' channels. That holds only where
// every text pixel around an output is one of the two, which each output
// checks (text count = first count + second count); if any does not, the
// rows are done again in full, which rewrites exactly the outputs written.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "lib/text/smooth_kernels.h"
#include "platform/vector_units.h"

// Vectors go in and out of the helpers below, which are all inlined into the
// kernels: no vector crosses a real call, so the calling convention for
// them (which differs between the vector widths) does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace ymDraw::smooth {

namespace {

// Outputs of a row worked at a time; a wider job is done in such segments.
constexpr int kSegment = 1024;

// Planes of one row of a segment: source columns, two per output and one
// more, in whole registers, with a register of zeros after them for the
// loads that reach one lane further.
constexpr int kPlaneBytes = 2 * kSegment + 3 * 128;
// The parts in full, and the one part by counts.
constexpr int kRed = 0, kGreen = 1, kBlue = 2, kText = 3, kParts = 4;
constexpr int kInks = 0;
struct Planes {
    alignas(64) std::uint8_t part[kParts][kPlaneBytes];
};
Planes below;  // the source row below the centres, kept as the next row's row above
Planes sums;   // the three rows added

struct Shifts {
    unsigned r, g, b;
};

// The register width's types: K outputs of 16 bits, and the 2K source
// columns they read as bytes and as source pixels.
template <int K>
struct Width {
    typedef std::uint16_t Lanes __attribute__((vector_size(2 * K)));
    typedef std::uint8_t Bytes __attribute__((vector_size(2 * K)));
    typedef std::uint16_t Source __attribute__((vector_size(4 * K)));
};

template <typename V>
[[gnu::always_inline]] inline V Load(const void* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V>
[[gnu::always_inline]] inline void Store(void* p, const V& v) {
    std::memcpy(p, &v, sizeof v);
}

template <typename V>
[[gnu::always_inline]] inline bool AllZero(const V& v) {
    std::uint64_t w[sizeof v / 8];
    std::memcpy(w, &v, sizeof v);
    std::uint64_t any = 0;
    for (const std::uint64_t x : w) any |= x;
    return any == 0;
}

// Two registers of 16-bit lanes as one vector of twice as many.
template <int K, std::size_t... I>
[[gnu::always_inline]] inline typename Width<K>::Source Joined(const typename Width<K>::Lanes& lo,
                                                               const typename Width<K>::Lanes& hi,
                                                               std::index_sequence<I...>) {
    return __builtin_shufflevector(lo, hi, I...);
}

// Lanes holding values below 256 as bytes, in column order.
template <int K>
[[gnu::always_inline]] inline typename Width<K>::Bytes AsBytes(const typename Width<K>::Lanes& lo,
                                                               const typename Width<K>::Lanes& hi) {
    return __builtin_convertvector(Joined<K>(lo, hi, std::make_index_sequence<2 * K>{}),
                                   typename Width<K>::Bytes);
}

// A source row of the segment: its pixels from column valid0 on (nullptr
// when the row lies outside the source area), read up to column valid1, and
// the source they lie in.
struct SourceRow {
    const std::uint8_t* pixels;
    int valid0, valid1;
    const Plane* source;
};

// All ones in lanes k with from <= k < to, 0 elsewhere: k − from, wrapped
// round as an unsigned number, is below to − from just for those lanes.
template <int K, std::size_t... I>
[[gnu::always_inline]] inline typename Width<K>::Lanes LanesBetween(int from, int to,
                                                                    std::index_sequence<I...>) {
    using Lanes = typename Width<K>::Lanes;
    const Lanes k{static_cast<std::uint16_t>(I)...};
    const int lo = std::clamp(from, -1, K + 1), hi = std::clamp(to, lo, K + 1);
    return (Lanes)(k - static_cast<std::uint16_t>(lo) < static_cast<std::uint16_t>(hi - lo));
}

// Source columns [c, c + 2K) of a row as two registers; columns outside
// [valid0, valid1) read as 0. A register that reaches past them is read
// whole and those lanes cleared, unless it would reach outside the source's
// memory (at its first or last row): then what it may read is copied out.
template <int K>
[[gnu::always_inline]] inline void Columns(const SourceRow& row, int c,
                                           typename Width<K>::Lanes& lo,
                                           typename Width<K>::Lanes& hi) {
    using Lanes = typename Width<K>::Lanes;
    if (c >= row.valid0 && c + 2 * K <= row.valid1) {
        lo = Load<Lanes>(row.pixels + 2 * (c - row.valid0));
        hi = Load<Lanes>(row.pixels + 2 * (c - row.valid0) + 2 * K);
        return;
    }
    const std::ptrdiff_t at = row.pixels - row.source->row0 + 2 * std::ptrdiff_t{c - row.valid0};
    if (at >= 0 && static_cast<std::size_t>(at) + 4 * K <= row.source->size) {
        const auto lanes = std::make_index_sequence<K>{};
        lo = Load<Lanes>(row.source->row0 + at) &
             LanesBetween<K>(row.valid0 - c, row.valid1 - c, lanes);
        hi = Load<Lanes>(row.source->row0 + at + 2 * K) &
             LanesBetween<K>(row.valid0 - c - K, row.valid1 - c - K, lanes);
        return;
    }
    alignas(64) std::uint16_t staged[2 * K];
    std::memset(staged, 0, sizeof staged);
    const int from = std::max(c, row.valid0), to = std::min(c + 2 * K, row.valid1);
    if (from < to) {
        std::memcpy(staged + (from - c), row.pixels + 2 * (from - row.valid0),
                    2 * static_cast<std::size_t>(to - from));
    }
    lo = Load<Lanes>(staged);
    hi = Load<Lanes>(staged + K);
}

// Sums of columns 2i, 2i + 1 and 2i + 2 of a plane of sums, K outputs from i.
template <int K>
[[gnu::always_inline]] inline typename Width<K>::Lanes Across(int part, int i) {
    using Lanes = typename Width<K>::Lanes;
    const Lanes pair = Load<Lanes>(sums.part[part] + 2 * i);
    const Lanes next = Load<Lanes>(sums.part[part] + 2 * i + 2);
    return (pair & 0xFF) + (pair >> 8) + (next & 0xFF);
}

// One channel of the mix, in place: min(31, (sum + share · under + 31) / 8).
template <typename Lanes>
[[gnu::always_inline]] inline Lanes Mixed(const Lanes& sum, const Lanes& share, const Lanes& under,
                                          unsigned shift) {
    const Lanes v = (sum + share * ((under >> shift) & 31) + 31) >> 3;
    return (v < 31 ? v : 31) << shift;
}

// Writes K outputs (only the first `count`) from their text counts and
// channel sums, mixed with the back surface beneath.
template <int K>
[[gnu::always_inline]] inline void WriteOutputs(int count, Shifts s,
                                                const typename Width<K>::Lanes& n,
                                                const typename Width<K>::Lanes (&sum)[3],
                                                const std::uint8_t* under, std::uint8_t* out) {
    using Lanes = typename Width<K>::Lanes;
    const bool whole = count == K;
    alignas(64) std::uint16_t stagedUnder[K], stagedOut[K];
    if (!whole) {
        std::memset(stagedUnder, 0, sizeof stagedUnder);
        std::memset(stagedOut, 0, sizeof stagedOut);
        std::memcpy(stagedUnder, under, 2 * static_cast<std::size_t>(count));
        std::memcpy(stagedOut, out, 2 * static_cast<std::size_t>(count));
    }
    const Lanes u = whole ? Load<Lanes>(under) : Load<Lanes>(stagedUnder);
    const Lanes old = whole ? Load<Lanes>(out) : Load<Lanes>(stagedOut);
    // The background's share: 8 − n, none for n = 9.
    const Lanes share = 8 - (n < 8 ? n : 8);
    const Lanes mixed =
        Mixed(sum[0], share, u, s.r) | Mixed(sum[1], share, u, s.g) | Mixed(sum[2], share, u, s.b);
    const Lanes result = n != 0 ? mixed : old;
    if (whole) {
        Store(out, result);
    } else {
        Store(stagedOut, result);
        std::memcpy(out, stagedOut, 2 * static_cast<std::size_t>(count));
    }
}

// The source rows and columns of a segment, outputs [i0, i0 + w) of the job.
struct Segment {
    const Job* job;
    const Plane* source;
    std::int64_t first;  // segment column c is source column first + c
    int w, valid0, valid1, padded;

    SourceRow Row(std::int64_t sy) const {
        const bool inside = sy >= job->areaTop && sy < job->areaBottom && valid0 < valid1;
        return {inside ? source->At(first + valid0, sy, 2) : nullptr, valid0, valid1, source};
    }
};

template <int K>
[[gnu::always_inline]] inline Segment SegmentOf(const Job& job, const Plane& source, int i0,
                                                int w) {
    Segment g{&job, &source, job.left - 1 + 2 * std::int64_t{i0}, w, 0, 0, 0};
    const int columns = 2 * w + 1;
    g.valid0 = static_cast<int>(std::clamp<std::int64_t>(job.areaLeft - g.first, 0, columns));
    g.valid1 =
        static_cast<int>(std::clamp<std::int64_t>(job.areaRight - g.first, g.valid0, columns));
    g.padded = (columns + 2 * K - 1) / (2 * K) * (2 * K);
    return g;
}

// How the planes are filled: in full, or by counts of one or of two inks.
enum class Fill { kInFull, kOneInk, kTwoInks };

// The planes' parts of one source row's columns [c, c + 2K). By counts, the
// pixels that are text but none of the inks are gathered into `stray`.
template <int K, Fill kFill>
struct Decoder {
    static constexpr int kUsed = kFill == Fill::kInFull ? kParts : 1;
    Shifts s;
    std::uint16_t first, second;

    using Lanes = typename Width<K>::Lanes;
    using Bytes = typename Width<K>::Bytes;

    [[gnu::always_inline]] inline void operator()(const SourceRow& row, int c, Bytes (&part)[kUsed],
                                                  Lanes& stray) const {
        if (row.pixels == nullptr) {
            for (Bytes& p : part) p = Bytes{};
            return;
        }
        Lanes lo, hi;
        Columns<K>(row, c, lo, hi);
        if constexpr (kFill == Fill::kOneInk) {
            const Lanes inkLo = (Lanes)(lo == first), inkHi = (Lanes)(hi == first);
            stray |= (lo & ~inkLo) | (hi & ~inkHi);
            part[kInks] = AsBytes<K>(inkLo & 1, inkHi & 1);
        } else if constexpr (kFill == Fill::kTwoInks) {
            const Lanes firstLo = (Lanes)(lo == first), firstHi = (Lanes)(hi == first);
            const Lanes secondLo = (Lanes)(lo == second), secondHi = (Lanes)(hi == second);
            stray |= (lo & ~(firstLo | secondLo)) | (hi & ~(firstHi | secondHi));
            part[kInks] =
                AsBytes<K>((firstLo & 1) | (secondLo & 16), (firstHi & 1) | (secondHi & 16));
        } else {
            part[kRed] = AsBytes<K>((lo >> s.r) & 31, (hi >> s.r) & 31);
            part[kGreen] = AsBytes<K>((lo >> s.g) & 31, (hi >> s.g) & 31);
            part[kBlue] = AsBytes<K>((lo >> s.b) & 31, (hi >> s.b) & 31);
            part[kText] = AsBytes<K>((Lanes)(lo != 0) & 1, (Lanes)(hi != 0) & 1);
        }
    }
};

// One output row's planes: the row above (kept from the last row), the centre
// row and the row below added into `sums`; the row below kept for the next.
// False when no column has a text pixel.
template <int K, Fill kFill>
[[gnu::always_inline]] inline bool SumRows(const Segment& g, const Decoder<K, kFill>& decode,
                                           const SourceRow& centre, const SourceRow& next,
                                           typename Width<K>::Lanes& stray) {
    using Bytes = typename Width<K>::Bytes;
    constexpr int kUsed = Decoder<K, kFill>::kUsed;
    constexpr int kTextPart = kFill == Fill::kInFull ? kText : kInks;
    Bytes any{};
    for (int c = 0; c < g.padded; c += 2 * K) {
        Bytes a[kUsed], b[kUsed];
        decode(centre, c, a, stray);
        decode(next, c, b, stray);
        for (int p = 0; p < kUsed; ++p) {
            const Bytes sum = Load<Bytes>(below.part[p] + c) + a[p] + b[p];
            Store(sums.part[p] + c, sum);
            Store(below.part[p] + c, b[p]);
            if (p == kTextPart) any |= sum;
        }
    }
    return !AllZero(any);
}

// Outputs [i0, i0 + w) of every row of the job. By counts, false (leaving
// outputs that may be wrong) as soon as a text pixel is none of the inks; in
// full, always true.
template <int K, Fill kFill>
[[gnu::always_inline]] inline bool ReduceSegment(const Job& job, int i0, int w,
                                                 const Decoder<K, kFill>& decode,
                                                 const Plane& source, const Plane& target,
                                                 const Plane& back) {
    using Lanes = typename Width<K>::Lanes;
    using Bytes = typename Width<K>::Bytes;
    constexpr int kUsed = Decoder<K, kFill>::kUsed;
    const Segment g = SegmentOf<K>(job, source, i0, w);
    const Shifts s = decode.s;
    // The inks' channels.
    const auto channel = [](std::uint16_t v, unsigned shift) {
        return static_cast<std::uint16_t>((v >> shift) & 31);
    };
    const std::uint16_t one[3] = {channel(decode.first, s.r), channel(decode.first, s.g),
                                  channel(decode.first, s.b)};
    const std::uint16_t two[3] = {channel(decode.second, s.r), channel(decode.second, s.g),
                                  channel(decode.second, s.b)};

    // The row above the first centres, then zeros past the planes' end.
    Lanes stray{};
    const SourceRow top = g.Row(job.top - 1);
    for (int c = 0; c < g.padded; c += 2 * K) {
        Bytes d[kUsed];
        decode(top, c, d, stray);
        for (int p = 0; p < kUsed; ++p) Store(below.part[p] + c, d[p]);
    }
    for (int p = 0; p < kUsed; ++p) std::memset(sums.part[p] + g.padded, 0, 2 * K);

    for (int j = 0; j < job.h; ++j) {
        const std::int64_t cy = job.top + 2 * std::int64_t{j};
        const bool text = SumRows<K, kFill>(g, decode, g.Row(cy), g.Row(cy + 1), stray);
        if (kFill != Fill::kInFull && !AllZero(stray)) return false;
        if (!text) continue;
        const std::uint8_t* under = back.At(job.x + i0, job.y + j, 2);
        std::uint8_t* out = target.At(job.x + i0, job.y + j, 2);
        for (int i = 0; i < w; i += K) {
            Lanes n, sum[3];
            if constexpr (kFill == Fill::kInFull) {
                n = Across<K>(kText, i);
                if (AllZero(n)) continue;
                sum[0] = Across<K>(kRed, i);
                sum[1] = Across<K>(kGreen, i);
                sum[2] = Across<K>(kBlue, i);
            } else {
                const Lanes counts = Across<K>(kInks, i);
                if (AllZero(counts)) continue;
                if constexpr (kFill == Fill::kOneInk) {
                    n = counts;
                    for (int k = 0; k < 3; ++k) sum[k] = counts * one[k];
                } else {
                    const Lanes n1 = counts & 15, n2 = counts >> 4;
                    n = n1 + n2;
                    for (int k = 0; k < 3; ++k) sum[k] = n1 * one[k] + n2 * two[k];
                }
            }
            WriteOutputs<K>(std::min(K, w - i), s, n, sum, under + 2 * i, out + 2 * i);
        }
    }
    return true;
}

template <int K>
[[gnu::always_inline]] inline void Reduce(const Pixels16& mix, const Job& job, const Plane& source,
                                          const Plane& target, const Plane& back,
                                          const Inks& inks) {
    const Shifts s{mix.shift[0], mix.shift[1], mix.shift[2]};
    const auto first = static_cast<std::uint16_t>(inks.first);
    const auto second = static_cast<std::uint16_t>(inks.second);
    const bool two = second != first && second != 0;
    for (int i0 = 0; i0 < job.w; i0 += kSegment) {
        const int w = std::min(kSegment, job.w - i0);
        bool counted = false;
        if (first != 0 && two) {
            counted = ReduceSegment<K, Fill::kTwoInks>(job, i0, w, {s, first, second}, source,
                                                       target, back);
        } else if (first != 0) {
            counted =
                ReduceSegment<K, Fill::kOneInk>(job, i0, w, {s, first, 0}, source, target, back);
        }
        if (!counted) {
            ReduceSegment<K, Fill::kInFull>(job, i0, w, {s, 0, 0}, source, target, back);
        }
    }
}

YM_VECTORS_512 void Reduce512(const Pixels16& mix, const Job& job, const Plane& source,
                              const Plane& target, const Plane& back, const Inks& inks) {
    Reduce<32>(mix, job, source, target, back, inks);
}

YM_VECTORS_256 void Reduce256(const Pixels16& mix, const Job& job, const Plane& source,
                              const Plane& target, const Plane& back, const Inks& inks) {
    Reduce<16>(mix, job, source, target, back, inks);
}

void Reduce128(const Pixels16& mix, const Job& job, const Plane& source, const Plane& target,
               const Plane& back, const Inks& inks) {
    Reduce<8>(mix, job, source, target, back, inks);
}

}  // namespace

void ReduceFast16(const Pixels16& mix, const Job& job, const Plane& source, const Plane& target,
                  const Plane& back, const Inks& inks) {
    switch (platform::WidestVectors()) {
        case platform::VectorWidth::k512:
            return Reduce512(mix, job, source, target, back, inks);
        case platform::VectorWidth::k256:
            return Reduce256(mix, job, source, target, back, inks);
        case platform::VectorWidth::k128:
            return Reduce128(mix, job, source, target, back, inks);
    }
}

}  // namespace ymDraw::smooth
