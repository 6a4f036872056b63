// Every test program runs on the headless host and knows where the built game,
// the sources and the shared test corpus are (YM_BIN_DIR, YM_SOURCE_DIR,
// YM_CORPUS_DIR) and which leaks of system libraries the sanitizer build may
// ignore, also when started by hand; values already set win.
#include <cstdlib>

namespace {

const bool kEnvironment = [] {
    setenv("YM_HOST", "headless", 0);
    setenv("YM_BIN_DIR", YM_TEST_BIN_DIR, 0);
    setenv("YM_SOURCE_DIR", YM_TEST_SOURCE_DIR, 0);
    setenv("YM_CORPUS_DIR", YM_TEST_CORPUS_DIR, 0);
    // The game started by a test inherits this, so a real window's system
    // libraries do not fail it in the sanitizer build.
    setenv("LSAN_OPTIONS", "suppressions=" YM_TEST_SOURCE_DIR "/tests/support/lsan.supp", 0);
    return true;
}();

}  // namespace
