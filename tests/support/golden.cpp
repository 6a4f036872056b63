/*
 * Compares the colours a surface shows with the stored BMP tests/golden/NAME.bmp, found under
 * YM_SOURCE_DIR or "." when that is unset. Every failure ends with the cp command that adopts the
 * actual picture, which is written into the test's temporary directory.
 */
#include "support/golden.h"

#include <cstdlib>
#include <fstream>

#include "support/pictures.h"
#include "support/temp_dir.h"

namespace test {

::testing::AssertionResult MatchesGolden(const std::string& name,
                                         const platform::display::Surface& surface) {
    const char* source = std::getenv("YM_SOURCE_DIR");
    const std::string golden =
        std::string(source != nullptr ? source : ".") + "/tests/golden/" + name + ".bmp";
    const std::string actualPath = TempDir() + "/" + name + ".actual.bmp";
    const std::string adopt =
        "\n  If the actual picture is right, adopt it:\n    cp " + actualPath + " " + golden;
    const Picture actual = PictureOf(surface);
    const Picture expected = ReadPicture(golden);  // 0 x 0 when missing or broken
    // A zero width means the golden could not be read. The message tells an absent file from an
    // unreadable one by whether the path opens at all.
    if (expected.width == 0) {
        const bool written = SavePicture(actualPath, actual);
        return ::testing::AssertionFailure()
               << name
               << (std::ifstream(golden).good() ? ": the golden picture is no readable BMP: "
                                                : ": no golden picture ")
               << golden << "\n  actual picture: " << actualPath
               << (written ? "" : " (could not be written)") << adopt;
    }
    ::testing::AssertionResult same = SamePicture(name, actual, expected);
    if (!same) same << adopt;
    return same;
}

}  // namespace test
