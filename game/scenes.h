// The game as the shell sees it: the window's title and size, the scene
// numbers, the loader and the seven scene functions the main loop runs, all
// gathered in kQuorvelProgram.
#pragma once

#include "shell/program.h"

inline constexpr char kWindowTitle[] = "Quorvelミニゲーム集vol.1";

// The client area is a square of this many pixels, and so is the screen.
inline constexpr int kClientSize = 400;

// The values of Scene while the game runs; the main loop's SceneTable is
// indexed by them.
enum SceneNumber : int {
    kSceneTitle = 1,
    kSceneMochi = 2,
    kScenePollen = 3,
    kSceneResult = 4,
    kSceneMochiLevel = 5,
    kScenePollenLevel = 6,
    kSceneClear = 7,
};
inline constexpr int kLastScene = kSceneClear;

// Every scene change of the game goes through here: Scene becomes `scene`
// and the previous scene is forgotten, so the next frame sees sceneChanged
// set even when the scene enters itself again.
void GoTo(SceneNumber scene);

// Loads the screen, the pictures and the sound, and selects the title.
void GameInit();

void TitleScene();
void MochiScene();
void PollenScene();
void ResultScene();
void MochiLevelScene();
void PollenLevelScene();
void ClearScene();

// The description RunProgram takes: title, size, GameInit and the scenes by number.
extern const ProgramDescription kQuorvelProgram;
