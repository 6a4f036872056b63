// BMP decoding: core (OS/2 1.x), information, v4 and v5 headers; 1/4/8-bit
// palettes, RLE4/RLE8, 16 and 32 bits with or without bit fields, 24 bits;
// bottom-up and top-down rows. Every file is untrusted: each read is checked
// against the end of the data, nothing is allocated that the data cannot
// back or that is over the limits, and anything malformed is refused as a
// whole, with the reason.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "platform/bytes.h"
#include "platform/gdi/bitmap.h"

namespace platform::gdi {
namespace {

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

// A channel of a bit-field pixel, widened to 8 bits by repeating its bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    void Set(std::uint32_t m) {
        mask = m;
        shift = 0;
        bits = 0;
        if (m == 0) return;
        while ((m & 1u) == 0) {
            m >>= 1;
            ++shift;
        }
        while ((m & 1u) != 0) {
            m >>= 1;
            ++bits;
        }
    }

    std::uint32_t Get(std::uint32_t pixel) const {
        if (bits == 0) return 0;
        std::uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
        std::uint32_t out = 0;
        for (int filled = 0; filled < 8; filled += bits) out |= (v << (8 - bits)) >> filled;
        return out & 0xFF;
    }
};

struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;  // rows, always positive here
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t colorsUsed = 0;
    Channel red, green, blue;
};

class Decoder {
  public:
    Decoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    Bitmap* Decode() {
        // Bytes that are not the id make another format; a file that has
        // the id as far as it goes, but ends inside the headers, a cut one.
        if ((size_ >= 1 && data_[0] != 'B') || (size_ >= 2 && data_[1] != 'M')) {
            Refuse(LoadFailure::kUnsupported);
            return nullptr;
        }
        if (size_ < 14 + 12) {
            Refuse(LoadFailure::kTruncated);
            return nullptr;
        }
        const std::uint32_t offBits = LoadLe32(data_ + 10);
        const std::uint32_t headerSize = LoadLe32(data_ + 14);
        if (!ReadHeader(headerSize)) return nullptr;
        if (!ReadPalette(headerSize, offBits)) return nullptr;
        if (offBits >= size_) {
            Refuse(LoadFailure::kTruncated);
            return nullptr;
        }
        if (offBits < paletteEnd_) {  // pixels inside the headers
            Refuse(LoadFailure::kDamaged);
            return nullptr;
        }
        if (!DataBacksPixels(offBits) || !Allocate()) return nullptr;
        bool ok = false;
        if (h_.compression == BI_RLE8 || h_.compression == BI_RLE4) {
            ok = DecodeRle(offBits);
        } else {
            ok = DecodeRows(offBits);
        }
        if (!ok) {
            delete[] bitmap_->pixels;
            delete bitmap_;
            return nullptr;
        }
        return bitmap_;
    }

    LoadFailure why() const { return why_; }

  private:
    bool Refuse(LoadFailure why) {
        why_ = why;
        return false;
    }

