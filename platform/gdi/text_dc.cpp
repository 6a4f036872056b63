// Text output on a context's pixels: cells, glyph bitmaps, underline and the
// word-wrapped box, written straight into the target's pixel format.
#include "platform/gdi/text_dc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/gdi/font.h"
#include "platform/gdi/text_decode.h"
#include "platform/gdi/text_wrap.h"
#include "platform/vector_units.h"

// The vector helpers of the glyph rows are all inlined into the DrawInkRows
// functions: no vector crosses a real call, so the calling convention for
// them (which differs between the vector widths) does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform::gdi {

// Clip box in target pixels, right and bottom exclusive.
struct Clip {
    int left, top, right, bottom;
};

struct TextDC {
    bool used;
    PixelTarget target;
    HFONT font;
    COLORREF textColor;
    COLORREF bkColor;
    int bkMode;
    bool drew;    // anything drawn since the context was opened
    Clip bounds;  // what was drawn since it was opened or last reset (empty: right <= left)
};

namespace {

constexpr int kMaxContexts = 4;
TextDC contexts[kMaxContexts];

Clip TargetClip(const PixelTarget& t) {
    return {0, 0, t.width, t.height};
}

Clip Intersect(const Clip& a, const Clip& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Sets pixel (x, y), which the caller has clipped to the target.
void Plot(const PixelTarget& t, int x, int y, std::uint32_t pixel) {
    const int bytes = t.format.bytesPerPixel;
    display::StorePixel(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch + x * bytes, bytes,
                        pixel);
}

bool Empty(const Clip& box) {
    return box.right <= box.left || box.bottom <= box.top;
}

// Adds a box the context has drawn in to its bounds.
void Mark(TextDC* dc, const Clip& box) {
    if (Empty(box)) return;
    dc->drew = true;
    dc->bounds =
        Empty(dc->bounds)
            ? box
            : Clip{std::min(dc->bounds.left, box.left), std::min(dc->bounds.top, box.top),
                   std::max(dc->bounds.right, box.right), std::max(dc->bounds.bottom, box.bottom)};
}

void FillRect(TextDC* dc, Clip box, const Clip& clip, std::uint32_t pixel) {
    box = Intersect(box, clip);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) Plot(dc->target, x, y, pixel);
    }
    Mark(dc, box);
}

// Glyph rows on 16-bit pixels, a register of pixels at a time: each pixel
// keeps its value or takes the ink, a choice by mask rather than a branch.
// A row's last register is placed to end with the row, overlapping the one
// before it: inking a pixel twice leaves it as inking it once. It is worked
// out before the others are stored and stored after them, so it never reads
// what they have just written.
template <int K>
struct InkLanes {
    typedef std::uint16_t Lanes __attribute__((vector_size(2 * K)));
    typedef std::uint8_t Bits __attribute__((vector_size(K)));
};

template <int K>
[[gnu::always_inline]] inline typename InkLanes<K>::Lanes Inked(const std::uint8_t* row,
                                                                const std::uint8_t* bits,
                                                                std::uint16_t ink) {
    using Lanes = typename InkLanes<K>::Lanes;
    typename InkLanes<K>::Bits b;
    std::memcpy(&b, bits, sizeof b);
    const Lanes on = 0 - __builtin_convertvector(b, Lanes);  // glyph bits are 0 or 1
    Lanes v;
    std::memcpy(&v, row, sizeof v);
    return (v & ~on) | (ink & on);
}

template <int K>
[[gnu::always_inline]] inline void InkLanesAt(std::uint8_t* row, const std::uint8_t* bits,
                                              std::uint16_t ink) {
    const typename InkLanes<K>::Lanes v = Inked<K>(row, bits, ink);
    std::memcpy(row, &v, sizeof v);
}

template <int K>
[[gnu::always_inline]] inline void InkRow16(std::uint8_t* row, const std::uint8_t* bits, int count,
                                            std::uint16_t ink) {
    if (count < K) {
        if constexpr (K > 8) {
            InkRow16<K / 2>(row, bits, count, ink);
        } else {
            for (int i = 0; i < count; ++i) {
                if (bits[i] != 0) std::memcpy(row + 2 * i, &ink, 2);
            }
        }
        return;
    }
    const int last = count - K;
    const typename InkLanes<K>::Lanes tail = Inked<K>(row + 2 * last, bits + last, ink);
    for (int i = 0; i < last; i += K) InkLanesAt<K>(row + 2 * i, bits + i, ink);
    std::memcpy(row + 2 * last, &tail, sizeof tail);
}

