// Running ympack as a user does, in this test process's own directory, and
// the checks every ympack test makes of a run and of what it left behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace ympack_test {

test::ProgramRun Ympack(const std::vector<std::string>& arguments);

// `name` in the directory ympack runs in.
std::string At(const std::string& name);

std::vector<std::string> Lines(const std::string& text);

// A run that must end with `status`, say `message` on standard error and
// print nothing else.
test::ProgramRun ExpectRefused(const std::vector<std::string>& arguments, int status,
                               const char* message);

struct Refusal {
    std::vector<std::string> arguments;
    const char* message;
};

// Everything in a directory, to see that nothing was left behind.
std::vector<std::string> Entries(const std::string& dir);

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace ympack_test
