// ympack's image packs: built from a directory's BMP files by the library's
// own ymDraw::Convert, listed by its pack reader, and unpacked by
// ymDraw::LoadPack into a BMP file.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/draw/image_pack_format.h"
#include "lib/draw/image_packs.h"
#include "lib/draw/objects.h"
#include "platform/gdi/bmp_write.h"
#include "tools/ympack/pack_build.h"
#include "tools/ympack/pack_kinds.h"
#include "tools/ympack/tool_support.h"

namespace ympack {
namespace {

namespace fs = std::filesystem;

// An image pack opened for reading with the library's reader.
struct PackFile {
    // Stays null when the file cannot be opened or the reader cannot be set up on it; every user
    // checks it before reading.
    std::FILE* file = nullptr;
    ymDraw::PackInput input{};

    explicit PackFile(const std::string& path) {
        file = std::fopen(path.c_str(), "rb");
        // A file that opened but cannot serve as the reader's source is closed here, since the
        // destructor only sees `file` and it is set back to null.
        if (file != nullptr && !platform::SourceFromFile(file, &input)) {
            std::fclose(file);
            file = nullptr;
        }
    }
    ~PackFile() {
        if (file != nullptr) std::fclose(file);
    }
    // Not copyable, so the FILE is closed exactly once.
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;
};

// Hands every member's header to `visit`, in order, until the end of the
// pack; false with `problem` at the damage or when it cannot be read.
template <typename Visit>
bool WalkMembers(const std::string& pack, std::string* problem, Visit visit) {
    PackFile file(pack);
    if (file.file == nullptr) {
        *problem = "cannot be read";
        return false;
    }
    ymDraw::ImagePackMember member;
    const char* why = nullptr;
    for (;;) {
        // On Damaged, `member.offset` and `why` describe where and why the reading stopped.
        switch (ymDraw::NextImageMember(file.input, &member, &why)) {
            case ymDraw::PackStep::End:
                return true;
            case ymDraw::PackStep::Damaged:
                *problem = "damaged at byte " + std::to_string(member.offset) + ": " + why;
                return false;
            case ymDraw::PackStep::Member:
                visit(member);
                // Only the header is visited; skipping the pixels afterwards leaves the input at
                // the next member's header.
                ymDraw::SkipImagePixels(file.input, member);
                break;
        }
    }
}

bool Recognise(const std::string& pack, std::string* problem) {
    // A file counts as an image pack only when the walk reaches its end without damage.
    return WalkMembers(pack, problem, [](const ymDraw::ImagePackMember&) {});
}

int List(const std::string& pack) {
    std::string problem;
    const bool whole = WalkMembers(pack, &problem, [](const ymDraw::ImagePackMember& member) {
        // Width right-aligned and height left-aligned in five columns, e.g. "  640 x 480
        // TITLE".
        std::printf("%5u x %-5u  %s\n", member.width, member.height, member.name);
    });
    std::fflush(stdout);
    // Members before any damage are still printed, and are flushed before the failure is reported.
    return whole ? kDone : Fail(pack + ": " + problem);
}

bool MemberNames(const std::string& pack, std::vector<std::string>* names, std::string* problem) {
    return WalkMembers(pack, problem,
                       [&](const ymDraw::ImagePackMember& m) { names->push_back(m.name); });
}

int ConvertDirectory(const char* pack) {
    // The pack path is relative to the directory BuildPack starts the library at.
    return ymDraw::Convert(pack, "", 1);
}

// A picture the library cannot read stops the build: a pack without it
// would fail the program that loads it.
bool RefuseUnreadable(const std::string& file, const std::string&) {
    Fail(file + ": not a BMP picture the library can read");
    // Returning false makes BuildPack write no pack.
    return false;
}

const PackBuilder kBuilder = {
    .pattern = "*.BMP",
    .ending = ".bmp",
    .maxName = ymDraw::kMaxObjectName,
    .convert = ConvertDirectory,
    .members = MemberNames,
    .leftOut = RefuseUnreadable,
};

int Build(const std::string& pack, const std::string& directory) {
    return BuildPack(kBuilder, pack, directory);
}

int Extract(const std::string& pack, const std::string& member, const std::string& out) {
    // Checked before the pack is opened: the library could not load such a member even if it
    // existed.
    if (member.size() > ymDraw::kMaxObjectName) {
        return Fail(member + ": the library loads no member whose name is over " +
                    std::to_string(ymDraw::kMaxObjectName) + " bytes");
    }
    // The reader says exactly what is wrong before the library is asked.
    {
        PackFile file(pack);
        if (file.file == nullptr) return Fail(pack + ": cannot be read");
        ymDraw::ImagePackMember found;
        const char* why = nullptr;
        // Looked up by the upper-cased name, as BuildPack compares members with UpperCaseName of
        // each file.
        switch (ymDraw::FindImageMember(file.input, UpperCaseName(member).c_str(), &found, &why)) {
            case ymDraw::PackStep::End:
                return Fail(pack + ": has no member " + UpperCaseName(member));
            case ymDraw::PackStep::Damaged:
                return Fail(pack + ": damaged at byte " + std::to_string(found.offset) + ": " +
                            why);
            case ymDraw::PackStep::Member:
                // A member with no pixels gives nothing to write as a BMP, so it is refused before
                // the library is started.
                if (found.width == 0 || found.height == 0) {
                    return Fail(pack + ": member " + found.name + " has no pixels");
                }
                break;
        }
    }
    // The library is started at the pack's directory and given only its file name, so the
    // canonical path is split below.
    const std::string packPath = Canonical(pack);
    if (packPath.empty()) return kFailed;
    if (packPath.size() > kMaxLibraryPath) {
        return Fail(pack + ": its path is over " + std::to_string(kMaxLibraryPath) +
                    " bytes, too long for the library");
    }
    OutputFile output(out);
    if (!output.Ready()) return kFailed;
    const fs::path where(packPath);
    if (!StartLibrary(where.parent_path().string())) return kFailed;
    ymDraw::SetPack(where.filename().c_str());
    // Slot 0 means the load failed; any other slot indexes ImageObjects.
    const int slot = ymDraw::LoadPack(member.c_str(), 1);
    // Written to the temporary path; OUT is only committed once every step has succeeded.
    const bool saved = slot != 0 && platform::gdi::WriteBmp24(output.TemporaryPath().c_str(),
                                                              *ymDraw::ImageObjects[slot].surface,
                                                              ymDraw::ImageObjects[slot].width,
                                                              ymDraw::ImageObjects[slot].height);
    // Stopped before either failure is reported, so the library is stopped on every path that
    // started it.
    StopLibrary();
    if (slot == 0) return Fail(pack + ": the library could not load " + UpperCaseName(member));
    if (!saved) return Fail(out + ": cannot be written");
    return output.Commit() ? kDone : kFailed;
}

}  // namespace

const PackKind kImagePacks = {
    .name = "images",
    .buildSummary = "build an image pack from DIR's *.bmp files",
    .memberFile = "a 24-bit BMP picture",
    .recognise = Recognise,
    .build = Build,
    .list = List,
    .extract = Extract,
};

}  // namespace ympack
