/*
 * Deadlines and frame time come from one millisecond counter. SetWait and InitWait fill public
 * slots 1 to 10, CheckWait compares the counter against a slot, and Delay uses slot 11.
 * UpdateFrameTime runs once per frame, and ResetFrameTime follows pauses so the next frame does
 * not measure them.
 */
#include "lib/system/pacing.h"

#include "lib/system/app_state.h"
#include "lib/system/error.h"
#include "platform/clock.h"

namespace ymSystem {

namespace {

constexpr char kSlotOutOfRange[] = "ウェイトNoが範囲外です";

bool IsPublicSlot(int slot) {
    return slot >= 1 && slot <= 10;
}

}  // namespace

int SetWait(int slot, int milliseconds) {
    // Error returns 0, so a bad slot returns 0.
    if (!IsPublicSlot(slot)) return Error("ymSystem::SetWait", kSlotOutOfRange, 0);
    WaitSlots[slot] = platform::GetTickCount32() + static_cast<std::uint32_t>(milliseconds);
    return 1;
}

int InitWait(int slot) {
    if (!IsPublicSlot(slot)) return Error("ymSystem::InitWait", kSlotOutOfRange, 0);
    WaitSlots[slot] = kWaitPending;
    return 1;
}

int CheckWait(int slot) {
    // Only 1 to 10 are valid; anything else is the caller's mistake, so read
    // nothing outside the table and report the slot as not reached.
    if (slot < 0 || slot >= kWaitSlotCount) return 0;
    // A pending slot reads 0 until the count reaches 999999999.
    return platform::GetTickCount32() >= WaitSlots[slot] ? 1 : 0;
}

void ResetFrameTime() {
    FrameTime = 0.0f;
    LastFrameStart = platform::GetTickCount32();
}

void UpdateFrameTime() {
    // Unsigned subtraction, so 16 elapsed ms give FrameTime 0.016.
    const std::uint32_t elapsed = platform::GetTickCount32() - LastFrameStart;
    FrameTime = static_cast<float>(elapsed) / 1000.0f;
    LastFrameStart = platform::GetTickCount32();
}

void Delay(int milliseconds) {
    WaitSlots[11] = platform::GetTickCount32() + static_cast<std::uint32_t>(milliseconds);
    while (platform::GetTickCount32() <= WaitSlots[11]) platform::SpinIdle();
    ResetFrameTime();
}

void ResetWaitSlots() {
    // Slot 0 is left unchanged.
    for (int slot = 1; slot < kWaitSlotCount; ++slot) WaitSlots[slot] = kWaitPending;
}

}  // namespace ymSystem
