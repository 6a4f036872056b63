// The SDL host's renderer resets, run for real on SDL's window-less video
// driver: a reset of the render targets or of the whole device loses the
// display's surfaces, as on any display, and the restore step brings the
// pictures back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "draw/draw_fixture.h"
#include "lib/draw/blit.h"
#include "lib/draw/present.h"
#include "platform/display/display.h"
#include "platform/host/host.h"

namespace {

namespace dd = platform::display;

void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(SdlRendererReset, LosesTheSurfacesAndTheRestoreStepReloadsThePictures) {
    // This process picks its backend on first use: make it the SDL one.
    setenv("YM_HOST", "sdl", 1);
    setenv("YM_AUDIO_DEVICE", "none", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_STREQ(platform::host::Running().name, "sdl");
    test::OpenScreen();
    test::WritePicture("sdl_reset.bmp", 2, 1, {0xFFFFFF, 0xFF0000});
    const int slot = ymDraw::LoadObject("sdl_reset.bmp", 2);
    ASSERT_EQ(slot, 4);

    for (const Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(reset == SDL_RENDER_TARGETS_RESET ? "targets" : "device");
        Push(reset);
        test::HandleMessages();
        EXPECT_TRUE(dd::IsLost(ymDraw::backSurface));
        EXPECT_TRUE(dd::IsLost(ymDraw::ImageObjects[slot].surface));
        ymDraw::Draw(0, 0, slot, 0, 0, 2, 1);  // meets the loss: the restore step
        EXPECT_FALSE(dd::IsLost(ymDraw::backSurface));
        EXPECT_EQ(test::Pixel(ymDraw::ImageObjects[slot].surface, 1, 0), 0xF800u);
        ymDraw::ClearScreen();
        ymDraw::Draw(0, 0, slot, 0, 0, 2, 1);
        ymDraw::Present();  // and frames are shown again
        EXPECT_EQ(test::Pixel(dd::ThePrimary(), 1, 0), 0xF800u);
    }
    EXPECT_TRUE(test::MessageBoxes().empty());
}

}  // namespace