    bool ReadHeader(std::uint32_t headerSize) {
        const std::size_t at = 14;
        if (headerSize == 12) {
            if (size_ < at + 12) return Refuse(LoadFailure::kTruncated);
            h_.width = LoadLe16(data_ + at + 4);
            h_.height = LoadLe16(data_ + at + 6);
            if (LoadLe16(data_ + at + 8) != 1) return Refuse(LoadFailure::kDamaged);
            h_.bitCount = LoadLe16(data_ + at + 10);
            if (h_.bitCount != 1 && h_.bitCount != 4 && h_.bitCount != 8 && h_.bitCount != 24) {
                return Refuse(LoadFailure::kUnsupported);
            }
            core_ = true;
        } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 64 ||
                   headerSize == 108 || headerSize == 124) {
            if (size_ < at + headerSize) return Refuse(LoadFailure::kTruncated);
            const std::int32_t w = static_cast<std::int32_t>(LoadLe32(data_ + at + 4));
            const std::int32_t h = static_cast<std::int32_t>(LoadLe32(data_ + at + 8));
            if (w <= 0 || h == 0 || h == std::numeric_limits<std::int32_t>::min()) {
                return Refuse(LoadFailure::kDamaged);
            }
            h_.width = w;
            h_.topDown = h < 0;
            h_.height = h < 0 ? -static_cast<std::int64_t>(h) : h;
            if (LoadLe16(data_ + at + 12) != 1) return Refuse(LoadFailure::kDamaged);
            h_.bitCount = LoadLe16(data_ + at + 14);
            h_.compression = LoadLe32(data_ + at + 16);
            h_.colorsUsed = LoadLe32(data_ + at + 32);
            // OS/2 2.x numbers its codings differently from 3 on (3 is Huffman there).
            if (headerSize == 64 && h_.compression >= BI_BITFIELDS) {
                return Refuse(LoadFailure::kUnsupported);
            }
        } else {
            return Refuse(LoadFailure::kUnsupported);
        }
        if (h_.width <= 0 || h_.height <= 0) return Refuse(LoadFailure::kDamaged);
        if (h_.width > kMaxBitmapSide || h_.height > kMaxBitmapSide) {
            return Refuse(LoadFailure::kTooLarge);
        }
        if (static_cast<std::uint64_t>(h_.width) * static_cast<std::uint64_t>(h_.height) >
            kMaxBitmapPixels) {
            return Refuse(LoadFailure::kTooLarge);
        }
        return CheckCoding(headerSize);
    }

    bool CheckCoding(std::uint32_t headerSize) {
        const int bpp = h_.bitCount;
        const std::size_t masksAt = 14 + 40;
        switch (h_.compression) {
            case BI_RGB:
                if (bpp == 16) {
                    h_.red.Set(0x7C00);
                    h_.green.Set(0x03E0);
                    h_.blue.Set(0x001F);
                    return true;
                }
                if (bpp == 32) {
                    h_.red.Set(0xFF0000);
                    h_.green.Set(0x00FF00);
                    h_.blue.Set(0x0000FF);
                    return true;
                }
                if (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24) return true;
                return Refuse(LoadFailure::kUnsupported);
            case BI_RLE8:
            case BI_RLE4:
                if (bpp != (h_.compression == BI_RLE8 ? 8 : 4)) {
                    return Refuse(LoadFailure::kUnsupported);
                }
                // Run-length pictures are bottom-up only.
                if (h_.topDown) return Refuse(LoadFailure::kDamaged);
                return true;
            case BI_BITFIELDS:
            case BI_ALPHABITFIELDS: {
                if (bpp != 16 && bpp != 32) return Refuse(LoadFailure::kUnsupported);
                // The masks are in the v2 and later headers, or follow the
                // 40-byte header.
                const std::size_t maskCount = h_.compression == BI_ALPHABITFIELDS ? 4 : 3;
                if (headerSize == 40) {
                    if (size_ < masksAt + 4 * maskCount) return Refuse(LoadFailure::kTruncated);
                    masksAfterHeader_ = 4 * maskCount;
                }
                h_.red.Set(LoadLe32(data_ + masksAt));
                h_.green.Set(LoadLe32(data_ + masksAt + 4));
                h_.blue.Set(LoadLe32(data_ + masksAt + 8));
                return true;
            }
            default:
                return Refuse(LoadFailure::kUnsupported);
        }
    }

    bool ReadPalette(std::uint32_t headerSize, std::uint32_t offBits) {
        const std::size_t start = 14 + headerSize + masksAfterHeader_;
        paletteEnd_ = start;
        if (h_.bitCount > 8) return true;
        const std::size_t entryBytes = core_ ? 3 : 4;
        std::size_t count = std::size_t{1} << h_.bitCount;
        if (!core_ && h_.colorsUsed != 0 && h_.colorsUsed < count) count = h_.colorsUsed;
        // A palette shorter than its nominal size ends where the pixels start.
        if (offBits > start && (offBits - start) / entryBytes < count) {
            count = (offBits - start) / entryBytes;
        }
        if (count == 0) return Refuse(LoadFailure::kDamaged);
        if (start + count * entryBytes > size_) return Refuse(LoadFailure::kTruncated);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data_ + start + i * entryBytes;
            palette_[i] = LoadLe24(e);  // blue, green, red: 0x00RRGGBB
        }
        paletteSize_ = count;
        paletteEnd_ = start + count * entryBytes;
        return true;
    }

    std::uint64_t RowStride() const {
        return ((static_cast<std::uint64_t>(h_.width) * h_.bitCount + 31) / 32) * 4;
    }

    // Nothing is allocated for pixels the file cannot hold: an uncompressed
    // file must have all its rows, and a run-length file enough data to
    // encode every pixel in runs (a two-byte run draws at most 255). The
    // deltas and line ends that skip pixels are not counted: they cost a few
    // bytes for any number of pixels, so a tiny file could claim any size.
    bool DataBacksPixels(std::uint32_t offBits) {
        const std::uint64_t available = size_ - offBits;
        if (h_.compression == BI_RLE8 || h_.compression == BI_RLE4) {
            const std::uint64_t pixels =
                static_cast<std::uint64_t>(h_.width) * static_cast<std::uint64_t>(h_.height);
            if (pixels > available * kMaxRlePixelsPerByte) return Refuse(LoadFailure::kTruncated);
            return true;
        }
        if (RowStride() * static_cast<std::uint64_t>(h_.height) > available) {
            return Refuse(LoadFailure::kTruncated);
        }
        return true;
    }

    bool Allocate() {
        bitmap_ = new (std::nothrow) Bitmap;
        if (bitmap_ == nullptr) return Refuse(LoadFailure::kTooLarge);
        const std::size_t n =
            static_cast<std::size_t>(h_.width) * static_cast<std::size_t>(h_.height);
        bitmap_->pixels = new (std::nothrow) std::uint32_t[n];
        if (bitmap_->pixels == nullptr) {
            delete bitmap_;
            bitmap_ = nullptr;
            return Refuse(LoadFailure::kTooLarge);
        }
        bitmap_->width = static_cast<int>(h_.width);
        bitmap_->height = static_cast<int>(h_.height);
        // Pixels an RLE picture skips keep palette entry 0, as a zeroed
        // bitmap of indices would show them.
        const std::uint32_t fill = paletteSize_ > 0 ? palette_[0] : 0;
        for (std::size_t i = 0; i < n; ++i) bitmap_->pixels[i] = fill;
        return true;
    }

    std::uint32_t* Row(std::int64_t fileRow) {
        const std::int64_t y = h_.topDown ? fileRow : h_.height - 1 - fileRow;
        return bitmap_->pixels + y * h_.width;
    }

    // A pixel whose index is past the palette makes the file damaged.
    bool Index(std::uint32_t i, std::uint32_t* out) {
        if (i >= paletteSize_) return Refuse(LoadFailure::kDamaged);
        *out = palette_[i];
        return true;
    }

    bool DecodeRows(std::uint32_t offBits) {
        const std::uint64_t stride = RowStride();
        for (std::int64_t r = 0; r < h_.height; ++r) {
            const std::uint8_t* src = data_ + offBits + stride * static_cast<std::uint64_t>(r);
            std::uint32_t* dst = Row(r);
            for (std::int64_t x = 0; x < h_.width; ++x) {
                std::uint32_t color = 0;
                switch (h_.bitCount) {
                    case 1:
                        if (!Index((src[x >> 3] >> (7 - (x & 7))) & 1u, &color)) return false;
                        break;
                    case 4:
                        if (!Index((src[x >> 1] >> ((x & 1) != 0 ? 0 : 4)) & 0xFu, &color))
                            return false;
                        break;
                    case 8:
                        if (!Index(src[x], &color)) return false;
                        break;
                    case 24:
                        color = LoadLe24(src + x * 3);
                        break;
                    default: {
                        const std::uint32_t v =
                            h_.bitCount == 16 ? LoadLe16(src + x * 2) : LoadLe32(src + x * 4);
                        color = (h_.red.Get(v) << 16) | (h_.green.Get(v) << 8) | h_.blue.Get(v);
                        break;
                    }
                }
                dst[x] = color;
            }
        }
        return true;
    }

    // RLE pictures are bottom-up. Some writers encode each row at its
    // padded width, so pixels that fall into the row's padding are dropped;
    // a run or a delta that goes further, or past the picture, is refused.
    bool DecodeRle(std::uint32_t offBits) {
        const bool four = h_.compression == BI_RLE4;
        const std::int64_t paddedWidth = ((h_.width * h_.bitCount + 31) / 32 * 32) / h_.bitCount;
        ByteReader in({data_ + offBits, size_ - offBits});
        std::int64_t x = 0, row = 0;
        auto put = [&](std::uint32_t index) {
            std::uint32_t color = 0;
            if (row >= h_.height || x >= paddedWidth) return Refuse(LoadFailure::kDamaged);
            if (!Index(index, &color)) return false;
            if (x < h_.width) Row(row)[x] = color;
            ++x;
            return true;
        };
        while (const std::uint8_t* pair = in.Take(2)) {
            const std::uint8_t count = pair[0];
            const std::uint8_t value = pair[1];
            if (count > 0) {
                for (int i = 0; i < count; ++i) {
                    const std::uint32_t index =
                        four ? ((i & 1) == 0 ? value >> 4 : value & 0xF) : value;
                    if (!put(index)) return false;
                }
                continue;
            }
            if (value == 0) {  // end of line
                x = 0;
                ++row;
                continue;
            }
            if (value == 1) return true;  // end of bitmap
            if (value == 2) {             // delta
                const std::uint8_t* delta = in.Take(2);
                if (delta == nullptr) return Refuse(LoadFailure::kTruncated);
                x += delta[0];
                row += delta[1];
                if (x > h_.width || row > h_.height || (row == h_.height && x > 0)) {
                    return Refuse(LoadFailure::kDamaged);
                }
                continue;
            }
            // Absolute run of `value` pixels, padded to a 16-bit boundary.
            const std::size_t bytes = four ? (value + 1u) / 2u : value;
            const std::uint8_t* run = in.Take(bytes);
            if (run == nullptr) return Refuse(LoadFailure::kTruncated);
            for (int i = 0; i < value; ++i) {
                const std::uint32_t index =
                    four ? ((i & 1) == 0 ? run[i / 2] >> 4 : run[i / 2] & 0xF) : run[i];
                if (!put(index)) return false;
            }
            // A pad byte missing at the very end only ends the data.
            if ((bytes & 1) != 0) in.Take(1);
        }
        // Data that ends without the end-of-bitmap mark keeps what it drew.
        return true;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    Header h_;
    bool core_ = false;
    std::size_t masksAfterHeader_ = 0;
    std::size_t paletteEnd_ = 0;
    std::uint32_t palette_[256] = {};
    std::size_t paletteSize_ = 0;
    Bitmap* bitmap_ = nullptr;
    LoadFailure why_ = LoadFailure::kNone;
};

}  // namespace

