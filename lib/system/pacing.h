// Frame time and wait slots over the wrapping millisecond counter.
#pragma once

#include <cstdint>

namespace ymSystem {

// Seconds the last frame took; every time-based feature multiplies by it.
extern float FrameTime;
// Millisecond count at which the frame time was last measured.
extern std::uint32_t LastFrameStart;

// Deadlines in milliseconds: 1 to 10 are the public slots, 11 belongs to Delay.
inline constexpr int kWaitSlotCount = 12;
inline constexpr std::uint32_t kWaitPending = 999999999;
extern std::uint32_t WaitSlots[kWaitSlotCount];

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
