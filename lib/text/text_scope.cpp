// The one text scope: Begin fills the font description, makes the font and
// selects it into a surface's context; End undoes it in reverse.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lib/draw/draw_state.h"
#include "lib/system/bounded_text.h"
#include "lib/text/text.h"
#include "lib/text/text_state.h"
#include "platform/gdi/font.h"
#include "platform/gdi/text_surface.h"

namespace ymDraw {

namespace {

namespace gdi = platform::gdi;

// The face name for a selector; other selectors keep the last name.
void SetFace(int face) {
    if (face == 0)
        ymSystem::CopyBounded(TextContext.description->lfFaceName, gdi::LF_FACESIZE, "標準明朝");
    if (face == 1)
        ymSystem::CopyBounded(TextContext.description->lfFaceName, gdi::LF_FACESIZE,
                              "標準ゴシック");
}

// The charset of the first listed face of that exact name, else Shift-JIS.
std::uint8_t ListedCharset(const char* faceName) {
    for (int i = 0; i < FontList.count; ++i) {
        if (std::strcmp(FontList.entries[i].name, faceName) == 0)
            return FontList.entries[i].charset;
    }
    return gdi::SHIFTJIS_CHARSET;
}

// Tenths of a degree; an angle too large for that is taken modulo a turn.
std::int32_t Escapement(int angle) {
    const std::int64_t tenths = static_cast<std::int64_t>(angle) * 10;
    return static_cast<std::int32_t>(tenths == static_cast<std::int32_t>(tenths) ? tenths
                                                                                 : tenths % 3600);
}

// Twice the size for the smooth scope, held within the 32-bit height.
std::int32_t Doubled(int size) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(2 * static_cast<std::int64_t>(size), INT32_MIN, INT32_MAX));
}

void FillDescription(int height, int angle, int weight, int italic, int underline) {
    gdi::LOGFONT& d = *TextContext.description;
    d.lfHeight = height;
    d.lfWidth = 0;
    d.lfEscapement = Escapement(angle);
    d.lfWeight = weight == 0 ? gdi::FW_NORMAL : weight == 1 ? gdi::FW_BOLD : gdi::FW_DONTCARE;
    d.lfItalic = static_cast<std::uint8_t>(italic);
    d.lfUnderline = static_cast<std::uint8_t>(underline);
    d.lfCharSet = gdi::SHIFTJIS_CHARSET;
}

// Scopes do not nest: a Begin while one is open closes it first, so its
// surface is not left locked.
bool Ready() {
    if (TextContext.description == nullptr) return false;
    if (TextContext.dc != nullptr || TextContext.font != nullptr) EndText();
    return true;
}

}  // namespace

void OpenScope(platform::display::Surface* surface) {
    TextContext.font = gdi::CreateFontIndirect(TextContext.description);
    TextContext.dc = gdi::GetSurfaceTextDC(surface);
    TextContext.dcSurface = TextContext.dc != nullptr ? surface : nullptr;
    TextContext.previousFont = gdi::SelectFont(TextContext.dc, TextContext.font);
}

void CloseScope() {
    gdi::SelectFont(TextContext.dc, TextContext.previousFont);
    gdi::DeleteFont(TextContext.font);
    gdi::ReleaseSurfaceTextDC(TextContext.dcSurface, TextContext.dc);
    TextContext.dc = nullptr;
    TextContext.dcSurface = nullptr;
    TextContext.font = nullptr;
    TextContext.previousFont = nullptr;
}

void BeginText(int face, int height, int angle, int weight, int italic, int underline) {
    if (!Ready()) return;
    SetFace(face);
    FillDescription(height, angle, weight, italic, underline);
    TextContext.fontHeight = height;
    OpenScope(backSurface);
}

void BeginTextFace(const char* faceName, int height, int angle, int weight, int italic,
                   int underline) {
    if (!Ready()) return;
    ymSystem::CopyBounded(TextContext.description->lfFaceName, gdi::LF_FACESIZE,
                          faceName != nullptr ? faceName : "");
    FillDescription(height, angle, weight, italic, underline);
    TextContext.description->lfCharSet = ListedCharset(TextContext.description->lfFaceName);
    TextContext.fontHeight = height;
    OpenScope(backSurface);
}

void EndText() {
    CloseScope();
}

void BeginSmoothText(int face, int size) {
    if (!Ready()) return;
    SetFace(face);
    FillDescription(Doubled(size), 0, 0, 0, 0);
    TextContext.fontHeight = Doubled(size);
    OpenScope(ImageObjects[kFontBufferSprite].surface);
}

void BeginSmoothTextFace(const char* faceName, int size) {
    if (!Ready()) return;
    ymSystem::CopyBounded(TextContext.description->lfFaceName, gdi::LF_FACESIZE,
                          faceName != nullptr ? faceName : "");
    FillDescription(Doubled(size), 0, 0, 0, 0);
    TextContext.description->lfCharSet = ListedCharset(TextContext.description->lfFaceName);
    TextContext.fontHeight = Doubled(size);
    OpenScope(ImageObjects[kFontBufferSprite].surface);
}

void EndSmoothText() {
    CloseScope();
}

void SetTextColors(platform::COLORREF text, platform::COLORREF back, int transparent) {
    gdi::SetTextColor(TextContext.dc, text);
    gdi::SetBkColor(TextContext.dc, back);
    gdi::SetBkMode(TextContext.dc, transparent != 0 ? gdi::TRANSPARENT : gdi::OPAQUE);
    TextContext.textColor = text;
    TextContext.backColor = back;
}

}  // namespace ymDraw
