// The font list and the font description: built once at screen set-up,
// freed at shutdown.
#include <cstdlib>
#include <cstring>

#include "lib/system/bounded_text.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"
#include "platform/gdi/font_catalog.h"

namespace ymDraw {

int EnumFontsProc(const char* faceName, std::uint8_t charset, void* /*data*/) {
    if (FontList.count >= kFontListCapacity) return 0;
    FontEntry& entry = FontList.entries[FontList.count];
    // The platform hands out at most 31 bytes; cut anyway, never overrun.
    ymSystem::CopyBounded(entry.name, platform::gdi::LF_FACESIZE, faceName);
    entry.kind = charset == platform::gdi::SHIFTJIS_CHARSET ? 1
                 : charset == platform::gdi::SYMBOL_CHARSET ? 3
                                                            : 2;
    entry.charset = charset;
    FontList.count += 1;
    return 1;
}

void InitFonts() {
    // A second set-up reuses the description rather than leaking the first.
    if (TextContext.description == nullptr) {
        TextContext.description =
            static_cast<platform::gdi::LOGFONT*>(std::calloc(1, sizeof(platform::gdi::LOGFONT)));
    } else {
        std::memset(TextContext.description, 0, sizeof(platform::gdi::LOGFONT));
    }
    for (FontEntry& entry : FontList.entries) {
        entry.name[0] = '\0';
        entry.kind = -1;
        entry.charset = 0;
    }
    FontList.count = 0;
    // The face list does not depend on the surface here, so no context is
    // taken for it.
    platform::gdi::EnumFonts(EnumFontsProc, nullptr);
    TextContext.autoShow = 1;
}

void ReleaseFonts() {
    // A scope left open would keep its surface locked past the release.
    if (TextContext.dc != nullptr) EndText();
    std::free(TextContext.description);
    TextContext.description = nullptr;
}

}  // namespace ymDraw
