/*
 * Turns surfaces and BMP files into Pictures of 0xRRGGBB colours and compares them, turning a
 * mismatch into a gtest failure that names the first differing pixel. SamePicture compares colours
 * only. SameSurface compares raw pixel bytes and the padding after each row, so surfaces showing
 * the same colours in different formats still differ. Every failure goes through PicturesDiffer,
 * which writes both pictures as 24-bit BMPs under TempDir, named after the test name made safe for
 * a file.
 */
#include "support/pictures.h"

#include <cstdio>
#include <cstring>

#include "platform/display/pixel_format.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/bmp_write.h"
#include "support/temp_dir.h"

namespace test {
namespace {

namespace dd = platform::display;

// Assembles the pixel at offset y*pitch + x*bytesPerPixel with its first byte lowest, so bytes
// 0x34 0x12 of a 16-bit pixel give 0x1234.
std::uint32_t RawPixel(const dd::Surface& s, int x, int y) {
    std::uint32_t v = 0;
    for (int b = 0; b < s.format.bytesPerPixel; ++b) {
        v |= static_cast<std::uint32_t>(s.pixels[y * s.pitch + x * s.format.bytesPerPixel + b])
             << (8 * b);
    }
    return v;
}

// 0x00BBGGRR (the device contexts' colours) as 0xRRGGBB.
std::uint32_t RgbFromColorref(std::uint32_t c) {
    // Swaps the low and high bytes and keeps the middle one: 0x00332211 becomes 0x112233.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::string SizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Test names become file names: every run of characters other than letters,
// digits, '-' and '.' becomes one '_'.
std::string FileName(const std::string& name) {
    std::string file;
    // Collapsing each run of other characters into one '_' gives "a_b_c" for "a b/c" and "a_b" for
    // "a  b". A name that starts with such a run yields a leading '_'.
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (plain) {
            file += c;
        } else if (file.empty() || file.back() != '_') {
            file += '_';
        }
    }
    return file;
}

std::string Saved(const std::string& path, const Picture& picture) {
    return SavePicture(path, picture) ? path : path + " (could not be written)";
}

}  // namespace

std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    // "%0*X" takes its width from digits and pads with zeros, so Hex(0xAB, 4) gives "0x00AB".
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

Picture PictureOf(const dd::Surface& surface) {
    Picture p{surface.width, surface.height, {}};
    p.pixels.reserve(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            p.pixels.push_back(
                RgbFromColorref(dd::ColorFromPixel(surface.format, RawPixel(surface, x, y))));
        }
    }
    return p;
}

Picture ReadPicture(const std::string& path) {
    Picture p;
    platform::gdi::Bitmap* b = platform::gdi::LoadBitmapFile(path.c_str());
    if (b == nullptr) return p;
    p.width = b->width;
    p.height = b->height;
    p.pixels.assign(b->pixels, b->pixels + static_cast<std::size_t>(b->width) * b->height);
    // The mask drops whatever the reader keeps in the top byte, so only the colour takes part in
    // comparisons.
    for (std::uint32_t& c : p.pixels) c &= 0xFFFFFF;
    platform::gdi::DeleteBitmap(b);
    return p;
}

bool SavePicture(const std::string& path, const Picture& picture) {
    // Through a 32-bit surface, whose pixel value is the colour itself, and
    // the screenshot writer.
    dd::Surface* s = dd::CreateSurfaceInFormat(picture.width, picture.height,
                                               dd::DDSCAPS_SYSTEMMEMORY, dd::kFormat8888);
    // A pixel vector whose length is not width*height is refused, e.g. a Picture with a width set
    // but no pixels.
    if (s == nullptr || picture.pixels.size() != static_cast<std::size_t>(s->width) * s->height) {
        dd::ReleaseSurface(s);
        return false;
    }
    for (int y = 0; y < s->height; ++y) {
        // Rows are copied one at a time because the surface's rows start pitch bytes apart, while
        // the Picture's rows are packed width pixels apart.
        std::memcpy(s->pixels + y * s->pitch,
                    &picture.pixels[static_cast<std::size_t>(y) * s->width],
                    static_cast<std::size_t>(s->width) * 4);
    }
    const bool written = platform::gdi::WriteBmp24(path.c_str(), *s, s->width, s->height);
    dd::ReleaseSurface(s);
    return written;
}

