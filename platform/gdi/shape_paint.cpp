// Painting runs of pixels, once per pixel format.
#include "platform/gdi/shape_paint.h"

namespace platform::gdi {
namespace {

template <typename Format>
void PaintRun(const Paint& p, int y, int left, int right) {
    // The row offset is computed as ptrdiff_t, so y times the pitch cannot overflow int on tall
    // surfaces; the run is taken to lie inside the surface, as sinks get clipped runs.
    std::uint8_t* at = p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch + left * Format::kBytes;
    switch (p.kind) {
        case PaintKind::Solid:
            for (int x = left; x < right; ++x, at += Format::kBytes) Format::Store(at, p.ink);
            break;
        case PaintKind::Hatch:
            for (int x = left; x < right; ++x, at += Format::kBytes) {
                // Pixel (3, 5) is inked because 3 + 5 = 8 and 8 & 7 = 0; a gap pixel is painted
                // only when opaque, otherwise left as it was.
                if (DiagonalCrossAt(x, y)) {
                    Format::Store(at, p.ink);
                } else if (p.opaque) {
                    Format::Store(at, p.background);
                }
            }
            break;
        case PaintKind::Invert: {
            // Only the colour bits: the unused byte of a 32-bit pixel stays.
            const std::uint32_t colours =
                Format::kLayout.redMask | Format::kLayout.greenMask | Format::kLayout.blueMask;
            for (int x = left; x < right; ++x, at += Format::kBytes) {
                Format::Store(at, Format::Load(at) ^ colours);
            }
            break;
        }
    }
}

// The SpanSink callback: context is the Paint given to PaintSink, which must stay alive while the
// rasteriser runs.
void PaintSpan(void* context, int y, int left, int right) {
    const Paint& p = *static_cast<const Paint*>(context);
    display::WithFormatType(p.format,
                            [&](auto format) { PaintRun<decltype(format)>(p, y, left, right); });
}

}  // namespace

// The sink keeps the pointer, not a copy, so later changes to *paint affect the runs painted after
// them.
SpanSink PaintSink(Paint* paint) {
    return SpanSink{PaintSpan, paint};
}

}  // namespace platform::gdi