// Rows y0 … y1 − 1 of the target, columns x0 … x1 − 1, from the glyph's bits
// starting at `bits` (one glyph row apart by `stride`).
struct InkRows {
    const PixelTarget* target;
    const std::uint8_t* bits;
    int stride, x0, x1, y0, y1;
    std::uint16_t ink;
};

template <int K>
[[gnu::always_inline]] inline void DrawInkRows(const InkRows& r) {
    const PixelTarget& t = *r.target;
    for (int py = r.y0; py < r.y1; ++py) {
        InkRow16<K>(t.pixels + static_cast<std::ptrdiff_t>(py) * t.pitch + 2 * r.x0,
                    r.bits + static_cast<std::ptrdiff_t>(py - r.y0) * r.stride, r.x1 - r.x0, r.ink);
    }
}

// With 512-bit registers the ink goes in by a masked store, 32 pixels at a
// time: the glyph's bits are the mask, and the row is not read at all. A row
// is whole registers and then a part of one, the same for every row.
YM_VECTORS_512 void DrawInkRows512(const InkRows& r) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
    const __m512i ink = _mm512_set1_epi16(static_cast<short>(r.ink));
    const int whole = (r.x1 - r.x0) & ~31;
    const __mmask32 part = (__mmask32{1} << ((r.x1 - r.x0) & 31)) - 1;
    const PixelTarget& t = *r.target;
    for (int py = r.y0; py < r.y1; ++py) {
        std::uint8_t* row = t.pixels + static_cast<std::ptrdiff_t>(py) * t.pitch + 2 * r.x0;
        const std::uint8_t* bits = r.bits + static_cast<std::ptrdiff_t>(py - r.y0) * r.stride;
        for (int i = 0; i < whole; i += 32) {
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bits + i));
            _mm512_mask_storeu_epi16(row + 2 * i, _mm256_test_epi8_mask(b, b), ink);
        }
        if (part != 0) {
            const __m256i b = _mm256_maskz_loadu_epi8(part, bits + whole);
            _mm512_mask_storeu_epi16(row + 2 * whole, _mm256_test_epi8_mask(b, b), ink);
        }
    }
#else
    DrawInkRows<32>(r);
#endif
}
YM_VECTORS_256 void DrawInkRows256(const InkRows& r) {
    DrawInkRows<16>(r);
}
void DrawInkRows128(const InkRows& r) {
    DrawInkRows<8>(r);
}
void DrawInkRows16(const InkRows& r) {
    switch (WidestVectors()) {
        case VectorWidth::k512:
            return DrawInkRows512(r);
        case VectorWidth::k256:
            return DrawInkRows256(r);
        case VectorWidth::k128:
            return DrawInkRows128(r);
    }
}

// The glyph's bitmap with its top-left at (x, y), only its set pixels.
void DrawGlyph(TextDC* dc, const Glyph& g, int x, int y, const Clip& clip, std::uint32_t pixel) {
    if (g.bits == nullptr) return;
    const PixelTarget& t = dc->target;
    const int y0 = std::max(y, clip.top);
    const int y1 = std::min(y + g.height, clip.bottom);
    const int x0 = std::max(x, clip.left);
    const int x1 = std::min(x + g.width, clip.right);
    if (x0 >= x1 || y0 >= y1) return;
    Mark(dc, {x0, y0, x1, y1});
    if (t.format.bytesPerPixel == 2) {
        DrawInkRows16({&t, g.bits + static_cast<std::ptrdiff_t>(y0 - y) * g.width + (x0 - x),
                       g.width, x0, x1, y0, y1, static_cast<std::uint16_t>(pixel)});
        return;
    }
    for (int py = y0; py < y1; ++py) {
        const std::uint8_t* bits = g.bits + static_cast<std::ptrdiff_t>(py - y) * g.width - x;
        for (int px = x0; px < x1; ++px) {
            if (bits[px] != 0) Plot(t, px, py, pixel);
        }
    }
}

// Far enough out that no text placed there can reach a surface; positions
// and widths stay inside it, so the sums below cannot overflow.
constexpr int kFarOut = 1 << 28;

int TextWidth(HFONT font, const char* text, std::size_t count) {
    std::int64_t width = 0;
    for (std::size_t i = 0; i < count && width < kFarOut;) {
        const Cp932Char c = ReadCp932Char(text, count, i);
        width += FontGlyph(font, c.code).advance;
        i += static_cast<std::size_t>(c.bytes);
    }
    return static_cast<int>(std::clamp<std::int64_t>(width, -kFarOut, kFarOut));
}

