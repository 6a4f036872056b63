// The SDL message boxes' look for each box style the library uses: the
// icon, the buttons, which button Enter and Escape take, and UTF-8 labels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/host/sdl/sdl_window.h"
#include "platform/win_types.h"

namespace {

using namespace platform;

struct Described {
    SDL_MessageBoxData box{};
    SDL_MessageBoxButtonData buttons[2] = {};
};

Described Describe(std::uint32_t style) {
    Described d;
    sdl::DescribeMessageBox(style, &d.box, d.buttons);
    return d;
}

TEST(SdlMessageBox, TheNoticeAndTheErrorReportAreWarningsWithOneOkButton) {
    const Described d = Describe(MB_SYSTEMMODAL | MB_ICONWARNING);
    EXPECT_EQ(d.box.flags, static_cast<Uint32>(SDL_MESSAGEBOX_WARNING));
    ASSERT_EQ(d.box.numbuttons, 1);
    EXPECT_EQ(d.box.buttons, d.buttons);
    EXPECT_EQ(d.buttons[0].buttonid, IDOK);
    EXPECT_EQ(d.buttons[0].flags, static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                                      SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT));
}

TEST(SdlMessageBox, TheQuestionOffersYesThenNoWithYesTheDefault) {
    const Described d = Describe(MB_YESNO | MB_ICONQUESTION);
    // SDL draws no question mark: the calm information icon stands in.
    EXPECT_EQ(d.box.flags, static_cast<Uint32>(SDL_MESSAGEBOX_INFORMATION |
                                               SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT));
    ASSERT_EQ(d.box.numbuttons, 2);
    EXPECT_EQ(d.buttons[0].buttonid, IDYES);
    EXPECT_EQ(d.buttons[0].flags, static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT));
    EXPECT_EQ(d.buttons[1].buttonid, IDNO);
    EXPECT_EQ(d.buttons[1].flags, static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT));
    // SDL takes UTF-8: "はい" and "いいえ".
    EXPECT_EQ(std::string(d.buttons[0].text), "\xE3\x81\xAF\xE3\x81\x84");
    EXPECT_EQ(std::string(d.buttons[1].text), "\xE3\x81\x84\xE3\x81\x84\xE3\x81\x88");
}

TEST(SdlMessageBox, EachIconStyleHasItsNearestSdlIcon) {
    struct Case {
        std::uint32_t style;
        Uint32 flags;
    };
    const Case cases[] = {
        {MB_OK, 0},
        {MB_ICONERROR, SDL_MESSAGEBOX_ERROR},
        {MB_ICONWARNING, SDL_MESSAGEBOX_WARNING},
        {MB_ICONINFORMATION, SDL_MESSAGEBOX_INFORMATION},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.style).box.flags, c.flags) << c.style;
}

}  // namespace