Bitmap* DecodeBmp(const std::uint8_t* data, std::size_t size, LoadFailure* why) {
    LoadFailure ignored;
    if (why == nullptr) why = &ignored;
    *why = LoadFailure::kTruncated;
    if (data == nullptr) return nullptr;
    Decoder decoder(data, size);
    Bitmap* bitmap = decoder.Decode();
    *why = decoder.why();
    return bitmap;
}

Bitmap* LoadBitmapFile(const char* path, LoadFailure* why) {
    LoadFailure ignored;
    if (why == nullptr) why = &ignored;
    *why = LoadFailure::kMissing;
    if (path == nullptr) return nullptr;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) {
        *why = OpenFailure(errno);
        return nullptr;
    }
    Bitmap* result = nullptr;
    *why = LoadFailure::kUnreadable;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long length = std::ftell(f);
        if (length == 0) {
            *why = LoadFailure::kTruncated;
        } else if (length > 0 && static_cast<std::size_t>(length) > kMaxBmpFileBytes) {
            *why = LoadFailure::kTooLarge;
        } else if (length > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            const auto n = static_cast<std::size_t>(length);
            std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[n]);
            if (bytes == nullptr) {
                *why = LoadFailure::kTooLarge;
            } else if (std::fread(bytes.get(), 1, n, f) == n) {
                result = DecodeBmp(bytes.get(), n, why);
            }
        }
    }
    std::fclose(f);
    return result;
}

void DeleteBitmap(Bitmap* bitmap) {
    if (bitmap == nullptr) return;
    delete[] bitmap->pixels;
    delete bitmap;
}

}  // namespace platform::gdi
