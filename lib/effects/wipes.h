// Clip-window wipes: the clip window opens or closes over several frames, so
// that everything drawn afterwards is revealed or hidden progressively.
//
// Types: 1 from the bottom up, 2 from the top down, 3 from the right, 4 from
// the left, 5 from the horizontal middle line, 6 from the vertical middle
// line, 7 from the centre, 8 a horizontal band of `band` pixels that opens
// upward and downward and then sideways, 9 a vertical band that opens
// sideways and then upward and downward; 0 picks one of 1 to 9 at random.
// Closing runs the same motion backwards.
#pragma once

#include "lib/effects/effects_state.h"

namespace ymDraw {

// Starts a wipe (mode 0 opening, else closing) of the given type (0 random)
// at `speed` pixels per second. 0 while a wipe runs or for a type outside
// 0 to 9; otherwise 1. From the closed state the saved window comes back
// first.
int StartWipe(int mode, int type, float speed, int band);
// Moves the edges by one frame's step: trunc(frame time × speed) + 1
// pixels. 0 when no wipe runs, else 1.
int StepWipe();
// Saves the clip window and empties it: nothing drawn is visible until a
// wipe brings it back.
void CloseClipWindow();
// Scene change: a running wipe is abandoned and the window it saved comes
// back (the main loop calls this when the scene changes).
void AbandonWipe();

}  // namespace ymDraw
