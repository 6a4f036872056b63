// The game's scenes before its pictures exist: each frame is only presented,
// so the loop runs at the display's refresh rate.
#include "game/scenes.h"
#include "lib/draw/present.h"
#include "lib/system/app_state.h"

void GameInit() {
    Scene = 1;
    ymSystem::App.previousScene = 0;
}

void TitleScene() {
    ymDraw::Present();
}
void MochiScene() {
    ymDraw::Present();
}
void PollenScene() {
    ymDraw::Present();
}
void ResultScene() {
    ymDraw::Present();
}
void MochiLevelScene() {
    ymDraw::Present();
}
void PollenLevelScene() {
    ymDraw::Present();
}
void ClearScene() {
    ymDraw::Present();
}
