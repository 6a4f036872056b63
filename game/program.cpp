// The game as one description for the shell.
#include "game/scenes.h"

namespace {

// In SceneNumber order, from 0 (no scene) to kLastScene.
constexpr SceneFunction kScenes[kLastScene + 1] = {
    nullptr,     TitleScene,      MochiScene,       PollenScene,
    ResultScene, MochiLevelScene, PollenLevelScene, ClearScene,
};

}  // namespace

const ProgramDescription kQuorvelProgram = {
    .title = kWindowTitle,
    .clientWidth = kClientSize,
    .clientHeight = kClientSize,
    .init = GameInit,
    .scenes = kScenes,
    .sceneCount = kLastScene + 1,
};
