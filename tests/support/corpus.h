// The shared corpus of test files (BMP, WAVE, MIDI), which lives outside the
// repository: at YM_CORPUS_DIR (the CMake cache variable of that name, or
// the environment variable when a test is run by hand). By default a missing
// corpus fails its tests, so a run without it cannot pass; configuring with
// -DYM_REQUIRE_CORPUS=OFF skips them instead.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test {

// "" when `file` (a path inside the corpus) is there; otherwise a message
// naming the path looked at and how to point the build at the corpus.
std::string MissingFromCorpus(const std::string& file);

// True unless the build was configured with -DYM_REQUIRE_CORPUS=OFF.
bool CorpusRequired();

}  // namespace test

// Leaves the test (or SetUp) when `file` is missing from the corpus: as a
// failure when the corpus is required, as a skip when it is not.
#define YM_NEED_CORPUS_FILE(file)                                      \
    do {                                                               \
        const std::string ymMissing = ::test::MissingFromCorpus(file); \
        if (ymMissing.empty()) break;                                  \
        if (::test::CorpusRequired()) GTEST_FAIL() << ymMissing;       \
        GTEST_SKIP() << ymMissing;                                     \
    } while (false)
