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

#include <cstdint>

namespace ymDraw {

struct WipeState {
    int state;  // -1 closed (empty window), 0 idle, 1 opening, 2 closing
    std::int32_t savedLeft, savedTop, savedRight, savedBottom;
    int mode;     // 0 opening, else closing
    int type;     // 1 to 9
    float speed;  // pixels per second
    int band;     // width of the band of types 8 and 9
    int opened;   // 1 once an opening wipe has finished
    int closed;   // 1 once a closing wipe has finished
};
extern WipeState Wipe;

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
