// The SDL joystick edge run for real, without hardware: SDL's virtual pads
// are plugged in, steered, pressed and pulled, and the library's joystick
// operations must see it all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "lib/input/input_state.h"
#include "lib/input/joystick.h"
#include "lib/system/app_state.h"
#include "platform/host/host.h"

namespace {

using namespace ymSystem;

class SdlJoystick : public ::testing::Test {
  protected:
    void SetUp() override {
        // This process picks its backend on first use: make it the SDL one.
        setenv("YM_HOST", "sdl", 1);
        ASSERT_STREQ(platform::host::Running().name, "sdl");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is plugged in";
    }

    // Pulls every virtual pad, so the next test starts with none.
    void TearDown() override {
        for (int device = SDL_NumJoysticks() - 1; device >= 0; --device) {
            if (SDL_JoystickIsVirtual(device)) SDL_JoystickDetachVirtual(device);
        }
    }

    // Plugs in a virtual pad and opens it for steering; SDL numbers devices
    // from 0 in the order they are plugged in.
    SDL_Joystick* Plug(SDL_JoystickType type, int axes, int buttons, int hats) {
        const int device = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
        EXPECT_GE(device, 0) << SDL_GetError();
        SDL_Joystick* pad = SDL_JoystickOpen(device);
        EXPECT_NE(pad, nullptr) << SDL_GetError();
        return pad;
    }
};

std::pair<int, int> Read(void (*read)(int, int*, int*), int joystick) {
    int a = -9, b = -9;
    read(joystick, &a, &b);
    return {a, b};
}

TEST_F(SdlJoystick, AVirtualControllerReachesTheLibrary) {
    // A controller: SDL maps its buttons 0 to 3 to A, B, X, Y and its axes
    // 0 and 1 to the left stick; buttons 11 to 14 are the direction pad.
    SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    InitJoystick();
    // SDL's 0 at rest is 32768 here, within the dead zone of the middle.
    EXPECT_EQ(Read(GetJoystickCenter, 0), std::make_pair(32767, 32767));

    SDL_JoystickSetVirtualAxis(pad, 0, 32767);   // full right
    SDL_JoystickSetVirtualAxis(pad, 1, -32768);  // full up
    SDL_JoystickSetVirtualButton(pad, 0, 1);     // A
    SDL_JoystickSetVirtualButton(pad, 3, 1);     // Y
    EXPECT_EQ(Read(GetJoyPosition, 0), std::make_pair(65535, 0));
    EXPECT_EQ(GetJoyKeypad(0), 9);
    int b[4] = {};
    GetJoyButtons(0, &b[0], &b[1], &b[2], &b[3]);
    EXPECT_EQ((std::vector<int>{b[0], b[1], b[2], b[3]}), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(GetJoyButtonState(0, 1), 1);
    EXPECT_EQ(GetJoyButtonState(0, 1), 3);

    SetJoystickSpeed(0, 200.0f, 0.0f);
    FrameTime = 0.1f;
    EXPECT_EQ(Read(GetJoyStick, 0), std::make_pair(20, -20));

    // The direction pad steers as the stick does.
    SDL_JoystickSetVirtualAxis(pad, 0, 0);
    SDL_JoystickSetVirtualAxis(pad, 1, 0);
    SDL_JoystickSetVirtualButton(pad, 13, 1);  // left
    EXPECT_EQ(Read(GetJoyDirection, 0), std::make_pair(-1, 0));
    SDL_JoystickClose(pad);
}

TEST_F(SdlJoystick, PadsArePickedUpAndDroppedWhileTheProgramRuns) {
    InitJoystick();
    EXPECT_EQ(GetJoyKeypad(0), 5);
    EXPECT_EQ(GetJoyButton(0, 1), 0);

    // A plain joystick (no controller mapping): its hat is the direction pad.
    SDL_Joystick* first = Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 1);
    SDL_JoystickSetVirtualButton(first, 2, 1);
    SDL_JoystickSetVirtualHat(first, 0, SDL_HAT_DOWN);
    EXPECT_EQ(GetJoyButton(0, 3), 1);
    EXPECT_EQ(Read(GetJoyPosition, 0), std::make_pair(32767, 65535));
    SDL_Joystick* second = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    SDL_JoystickSetVirtualButton(second, 1, 1);  // B
    EXPECT_EQ(GetJoyButton(1, 2), 1);
    EXPECT_EQ(GetJoyButton(1, 3), 0);

    SDL_JoystickClose(first);
    ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0) << SDL_GetError();
    EXPECT_EQ(GetJoyButton(0, 3), 0);
    EXPECT_EQ(GetJoyKeypad(0), 5);
    EXPECT_EQ(Read(GetJoyPosition, 0), std::make_pair(0, 0));
    EXPECT_EQ(GetJoyButton(1, 2), 1);  // the other pad keeps its number

    SDL_Joystick* third = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    SDL_JoystickSetVirtualButton(third, 3, 1);  // Y
    EXPECT_EQ(GetJoyButton(0, 4), 1);           // the free number
    SDL_JoystickClose(second);
    SDL_JoystickClose(third);
}

}  // namespace
