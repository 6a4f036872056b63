// Frame time, wait slots and the busy delay, on the headless clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lib/system/app_state.h"
#include "lib/system/error.h"
#include "lib/system/pacing.h"
#include "platform/clock.h"
#include "platform/vblank.h"
#include "support/headless_app.h"

TEST(Pacing, FrameTimeAcrossTheCounterWrapIsTheSmallDifference) {
    setenv("YM_CLOCK_START", "4294967290", 1);  // 6 ms before the wrap
    ymSystem::ResetFrameTime();
    // On the headless clock one vertical blank moves time on by one frame, which takes the 32-bit
    // counter past its wrap.
    platform::WaitForVerticalBlank();
    ASSERT_LT(platform::GetTickCount32(), 100u);  // the counter has wrapped
    // The frame time is the unsigned difference in seconds, so across the wrap it comes out as 16
    // ms, 0.016, not a value near the counter's full range.
    ymSystem::UpdateFrameTime();
    EXPECT_FLOAT_EQ(ymSystem::FrameTime, 0.016f);
}

TEST(Pacing, WaitSlotRangeIsCheckedWithItsMessage) {
    test::OpenWindow();
    ymSystem::ResetWaitSlots();
    // Slot numbers 0 and 11 lie outside the valid range; each bad call returns 0 and shows its own
    // box naming the function.
    EXPECT_EQ(ymSystem::SetWait(0, 100), 0);
    EXPECT_EQ(ymSystem::SetWait(11, 100), 0);
    EXPECT_EQ(ymSystem::InitWait(11), 0);
    const std::string box = "messagebox: " + test::Utf8("エラー発生") + " | ";
    ASSERT_EQ(test::MessageBoxes().size(), 3u);
    EXPECT_EQ(test::MessageBoxes()[0],
              box + test::Utf8("ymSystem::SetWait : ウェイトNoが範囲外です"));
    EXPECT_EQ(test::MessageBoxes()[2],
              box + test::Utf8("ymSystem::InitWait : ウェイトNoが範囲外です"));
    EXPECT_EQ(ymSystem::IsError(), 1);
    EXPECT_EQ(ymSystem::WaitSlots[11], ymSystem::kWaitPending);  // no slot changed
}

TEST(Pacing, WaitSlotIsReachedAtItsDeadline) {
    // A zero wait is reached at once.
    ymSystem::SetWait(3, 0);
    EXPECT_EQ(ymSystem::CheckWait(3), 1);
    ymSystem::SetWait(3, 50);
    for (int frame = 0; frame < 2; ++frame) platform::WaitForVerticalBlank();  // 33 ms
    EXPECT_EQ(ymSystem::CheckWait(3), 0);
    platform::WaitForVerticalBlank();  // 50 ms
    // Three frames make exactly 50 ms, and the slot counts as reached, so meeting the deadline is
    // enough.
    EXPECT_EQ(ymSystem::CheckWait(3), 1);
    // InitWait clears the slot, which then reads as not reached.
    EXPECT_EQ(ymSystem::InitWait(3), 1);
    EXPECT_EQ(ymSystem::CheckWait(3), 0);
    EXPECT_EQ(ymSystem::CheckWait(99), 0);  // outside the table: read nothing
}

TEST(Pacing, DelaySpinsPastTheDeadlineAndResetsTheFrameTime) {
    const std::uint32_t start = platform::GetTickCount32();
    ymSystem::FrameTime = 1.0f;
    // Delay spins until the clock passes the deadline, so even 0 ms moves the headless clock one
    // tick, and 25 ms moves it 26 more, to start + 27.
    ymSystem::Delay(0);
    EXPECT_EQ(platform::GetTickCount32(), start + 1);
    EXPECT_EQ(ymSystem::FrameTime, 0.0f);
    ymSystem::Delay(25);
    EXPECT_EQ(platform::GetTickCount32(), start + 27);
}