bool FarOut(int x, int y) {
    return x < -kFarOut || x > kFarOut || y < -kFarOut || y > kFarOut;
}

// Text along a turned baseline: cells filled as one turned rectangle, glyphs
// placed at the turned pen positions.
void DrawTurnedRun(TextDC* dc, int x, int y, const char* text, std::size_t count,
                   const Clip& clip) {
    const PixelTarget& t = dc->target;
    const FontMetrics m = GetFontMetrics(dc->font);
    const double angle = m.escapement * M_PI / 1800.0;
    const double dx = std::cos(angle), dy = -std::sin(angle);  // along the text
    const double nx = std::sin(angle), ny = std::cos(angle);   // down the cell
    const int width = TextWidth(dc->font, text, count);
    const std::uint32_t ink = PixelFromColor(t, dc->textColor);
    if (dc->bkMode == OPAQUE && width > 0) {
        const std::uint32_t paper = PixelFromColor(t, dc->bkColor);
        const double cornersX[4] = {0, dx * width, nx * m.height, dx * width + nx * m.height};
        const double cornersY[4] = {0, dy * width, ny * m.height, dy * width + ny * m.height};
        const Clip box = Intersect(
            {x + static_cast<int>(std::floor(*std::min_element(cornersX, cornersX + 4))),
             y + static_cast<int>(std::floor(*std::min_element(cornersY, cornersY + 4))),
             x + static_cast<int>(std::ceil(*std::max_element(cornersX, cornersX + 4))) + 1,
             y + static_cast<int>(std::ceil(*std::max_element(cornersY, cornersY + 4))) + 1},
            clip);
        for (int py = box.top; py < box.bottom; ++py) {
            for (int px = box.left; px < box.right; ++px) {
                const double rx = px + 0.5 - x, ry = py + 0.5 - y;
                const double u = rx * dx + ry * dy, v = rx * nx + ry * ny;
                if (u >= 0 && u < width && v >= 0 && v < m.height) Plot(t, px, py, paper);
            }
        }
        Mark(dc, box);
    }
    double pen = 0;
    for (std::size_t i = 0; i < count;) {
        const Cp932Char c = ReadCp932Char(text, count, i);
        const Glyph& g = FontGlyph(dc->font, c.code);
        const double bx = x + pen * dx + m.ascent * nx;
        const double by = y + pen * dy + m.ascent * ny;
        DrawGlyph(dc, g, static_cast<int>(std::lround(bx)) + g.left,
                  static_cast<int>(std::lround(by)) - g.top, clip, ink);
        pen += g.advance;
        i += static_cast<std::size_t>(c.bytes);
    }
    if (m.underlined) {
        const double off = m.ascent + m.underline;
        for (int s = 0; s < width * 2; ++s) {
            const int px = static_cast<int>(std::lround(x + s * 0.5 * dx + off * nx));
            const int py = static_cast<int>(std::lround(y + s * 0.5 * dy + off * ny));
            if (px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom) {
                Plot(t, px, py, ink);
                Mark(dc, {px, py, px + 1, py + 1});
            }
        }
    }
}

void DrawRun(TextDC* dc, int x, int y, const char* text, std::size_t count, const Clip& clip) {
    if (FarOut(x, y)) return;
    const FontMetrics m = GetFontMetrics(dc->font);
    if (m.escapement != 0) {
        DrawTurnedRun(dc, x, y, text, count, clip);
        return;
    }
    const PixelTarget& t = dc->target;
    // The run's width is needed only for the cells and the underline.
    const int width = dc->bkMode == OPAQUE || m.underlined ? TextWidth(dc->font, text, count) : 0;
    // The cells are filled first, so a glyph reaching into its neighbour's
    // cell is not painted over by it.
    if (dc->bkMode == OPAQUE)
        FillRect(dc, {x, y, x + width, y + m.height}, clip, PixelFromColor(t, dc->bkColor));
    const std::uint32_t ink = PixelFromColor(t, dc->textColor);
    int pen = x;
    const int baseline = y + m.ascent;
    for (std::size_t i = 0; i < count;) {
        const Cp932Char c = ReadCp932Char(text, count, i);
        const Glyph& g = FontGlyph(dc->font, c.code);
        DrawGlyph(dc, g, pen + g.left, baseline - g.top, clip, ink);
        pen += g.advance;
        i += static_cast<std::size_t>(c.bytes);
    }
    if (m.underlined) {
        const int thickness = std::max(1, m.height / 24);
        FillRect(dc, {x, baseline + m.underline, x + width, baseline + m.underline + thickness},
                 clip, ink);
    }
}

