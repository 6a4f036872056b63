/*
 * Checks whether a file of the shared test corpus exists under YM_CORPUS_DIR, and reports through
 * a build-time switch whether a missing file should fail its test or skip it.
 */
#include "support/corpus.h"

#include <cstdlib>
#include <fstream>

namespace test {

std::string MissingFromCorpus(const std::string& file) {
    const char* dir = std::getenv("YM_CORPUS_DIR");
    const std::string path = std::string(dir != nullptr ? dir : "") + "/" + file;
    // An unset or empty YM_CORPUS_DIR counts as missing, and "/FILE" is never opened then.
    if (dir != nullptr && *dir != '\0' && std::ifstream(path).good()) return "";
    return "The shared test corpus is missing: no " + path +
           ". Point the build at the corpus with cmake -DYM_CORPUS_DIR=/path/to/corpus (or set "
           "YM_CORPUS_DIR when running a test by hand); to skip the corpus tests instead, "
           "configure with -DYM_REQUIRE_CORPUS=OFF.";
}

bool CorpusRequired() {
    return YM_TEST_CORPUS_REQUIRED != 0;
}

}  // namespace test
