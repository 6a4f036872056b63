// Comparing pictures and surfaces in tests so that a failure says why: the
// first differing pixel with both values, and both pictures written as BMP
// files into the test's directory (test::TempDir()) for a look.
//
//   EXPECT_TRUE(test::SamePicture("rle_skips", decoded, expected));
//   ASSERT_TRUE(test::SameSurface("fast_vs_reference", *fast, *reference));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/surface.h"

namespace test {

// A picture as the tests compare it: colours 0xRRGGBB, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

// The colours a surface shows, converted by its own pixel format.
Picture PictureOf(const platform::display::Surface& surface);
// A BMP file decoded by the library's reader; 0 x 0 when it cannot be read.
Picture ReadPicture(const std::string& path);
// Writes the picture as a 24-bit BMP; false when the file cannot be written.
bool SavePicture(const std::string& path, const Picture& picture);

// Same size and the same colour at every pixel.
::testing::AssertionResult SamePicture(const std::string& name, const Picture& actual,
                                       const Picture& expected);

// Same size and format and the same bytes in every row, the padding at the
// ends of the rows included; differences are named as raw pixel values.
::testing::AssertionResult SameSurface(const std::string& name,
                                       const platform::display::Surface& actual,
                                       const platform::display::Surface& expected);

// The failure of any picture comparison: `what` (which the caller words,
// e.g. "3 of 40 points differ; the first at (x, y): ..."), then the paths of
// NAME.actual.bmp and NAME.expected.bmp, written into the test's directory.
// For comparisons that sample or tolerate, with their own rule.
::testing::AssertionResult PicturesDiffer(const std::string& name, const Picture& actual,
                                          const Picture& expected, const std::string& what);

// "0x1A2B3C": colours (and, with 2 digits a byte, pixel values) in messages.
std::string Hex(std::uint32_t value, int digits = 6);

}  // namespace test
