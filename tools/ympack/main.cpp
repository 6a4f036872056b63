// ympack: builds, lists and unpacks the library's pack files from the
// command line, through the library's own converters and readers.
//
//   ympack images PACK DIR                    build an image pack
//   ympack sounds PACK DIR                    build a sound pack
//   ympack list [--kind KIND] PACK            members and their sizes
//   ympack extract [--kind KIND] PACK MEMBER OUT
//
// Exit status: 0 done, 1 failed (nothing written), 2 wrong arguments.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/ympack/pack_kinds.h"
#include "tools/ympack/tool_support.h"

namespace ympack {
namespace {

namespace fs = std::filesystem;

// Every kind of pack the tool knows; each one's name is also its build command.
const PackKind* const kPackKinds[] = {&kImagePacks, &kSoundPacks};

void PrintHelp(std::FILE* to) {
    std::fprintf(to, "usage: ympack COMMAND ARGUMENTS...\n\n");
    for (const PackKind* kind : kPackKinds) {
        std::fprintf(to, "  ympack %s PACK DIR\n      %s\n", kind->name, kind->buildSummary);
    }
    std::fprintf(to,
                 "  ympack list [--kind KIND] PACK\n"
                 "      list the members of a pack with their sizes\n"
                 "  ympack extract [--kind KIND] PACK MEMBER OUT\n"
                 "      write one member to the file OUT:\n");
    for (const PackKind* kind : kPackKinds) {
        std::fprintf(to, "        %s: %s\n", kind->name, kind->memberFile);
    }
    std::fprintf(to,
                 "  ympack --help\n\n"
                 "KIND is");
    for (const PackKind* kind : kPackKinds) std::fprintf(to, " %s", kind->name);
    std::fprintf(to,
                 "; without --kind the pack's contents tell it.\n"
                 "Paths are as usual: relative ones start at the current directory.\n"
                 "A file is written whole or not at all.\n"
                 "Exit status: 0 done, 1 failed, 2 wrong arguments.\n");
}

int WrongArguments(const std::string& what) {
    std::fprintf(stderr, "ympack: %s\n", what.c_str());
    std::fprintf(stderr, "Try 'ympack --help'.\n");
    return kWrongArguments;
}

const PackKind* KindNamed(const std::string& name) {
    for (const PackKind* kind : kPackKinds) {
        if (name == kind->name) return kind;
    }
    return nullptr;
}

// The kind whose reader takes the whole file; 0 when none or several do
// (after saying so). A file of no bytes is an empty pack of every kind, and
// each lists it as nothing and finds no member in it: the first kind does.
const PackKind* KindOf(const std::string& pack) {
    std::vector<const PackKind*> fitting;
    std::string problems;
    for (const PackKind* kind : kPackKinds) {
        std::string problem;
        if (kind->recognise(pack, &problem)) {
            fitting.push_back(kind);
        } else {
            problems += std::string("; as ") + kind->name + ": " + problem;
        }
    }
    std::error_code error;
    if (fitting.size() == 1 || (!fitting.empty() && fs::file_size(pack, error) == 0)) {
        return fitting[0];
    }
    if (fitting.empty()) {
        Fail(pack + ": not a pack ympack can read" + problems);
    } else {
        std::string names;
        for (const PackKind* kind : fitting) names += std::string(" ") + kind->name;
        Fail(pack + ": reads as more than one kind of pack (" + names.substr(1) +
             "); say which with --kind");
    }
    return nullptr;
}

// `list` and `extract`: an optional --kind, then exactly `wanted` operands.
int RunOnPack(const std::string& command, std::vector<std::string> operands, std::size_t wanted,
              int (*run)(const PackKind&, const std::vector<std::string>&)) {
    const PackKind* kind = nullptr;
    if (!operands.empty() && operands[0].rfind("--kind", 0) == 0) {
        std::string name;
        if (operands[0] == "--kind" && operands.size() >= 2) {
            name = operands[1];
            operands.erase(operands.begin(), operands.begin() + 2);
        } else if (operands[0].rfind("--kind=", 0) == 0) {
            name = operands[0].substr(7);
            operands.erase(operands.begin());
        } else {
            return WrongArguments("--kind needs a KIND");
        }
        kind = KindNamed(name);
        if (kind == nullptr) return WrongArguments("no pack kind " + name);
    }
    if (operands.size() != wanted) return WrongArguments(command + ": wrong number of arguments");
    if (std::FILE* pack = std::fopen(operands[0].c_str(), "rb")) {
        std::fclose(pack);
    } else {
        return Fail(operands[0] + ": " + std::strerror(errno));
    }
    if (kind == nullptr) kind = KindOf(operands[0]);
    return kind != nullptr ? run(*kind, operands) : kFailed;
}

int List(const PackKind& kind, const std::vector<std::string>& operands) {
    return kind.list(operands[0]);
}

int Extract(const PackKind& kind, const std::vector<std::string>& operands) {
    return kind.extract(operands[0], operands[1], operands[2]);
}

int Main(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return WrongArguments("no command");
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") {
        PrintHelp(stdout);
        return kDone;
    }
    const std::vector<std::string> operands(arguments.begin() + 1, arguments.end());
    if (command == "list") return RunOnPack(command, operands, 1, List);
    if (command == "extract") return RunOnPack(command, operands, 3, Extract);
    if (const PackKind* kind = KindNamed(command)) {
        if (operands.size() != 2) return WrongArguments(command + ": wants PACK DIR");
        return kind->build(operands[0], operands[1]);
    }
    return WrongArguments("unknown command " + command);
}

}  // namespace
}  // namespace ympack

int main(int argc, char** argv) {
    return ympack::Main(std::vector<std::string>(argv + 1, argv + argc));
}
