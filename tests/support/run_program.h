// Running a program built beside the game (build/bin) with arguments, as a
// user would from a shell, and collecting what it printed.
#pragma once

#include <string>
#include <vector>

namespace test {

struct ProgramRun {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs YM_BIN_DIR/program with the arguments, in `directory` when one is
// given (else where the test runs), and waits for it.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory = "");

}  // namespace test
