// The game's scenes before its pictures exist: the screen is set up, and
// each frame clears the back surface to black and presents it, so the loop
// runs at the display's refresh rate.
#include "game/scenes.h"
#include "lib/draw/blit.h"
#include "lib/draw/present.h"
#include "lib/draw/screen.h"
#include "lib/system/app_state.h"

void GameInit() {
    ymDraw::Screen(400, 400, 1);
    Scene = 1;
    ymSystem::App.previousScene = 0;
}

namespace {

void BlackFrame() {
    ymDraw::ClearScreen();
    ymDraw::Present();
}

}  // namespace

void TitleScene() {
    BlackFrame();
}
void MochiScene() {
    BlackFrame();
}
void PollenScene() {
    BlackFrame();
}
void ResultScene() {
    BlackFrame();
}
void MochiLevelScene() {
    BlackFrame();
}
void PollenLevelScene() {
    BlackFrame();
}
void ClearScene() {
    BlackFrame();
}
