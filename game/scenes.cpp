// Changing scenes: the one place the game writes Scene.
#include "game/scenes.h"

#include "lib/system/app_state.h"

void GoTo(SceneNumber scene) {
    Scene = scene;
    ymSystem::App.previousScene = 0;
}
