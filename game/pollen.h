// The pollen game's steps, for the scene and for tests.
#pragma once

void MovePollenDrift();
void MovePollenWave();
void MovePollenStraight();
// Sets the game-over flag when any grain's box is in the nose region.
void CheckNose();
// Knocks down every visible grain under the mouse, each with the break sound.
void HitPollen();
void DrawMeterAndPointer();
