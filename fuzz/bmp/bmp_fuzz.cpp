// Fuzz harness: the BMP decoder, as the image loader calls it, on any bytes.
// Besides memory errors it checks the decoder's promises: a picture within
// the limits, no more pixels than the data can hold, and a reason for every
// refusal.
// seeds: corpus/bmpsuite corpus/bmp-imagemagick tests/golden
// options: -max_len=16384 -malloc_limit_mb=128
#include <cstddef>
#include <cstdint>

#include "fuzz/support/input_files.h"
#include "platform/gdi/bitmap.h"

namespace gdi = platform::gdi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::LoadFailure why = platform::LoadFailure::kNone;
    gdi::Bitmap* bitmap = gdi::DecodeBmp(data, size, &why);
    if (bitmap == nullptr) {
        if (why == platform::LoadFailure::kNone) fuzz::Broken("a refusal without a reason");
        return 0;
    }
    if (why != platform::LoadFailure::kNone) fuzz::Broken("a picture with a failure");
    const auto pixels =
        static_cast<std::uint64_t>(bitmap->width) * static_cast<std::uint64_t>(bitmap->height);
    if (bitmap->width <= 0 || bitmap->height <= 0 || bitmap->width > gdi::kMaxBitmapSide ||
        bitmap->height > gdi::kMaxBitmapSide || pixels > gdi::kMaxBitmapPixels) {
        fuzz::Broken("a picture over the limits");
    }
    if (pixels > static_cast<std::uint64_t>(size) * gdi::kMaxRlePixelsPerByte) {
        fuzz::Broken("more pixels than the file can hold");
    }
    // Every pixel is read: all of them must be there, each 0x00RRGGBB.
    for (std::uint64_t i = 0; i < pixels; ++i) {
        if (bitmap->pixels[i] > 0xFFFFFFu) fuzz::Broken("a pixel with bits above 0x00RRGGBB");
    }
    gdi::DeleteBitmap(bitmap);
    return 0;
}
