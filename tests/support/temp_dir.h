// Each test process's own directory under /tmp.
#pragma once

#include <string>

namespace test {

// This test process's directory (/tmp/ymtest-XXXXXX): the test's files, the
// pictures a failed comparison writes, and the single-instance lock
// (YM_LOCK_DIR points here, so tests running side by side never share a
// lock). Made before the first test; removed after the last one when every
// test passed, kept and named when one failed.
std::string TempDir();

}  // namespace test
