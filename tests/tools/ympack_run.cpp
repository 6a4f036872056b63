// Running ympack in the test's directory and checking its runs.
#include "ympack_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/temp_dir.h"

namespace ympack_test {

namespace fs = std::filesystem;

test::ProgramRun Ympack(const std::vector<std::string>& arguments) {
    // The working directory is the test's temporary directory, so relative paths in the arguments
    // resolve there.
    return test::RunProgram("ympack", arguments, test::TempDir());
}

std::string At(const std::string& name) {
    // Joins `name` to the same directory Ympack runs in, so files the test writes are the ones
    // ympack sees.
    return test::TempDir() + "/" + name;
}

std::vector<std::string> Lines(const std::string& text) {
    // A trailing newline adds no empty last line, and empty text gives no lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

test::ProgramRun ExpectRefused(const std::vector<std::string>& arguments, int status,
                               const char* message) {
    const test::ProgramRun run = Ympack(arguments);
    EXPECT_EQ(run.exitCode, status) << message;
    // Only a part of the message is searched for, so callers may give just the start of a longer
    // error.
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << message;
    return run;
}

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    // Sorted, so comparisons do not depend on the order the directory is walked in.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace ympack_test
