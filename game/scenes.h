// The game: its loader and the seven scene functions the main loop runs.
#pragma once

// Loads the screen, the pictures and the sound, and selects the title.
void GameInit();

void TitleScene();
void MochiScene();
void PollenScene();
void ResultScene();
void MochiLevelScene();
void PollenLevelScene();
void ClearScene();
