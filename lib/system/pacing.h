// Frame time and wait slots over the wrapping millisecond counter.
// The frame time and the wait slots are kept in lib/system/app_state.h.
#pragma once

namespace ymSystem {

int SetWait(int slot, int milliseconds);
int InitWait(int slot);
int CheckWait(int slot);
void ResetFrameTime();
void UpdateFrameTime();
// Spins until the counter has passed now + ms; handles no messages.
void Delay(int milliseconds);
// Screen set-up makes slots 1 to 11 pending.
void ResetWaitSlots();

}  // namespace ymSystem
