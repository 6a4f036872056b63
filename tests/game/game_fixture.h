// The game loaded in this process on the headless host, with its real
// pictures and sound from the program's directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "draw/draw_fixture.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "lib/draw/draw_state.h"
#include "lib/draw/screen.h"
#include "lib/system/app_state.h"
#include "platform/input_events.h"
#include "support/headless_app.h"

namespace gametest {

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenWindow();
        GameInit();
        ASSERT_TRUE(test::MessageBoxes().empty()) << test::MessageBoxes().front();
        std::srand(1234);
    }

    // Clicks between two frames, as the window procedure sees it.
    static void ClickAt(int x, int y) {
        platform::input::MouseMove(x, y);
        platform::input::MouseButton(1, true, x, y);
        platform::input::MouseButton(1, false, x, y);
        test::HandleMessages();
    }

    // The back surface's pixel as 0xRRGGBB (16-bit 5-6-5 widened).
    static std::uint32_t ScreenRgb(int x, int y) {
        const std::uint32_t v = test::Pixel(ymDraw::backSurface, x, y);
        return ((v >> 11) & 31) << 19 | ((v >> 5) & 63) << 10 | (v & 31) << 3;
    }
};

// The caption cells' dark blue (0x800000 as 0x00BBGGRR) on a 5-6-5 screen.
inline constexpr std::uint32_t kCaptionBlue = 0x000080;

}  // namespace gametest
