// A BMP never costs more memory than its bytes can fill: a file that claims a
// huge picture and holds no pixels for it is refused before anything is
// allocated. The decoder's arrays are weighed through operator new[], which
// this test program replaces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "display/bmp_builder.h"
#include "platform/gdi/bitmap.h"

namespace {
std::size_t gLargestArray = 0;

void* Weighed(std::size_t size) {
    if (size > gLargestArray) gLargestArray = size;
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

void* operator new[](std::size_t size) {
    if (void* p = Weighed(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Weighed(size);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

using platform::LoadFailure;

// The largest array the decoder asked for while decoding `file`.
std::size_t LargestArrayFor(const std::vector<std::uint8_t>& file, LoadFailure* why) {
    gLargestArray = 0;
    platform::gdi::DeleteBitmap(platform::gdi::DecodeBmp(file.data(), file.size(), why));
    return gLargestArray;
}

test::BmpLayout Claiming(int width, int height, int bitCount, std::uint32_t compression) {
    test::BmpLayout s;
    s.width = width;
    s.height = height;
    s.bitCount = bitCount;
    s.compression = compression;
    if (bitCount <= 8) s.palette = {0x000000, 0xFFFFFF};
    return s;
}

TEST(BmpMemory, APictureIsGivenTheMemoryItsPixelsNeed) {
    test::BmpLayout s = Claiming(13, 7, 24, 0);
    s.pixelData.assign(7 * 40, 0x55);  // rows of 39 bytes, padded to 40
    LoadFailure why = LoadFailure::kTruncated;
    EXPECT_EQ(LargestArrayFor(test::BuildBmp(s), &why), 13u * 7u * 4u);
    EXPECT_EQ(why, LoadFailure::kNone);
}

TEST(BmpMemory, FilesThatCannotHoldTheirPicturesAreRefusedBeforeAnyPixelIsAllocated) {
    struct Case {
        const char* what;
        test::BmpLayout layout;
        std::vector<std::uint8_t> data;
    };
    std::vector<std::uint8_t> lineEnds;
    for (int row = 0; row < 4096; ++row) lineEnds.insert(lineEnds.end(), {0, 0});
    lineEnds.insert(lineEnds.end(), {0, 1});
    const Case cases[] = {
        // 58 bytes in all: 16384 x 4096 at 32 bits, four bytes of pixels.
        {"58-byte file of 16384 x 4096", Claiming(16384, 4096, 32, 0), {0, 0, 0, 0}},
        {"one row of a 1-bit 16384 x 4096", Claiming(16384, 4096, 1, 0),
         std::vector<std::uint8_t>(2048, 0xFF)},
        {"RLE8 16384 x 4096 that only ends", Claiming(16384, 4096, 8, 1), {0, 1}},
        {"RLE8 16384 x 4096 of line ends", Claiming(16384, 4096, 8, 1), lineEnds},
        {"RLE4 8192 x 8192 of one run", Claiming(8192, 8192, 4, 2), {255, 0x11, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::BmpLayout layout = c.layout;
        layout.pixelData = c.data;
        LoadFailure why = LoadFailure::kNone;
        EXPECT_LT(LargestArrayFor(test::BuildBmp(layout), &why), 1024u);
        EXPECT_EQ(why, LoadFailure::kTruncated);
    }
}

TEST(BmpMemory, RunLengthPicturesThatTheirRunsCanFillAreDecoded) {
    // 255 x 2 pixels need two runs of 255: four bytes, plus the line end and
    // the end mark.
    test::BmpLayout s = Claiming(255, 2, 8, 1);
    s.pixelData = {255, 1, 0, 0, 255, 1, 0, 1};
    LoadFailure why = LoadFailure::kTruncated;
    EXPECT_EQ(LargestArrayFor(test::BuildBmp(s), &why), 255u * 2u * 4u);
    EXPECT_EQ(why, LoadFailure::kNone);
}

}  // namespace
