/*
 * Runs a program from YM_BIN_DIR, or the current directory when that is unset, in a forked child
 * whose standard output and error go to two files in the test's temporary directory. It waits for
 * the child and returns its exit status with both files' contents. A static counter numbers each
 * call's files, so runs in one process never share them.
 */
#include "support/run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace test {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory) {
    const char* binDir = std::getenv("YM_BIN_DIR");
    const std::string exe = std::string(binDir != nullptr ? binDir : ".") + "/" + program;
    static int runs = 0;
    const std::string base = TempDir() + "/" + program + std::to_string(++runs);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProgramRun run;
    const pid_t child = fork();
    if (child == 0) {
        if (std::freopen((base + ".out").c_str(), "w", stdout) == nullptr ||
            std::freopen((base + ".err").c_str(), "w", stderr) == nullptr ||
            (!directory.empty() && chdir(directory.c_str()) != 0)) {
            // 126 marks a child that could not redirect its output or enter the directory; 127
            // marks one whose execv returned, so the program never started.
            _exit(126);
        }
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by a signal reports 128 plus the signal number, as a shell does: signal 9
    // gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = Slurp(base + ".out");
    run.err = Slurp(base + ".err");
    return run;
}

}  // namespace test
