// Loading image objects from the chosen pack: SetPack, LoadPack, SwapPack.
#include "lib/draw/image_packs.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "lib/draw/blit.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/image_pack_format.h"
#include "lib/draw/objects.h"
#include "lib/system/bounded_text.h"
#include "lib/system/error.h"
#include "lib/system/paths.h"
#include "platform/bytes.h"
#include "platform/display/blit.h"
#include "platform/text_encoding.h"

namespace ymDraw {

namespace dd = platform::display;

namespace {

constexpr char kTooLong[] = "ファイル名またはリソース名が長すぎます";
constexpr char kNoPack[] = "パックファイル名が指定されていません";
constexpr char kUnreadable[] = "BMPファイルを読み込めません";
constexpr char kNoCopy[] = "サーフェース間で展開できません";
constexpr int kCopyTries = 10;

// Rows of stored pixels, at least one of the widest (widths are 16-bit);
// kept here, not on the stack.
std::uint8_t gRowBytes[65535 * 2];

// The pack file open at a member found by name.
struct FoundMember {
    std::FILE* file = nullptr;
    PackInput input{};
    ImagePackMember member{};
    char name[kMaxObjectName + 1] = {};  // the request, upper-cased

    FoundMember() = default;
    ~FoundMember() {
        if (file != nullptr) std::fclose(file);
    }
    FoundMember(const FoundMember&) = delete;
    FoundMember& operator=(const FoundMember&) = delete;
};

// Opens the pack and finds the member; reports under `operation` and
// returns false when it cannot. A member of no pixels is refused here: it
// cannot become an object.
bool Find(const char* operation, const char* name, FoundMember* found) {
    if (name == nullptr || std::strlen(name) > kMaxObjectName) {
        ymSystem::Error(operation, kTooLong, 0);
        return false;
    }
    found->file = PackPath[0] != '\0' ? std::fopen(PackPath, "rb") : nullptr;
    // Unbuffered: the search reads a member's header and leaps over its
    // pixels, and the pixels come in large blocks, so a buffer would only
    // fill with bytes that are never looked at.
    if (found->file != nullptr) std::setvbuf(found->file, nullptr, _IONBF, 0);
    if (found->file == nullptr || !platform::SourceFromFile(found->file, &found->input)) {
        ymSystem::Error(operation, kNoPack, 0);
        return false;
    }
    ymSystem::CopyBounded(found->name, sizeof found->name, name);
    platform::UpperCaseCp932(found->name);
    const char* problem = nullptr;
    if (FindImageMember(found->input, found->name, &found->member, &problem) != PackStep::Member ||
        found->member.width == 0 || found->member.height == 0) {
        ymSystem::Error(operation, kUnreadable, 0);
        return false;
    }
    return true;
}

// Where a 5-bit component goes in a channel: the top of it (so on 5-6-5,
// green's lowest bit stays 0).
constexpr int TopOfChannel(std::uint32_t mask) {
    return std::countr_zero(mask) + std::popcount(mask) - 5;
}

// Reads the member's rows into the locked surface, each stored pixel put
// into the surface's format; as many rows at a time as the buffer holds.
template <typename Format>
bool ReadRows(FoundMember& found, std::uint8_t* pixels, int pitch) {
    constexpr int kRed = TopOfChannel(Format::kLayout.redMask);
    constexpr int kGreen = TopOfChannel(Format::kLayout.greenMask);
    constexpr int kBlue = TopOfChannel(Format::kLayout.blueMask);
    const int width = found.member.width;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 2;
    const int rowsAtATime = static_cast<int>(sizeof gRowBytes / rowBytes);
    for (int first = 0; first < found.member.height; first += rowsAtATime) {
        const int rows = std::min(rowsAtATime, found.member.height - first);
        if (!platform::ReadSource(found.input, gRowBytes,
                                  rowBytes * static_cast<std::size_t>(rows))) {
            return false;
        }
        for (int row = 0; row < rows; ++row) {
            const std::uint8_t* in = gRowBytes + rowBytes * static_cast<std::size_t>(row);
            std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(first + row) * pitch;
            for (int x = 0; x < width; ++x, out += Format::kBytes) {
                const std::uint32_t p = platform::LoadLe16(in + 2 * x);
                Format::Store(out, (((p >> 10) & 31) << kRed) | (((p >> 5) & 31) << kGreen) |
                                       ((p & 31) << kBlue));
            }
        }
    }
    return true;
}

// CreateObject, except that a failed creation leaves no slot taken.
int CreateObjectOrNothing(int width, int height, int memoryMode) {
    const int slot = FindFreeSlot();
    const int made = CreateObject(width, height, memoryMode);
    if (made == 0 && slot != 0) ClearSlot(ImageObjects[slot]);
    return made;
}

// Fills the object's (blank, member-sized) surface with the member's
// pixels through a temporary object, as the pack loaders do. False after
// reporting (a failed lock reports nothing).
bool FillFromMember(const char* operation, FoundMember& found, ImageObject& object) {
    const int temporary = CreateObjectOrNothing(found.member.width, found.member.height, 2);
    if (temporary == 0) return false;
    dd::Surface* scratch = ImageObjects[temporary].surface;
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    if (dd::Lock(scratch, &pixels, &pitch) != dd::DD_OK) {
        ReleaseObject(temporary);
        return false;
    }
    const bool read = dd::WithFormatType(
        scratch->format, [&](auto f) { return ReadRows<decltype(f)>(found, pixels, pitch); });
    dd::Unlock(scratch);
    std::fclose(found.file);
    found.file = nullptr;
    if (!read) {  // the file shrank under us
        ReleaseObject(temporary);
        ymSystem::Error(operation, kUnreadable, 0);
        return false;
    }

    platform::RECT whole{0, 0, found.member.width, found.member.height};
    dd::HRESULT copied = dd::DDERR_GENERIC;
    for (int attempt = 0; attempt < kCopyTries && copied != dd::DD_OK; ++attempt) {
        copied = dd::Blt(object.surface, &whole, scratch, &whole, dd::DDBLT_WAIT, 0);
        if (copied == dd::DDERR_SURFACELOST) Restore();
    }
    ReleaseObject(temporary);
    if (copied != dd::DD_OK) {
        ymSystem::Error(operation, kNoCopy, copied);
        return false;
    }
    return true;
}

void Finish(ImageObject& object, const FoundMember& found) {
    ApplyLoadColorKey(object);
    ymSystem::CopyBounded(object.name, sizeof object.name, found.name);
    object.fromPack = 1;
    object.reloadMode = 2;
    object.width = found.member.width;
    object.height = found.member.height;
}

}  // namespace

void SetPack(const char* name) {
    // A path that does not fit stays empty: the loads then say no pack is set.
    if (!ymSystem::ProgramFilePath(PackPath, sizeof PackPath, name != nullptr ? name : "")) {
        PackPath[0] = '\0';
    }
}

int LoadPack(const char* name, int memoryMode) {
    constexpr char kOperation[] = "ymDraw::LoadPack";
    FoundMember found;
    if (!Find(kOperation, name, &found)) return 0;
    const int slot = CreateObjectOrNothing(found.member.width, found.member.height, memoryMode);
    if (slot == 0) return 0;
    ImageObject& object = ImageObjects[slot];
    if (!FillFromMember(kOperation, found, object)) {
        // A load that failed leaves no slot taken.
        ReleaseObject(slot);
        ClearSlot(object);
        return 0;
    }
    Finish(object, found);
    return slot;
}

int SwapPack(const char* name, int slot, int memoryMode) {
    constexpr char kOperation[] = "ymDraw::SwapPack";
    if (!ValidSlot(slot)) {
        return ymSystem::Error(kOperation, kUnreadable, dd::DDERR_INVALIDPARAMS);
    }
    FoundMember found;
    if (!Find(kOperation, name, &found)) return 0;
    ImageObject& object = ImageObjects[slot];
    if (object.surface != nullptr) {
        dd::ReleaseSurface(object.surface);
        object.surface = nullptr;
    }
    TakeSlot(object, found.name);
    object.fromPack = 1;
    if (!MakeObjectSurface(object, found.member.width, found.member.height, memoryMode,
                           kOperation)) {
        return 0;
    }
    if (!FillFromMember(kOperation, found, object)) {
        // The slot stays named, without a surface, as a failed reload leaves it.
        dd::ReleaseSurface(object.surface);
        object.surface = nullptr;
        return 0;
    }
    Finish(object, found);
    return slot;
}

}  // namespace ymDraw
