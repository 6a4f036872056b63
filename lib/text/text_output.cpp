// Plain text output through the held context, and the one-call captions.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lib/text/text.h"
#include "lib/text/text_state.h"
#include "platform/text_encoding.h"

namespace ymDraw {

namespace {

namespace gdi = platform::gdi;

constexpr int kPrintBufferSize = 256;

constexpr std::uint32_t kBoxFormat = gdi::DT_WORDBREAK | gdi::DT_NOPREFIX;

// A cut in the middle of a two-byte character leaves its lead byte last:
// drop it so the cut text ends on a whole character.
void TrimBrokenTail(char* text) {
    std::size_t i = 0;
    while (text[i] != '\0') {
        if (platform::IsCp932LeadByte(static_cast<unsigned char>(text[i]))) {
            if (text[i + 1] == '\0') {
                text[i] = '\0';
                return;
            }
            i += 2;
        } else {
            i += 1;
        }
    }
}

}  // namespace

void PutText(int x, int y, const char* text) {
    if (text == nullptr) return;
    gdi::TextOut(TextContext.dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void DrawTextBox(int left, int top, int right, int bottom, const char* text, int align) {
    TextBoxRect = {left, top, right, bottom};
    if (text == nullptr || align < 0 || align > 2) return;
    const std::uint32_t alignFlag = align == 1   ? gdi::DT_CENTER
                                    : align == 2 ? gdi::DT_RIGHT
                                                 : gdi::DT_LEFT;
    gdi::DrawText(TextContext.dc, text, -1, &TextBoxRect, kBoxFormat | alignFlag);
}

int MeasureTextBox(int left, int top, int right, int bottom, const char* text) {
    TextBoxRect = {left, top, right, bottom};
    if (text == nullptr) return 0;
    return gdi::DrawText(TextContext.dc, text, -1, &TextBoxRect, kBoxFormat | gdi::DT_CALCRECT);
}

void PrintText(int x, int y, const char* text) {
    BeginText(1, 12, 0, 0, 0, 0);
    SetTextColors(0xFFFFFF, 0x800000, 0);
    PutText(x, y, text);
    EndText();
}

void PrintTextF(int x, int y, const char* format, ...) {
    char buffer[kPrintBufferSize];
    buffer[0] = '\0';
    if (format != nullptr) {
        std::va_list args;
        va_start(args, format);
        // Bounded: a longer result is cut at 255 bytes.
        const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        if (n < 0) buffer[0] = '\0';
        if (n >= kPrintBufferSize) TrimBrokenTail(buffer);
    }
    PrintText(x, y, buffer);
}

}  // namespace ymDraw
