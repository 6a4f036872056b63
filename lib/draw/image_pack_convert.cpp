// ymDraw::Convert: an image pack from the BMP files of a directory, one
// member appended per file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lib/draw/draw_state.h"
#include "lib/draw/image_pack_format.h"
#include "lib/draw/image_packs.h"
#include "lib/draw/objects.h"
#include "lib/draw/screen.h"
#include "lib/system/error.h"
#include "lib/system/paths.h"
#include "platform/bytes.h"
#include "platform/files/directory_search.h"
#include "platform/gdi/bitmap.h"
#include "platform/text_encoding.h"

namespace ymDraw {

namespace {

constexpr char kOperation[] = "ymDraw::Convert";
constexpr char kNoPack[] = "パックファイル名が指定されていません";
constexpr char kCannotWrite[] = "パックファイルに書き込めません";

// One row of stored pixels (widths are 16-bit); kept here, not on the stack.
std::uint8_t gRowBytes[65535 * 2];

// Writes the object as a member named `name` at the end of the pack file.
// False when the file cannot be opened or written.
bool AppendMember(const char* packPath, const ImageObject& object, const char* name) {
    std::FILE* pack = std::fopen(packPath, "ab");
    if (pack == nullptr) return false;
    std::uint8_t size[4];
    platform::StoreLe16(size, object.width);
    platform::StoreLe16(size + 2, object.height);
    bool written = std::fwrite(size, 1, sizeof size, pack) == sizeof size &&
                   std::fwrite(name, 1, std::strlen(name) + 1, pack) == std::strlen(name) + 1;
    for (int y = 0; y < object.height && written; ++y) {
        for (int x = 0; x < object.width; ++x) {
            platform::StoreLe16(gRowBytes + 2 * x,
                                PackPixelFromColor(platform::gdi::GetPixel(object.surface, x, y)));
        }
        const std::size_t bytes = static_cast<std::size_t>(object.width) * 2;
        written = std::fwrite(gRowBytes, 1, bytes, pack) == bytes;
    }
    return std::fclose(pack) == 0 && written;
}

}  // namespace

int Convert(const char* packName, const char* directory, int deleteFirst) {
    if (DisplayDepth() <= 16) return ymSystem::Error(kOperation, "画面をフルカラーにして下さい", 0);
    char packPath[256];
    if (packName == nullptr || packName[0] == '\0' ||
        !ymSystem::ProgramFilePath(packPath, sizeof packPath, packName)) {
        return ymSystem::Error(kOperation, kNoPack, 0);
    }
    if (deleteFirst != 0) std::remove(packPath);

    const std::string folder = directory != nullptr ? directory : "";
    char folderPath[256];
    std::vector<std::string> files;
    if (!ymSystem::ProgramFilePath(folderPath, sizeof folderPath, folder.c_str()) ||
        !platform::FindFiles(folderPath, "*.BMP", &files)) {
        return ymSystem::Error(kOperation, "フォルダを読み込めません", 0);
    }
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const std::string& file : files) {
        // The file is opened by its own name (names are case-sensitive
        // here); the member is named by its upper-cased copy.
        const int slot = FindFreeSlot();
        const int loaded = LoadObject((prefix + file).c_str(), 1);
        if (loaded == 0) {
            // LoadObject has said why; the file is left out, and so is the
            // slot the failed load took.
            if (slot != 0) ClearSlot(ImageObjects[slot]);
            continue;
        }
        char member[kMaxObjectName + 1];
        std::snprintf(member, sizeof member, "%s", file.c_str());
        platform::UpperCaseCp932(member);
        const bool appended = AppendMember(packPath, ImageObjects[loaded], member);
        ReleaseObject(loaded);
        if (!appended) return ymSystem::Error(kOperation, kCannotWrite, 0);
    }
    return 1;
}

}  // namespace ymDraw