::testing::AssertionResult PicturesDiffer(const std::string& name, const Picture& actual,
                                          const Picture& expected, const std::string& what) {
    // The name is made safe for a file: "scale 2x/16" gives a base ending in "scale_2x_16".
    const std::string base = TempDir() + "/" + FileName(name);
    return ::testing::AssertionFailure()
           << name << ": " << what
           << "\n  actual picture:   " << Saved(base + ".actual.bmp", actual)
           << "\n  expected picture: " << Saved(base + ".expected.bmp", expected);
}

::testing::AssertionResult SamePicture(const std::string& name, const Picture& actual,
                                       const Picture& expected) {
    if (actual.width != expected.width || actual.height != expected.height) {
        return PicturesDiffer(name, actual, expected,
                              "sizes differ: actual " + SizeText(actual.width, actual.height) +
                                  ", expected " + SizeText(expected.width, expected.height));
    }
    int firstX = -1, firstY = -1;
    long differing = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (actual.At(x, y) == expected.At(x, y)) continue;
            // Every differing pixel is counted so the message shows how widespread the difference
            // is. Only the first one in row order has its position kept.
            if (differing++ == 0) firstX = x, firstY = y;
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return PicturesDiffer(name, actual, expected,
                          "first difference at " + At(firstX, firstY) + ": actual " +
                              Hex(actual.At(firstX, firstY)) + ", expected " +
                              Hex(expected.At(firstX, firstY)) + " (" + std::to_string(differing) +
                              " of " + std::to_string(actual.pixels.size()) + " pixels differ)");
}

::testing::AssertionResult SameSurface(const std::string& name, const dd::Surface& actual,
                                       const dd::Surface& expected) {
    const auto differ = [&](const std::string& what) {
        return PicturesDiffer(name, PictureOf(actual), PictureOf(expected), what);
    };
    if (actual.width != expected.width || actual.height != expected.height) {
        return differ("sizes differ: actual " + SizeText(actual.width, actual.height) +
                      ", expected " + SizeText(expected.width, expected.height));
    }
    // Format and pitch are checked before any byte, because raw values in different layouts cannot
    // be matched pixel by pixel.
    if (actual.format.id != expected.format.id || actual.pitch != expected.pitch) {
        return differ("formats differ: actual " + std::to_string(actual.format.bitsPerPixel) +
                      " bits, pitch " + std::to_string(actual.pitch) + "; expected " +
                      std::to_string(expected.format.bitsPerPixel) + " bits, pitch " +
                      std::to_string(expected.pitch));
    }
    int firstX = -1, firstY = -1, paddingRow = -1;
    long differing = 0;
    // The bytes from rowBytes up to the pitch are each row's padding. For example, width 3 at 3
    // bytes per pixel with pitch 12 leaves 3 padding bytes.
    const int rowBytes = actual.width * actual.format.bytesPerPixel;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (RawPixel(actual, x, y) == RawPixel(expected, x, y)) continue;
            if (differing++ == 0) firstX = x, firstY = y;
        }
        // Only the first row whose padding differs is kept, and pixel differences are reported
        // ahead of it.
        if (paddingRow < 0 && std::memcmp(actual.pixels + y * actual.pitch + rowBytes,
                                          expected.pixels + y * expected.pitch + rowBytes,
                                          static_cast<std::size_t>(actual.pitch - rowBytes)) != 0) {
            paddingRow = y;
        }
    }
    if (differing > 0) {
        const std::uint32_t a = RawPixel(actual, firstX, firstY);
        const std::uint32_t e = RawPixel(expected, firstX, firstY);
        const auto colour = [&](std::uint32_t pixel) {
            // Both values are decoded with actual's format, which equals expected's after the
            // check above.
            return Hex(RgbFromColorref(dd::ColorFromPixel(actual.format, pixel)));
        };
        // Two hex digits per byte, so a 16-bit pixel prints with 4 digits and a 32-bit pixel with
        // 8.
        const int digits = 2 * actual.format.bytesPerPixel;
        return differ("first difference at " + At(firstX, firstY) + ": actual pixel " +
                      Hex(a, digits) + ", expected " + Hex(e, digits) + " (colours " + colour(a) +
                      " and " + colour(e) + "; " + std::to_string(differing) + " of " +
                      std::to_string(actual.width * actual.height) + " pixels of " +
                      std::to_string(actual.format.bitsPerPixel) + " bits differ)");
    }
    if (paddingRow >= 0) {
        return differ("the pixels agree, but the padding after row " + std::to_string(paddingRow) +
                      " differs");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace test
