// Building a pack with the library's converter, for every kind.
#include "tools/ympack/pack_build.h"

#include <filesystem>
#include <system_error>

#include "platform/files/directory_search.h"
#include "tools/ympack/tool_support.h"

namespace ympack {

namespace fs = std::filesystem;

int BuildPack(const PackBuilder& builder, const std::string& pack, const std::string& directory) {
    const std::string folder = Canonical(directory);
    if (folder.empty()) return kFailed;
    if (!fs::is_directory(folder)) return Fail(directory + ": not a directory");
    std::vector<std::string> files;
    if (!platform::FindFiles(folder, builder.pattern, &files)) {
        return Fail(directory + ": cannot be read");
    }
    if (files.empty()) {
        return Fail(directory + ": has no " + builder.ending + " files; no pack written");
    }
    for (const std::string& file : files) {
        if (file.size() > builder.maxName) {
            return Fail(directory + "/" + file + ": the library loads no file whose name is over " +
                        std::to_string(builder.maxName) + " bytes; no pack written");
        }
    }

    OutputFile output(pack);
    if (!output.Ready()) return kFailed;
    // The library writes the pack at its program directory (the directory
    // packed here) followed by the name it is given.
    const std::string written = Canonical(output.TemporaryPath());
    if (written.empty()) return kFailed;
    const std::string packName = fs::path(written).lexically_relative(folder).string();
    if (folder.size() + 1 + packName.size() > kMaxLibraryPath) {
        return Fail(pack + ": the path from " + directory + " to it is over " +
                    std::to_string(kMaxLibraryPath) + " bytes, too long for the library");
    }
    if (!StartLibrary(folder)) return kFailed;
    const int converted = builder.convert(packName.c_str());
    StopLibrary();
    if (converted != 1) return Fail(pack + ": the library could not build it; no pack written");

    // Each file must have become a member, in order; the library leaves out
    // a file it cannot take, and when it took none it writes no pack at all.
    std::vector<std::string> members;
    std::string problem;
    std::error_code error;
    if (fs::exists(output.TemporaryPath(), error) &&
        !builder.members(output.TemporaryPath(), &members, &problem)) {
        return Fail(pack + ": came out " + problem + "; no pack written");
    }
    bool whole = true;
    std::size_t next = 0;
    for (const std::string& file : files) {
        if (next < members.size() && members[next] == UpperCaseName(file)) {
            ++next;
        } else if (!builder.leftOut(directory + "/" + file, folder + "/" + file)) {
            whole = false;
        }
    }
    if (!whole || next != members.size()) return Fail(pack + ": not written");
    if (members.empty()) return Fail(pack + ": nothing to pack; not written");
    return output.Commit() ? kDone : kFailed;
}

}  // namespace ympack