bool Usable(const TextDC* dc) {
    return dc != nullptr && dc->used;
}

}  // namespace

TextDC* OpenTextDC(const PixelTarget& target) {
    if (target.pixels == nullptr || target.width <= 0 || target.height <= 0) return nullptr;
    for (TextDC& dc : contexts) {
        if (dc.used) continue;
        dc = {true, target, StockFont(), 0x000000, 0xFFFFFF, OPAQUE, false, {0, 0, 0, 0}};
        return &dc;
    }
    return nullptr;
}

void CloseTextDC(TextDC* dc) {
    if (Usable(dc)) dc->used = false;
}

bool DrewSinceOpened(const TextDC* dc) {
    return Usable(dc) && dc->drew;
}

bool DrawnBounds(TextDC* dc, RECT* box, bool reset) {
    if (!Usable(dc) || box == nullptr) return false;
    const Clip b = Empty(dc->bounds) ? Clip{0, 0, 0, 0} : dc->bounds;
    *box = {b.left, b.top, b.right, b.bottom};
    if (reset) dc->bounds = {0, 0, 0, 0};
    return !Empty(b);
}

HFONT SelectFont(TextDC* dc, HFONT font) {
    if (!Usable(dc)) return nullptr;
    const HFONT previous = dc->font;
    if (font != nullptr) dc->font = font;
    return previous;
}

COLORREF SetTextColor(TextDC* dc, COLORREF color) {
    if (!Usable(dc)) return 0;
    const COLORREF previous = dc->textColor;
    dc->textColor = color & 0x00FFFFFF;
    return previous;
}

COLORREF SetBkColor(TextDC* dc, COLORREF color) {
    if (!Usable(dc)) return 0;
    const COLORREF previous = dc->bkColor;
    dc->bkColor = color & 0x00FFFFFF;
    return previous;
}

int SetBkMode(TextDC* dc, int mode) {
    if (!Usable(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

bool TextOut(TextDC* dc, int x, int y, const char* text, int count) {
    if (!Usable(dc) || text == nullptr || count < 0) return false;
    DrawRun(dc, x, y, text, static_cast<std::size_t>(count), TargetClip(dc->target));
    return true;
}

bool GetTextExtentPoint32(TextDC* dc, const char* text, int count, SIZE* size) {
    if (!Usable(dc) || text == nullptr || count < 0 || size == nullptr) return false;
    size->cx = TextWidth(dc->font, text, static_cast<std::size_t>(count));
    size->cy = GetFontMetrics(dc->font).height;
    return true;
}

int DrawText(TextDC* dc, const char* text, int count, RECT* rect, std::uint32_t format) {
    if (!Usable(dc) || text == nullptr || rect == nullptr) return 0;
    const std::size_t length = count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
    const int lineHeight = GetFontMetrics(dc->font).height;
    // The box may span the whole coordinate range: its width, the line
    // positions and the measured edges are worked out in 64 bits and held
    // within the 32-bit range, so no sum overflows.
    const std::int64_t boxWidth = static_cast<std::int64_t>(rect->right) - rect->left;
    const auto held = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    const bool wrap = (format & DT_WORDBREAK) != 0;
    const Clip clip =
        (format & DT_NOCLIP) != 0
            ? TargetClip(dc->target)
            : Intersect(TargetClip(dc->target), {rect->left, rect->top, rect->right, rect->bottom});
    std::int64_t y = rect->top;
    int widest = 0;
    for (std::size_t start = 0; start < length;) {
        const WrappedLine line =
            NextWrappedLine(text, length, start, wrap, held(boxWidth), dc->font);
        widest = std::max(widest, line.width);
        if ((format & DT_CALCRECT) == 0) {
            std::int64_t x = rect->left;
            if ((format & DT_CENTER) != 0) {
                x = rect->left + (boxWidth - line.width) / 2;
            } else if ((format & DT_RIGHT) != 0) {
                x = static_cast<std::int64_t>(rect->right) - line.width;
            }
            DrawRun(dc, held(x), held(y), text + start, line.drawEnd - start, clip);
        }
        y += lineHeight;
        start = line.next;
    }
    if ((format & DT_CALCRECT) != 0) {
        rect->right = held(static_cast<std::int64_t>(rect->left) + widest);
        rect->bottom = held(y);
    }
    return held(y - rect->top);
}

}  // namespace platform::gdi
