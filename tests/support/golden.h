// Stored expected pictures ("goldens"): small 24-bit BMPs in tests/golden/,
// one per case, that a reviewer can open. What the real code drew is
// compared with them pixel for pixel.
//
// Adding a golden, from any test program:
//   1. Draw the case with the real code, then
//        EXPECT_TRUE(test::MatchesGolden("what_it_shows_16", *surface));
//      (drawings of the library's own copies go in the table of
//      tests/draw/golden_test.cpp: one row each).
//   2. Run the test. With no golden yet it fails and writes the picture it
//      got as /tmp/ymtest-XXXXXX/NAME.actual.bmp.
//   3. Look at that picture. If it is right, copy it to tests/golden/NAME.bmp
//      (the message prints the command) and commit it.
// A golden that stops matching fails with the first differing pixel and
// writes NAME.actual.bmp and NAME.expected.bmp side by side; when the new
// picture is the right one, adopt it the same way.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/display/surface.h"

namespace test {

// The colours `surface` shows against tests/golden/NAME.bmp. NAME is
// lower-case letters, digits and '_', ending in the depth drawn at.
::testing::AssertionResult MatchesGolden(const std::string& name,
                                         const platform::display::Surface& surface);

}  // namespace test
