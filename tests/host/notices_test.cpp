// Notices raised on another thread reach the main thread's queue, all of
// them and in order, without that thread ever touching the queue.
#include <gtest/gtest.h>

#include <ctime>
#include <thread>
#include <vector>

#include "platform/notices.h"
#include "platform/window.h"
#include "support/headless_app.h"

namespace {

constexpr std::uint32_t kNotice = 0x0400 + 7;  // a message of the program's own

TEST(Notices, EveryNoticeFromAnotherThreadArrivesInOrder) {
    test::OpenWindow();
    const platform::HWND window = platform::MainWindow();
    constexpr int kCount = 500;  // several times the mailbox, so it fills
    std::thread producer([window] {
        for (int i = 0; i < kCount; ++i) {
            while (!platform::PostNotice(window, kNotice, static_cast<platform::WPARAM>(i), 0))
                std::this_thread::yield();
        }
    });
    std::vector<int> seen;
    // <chrono> can't be used here: its "µs" has no code page 932 form.
    const std::time_t deadline = std::time(nullptr) + 20;
    while (static_cast<int>(seen.size()) < kCount && std::time(nullptr) < deadline) {
        platform::MSG message;
        if (!platform::PeekMessage(&message)) continue;
        if (message.message == kNotice) seen.push_back(static_cast<int>(message.wParam));
    }
    producer.join();
    ASSERT_EQ(static_cast<int>(seen.size()), kCount);
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(seen[i], i) << "notice " << i;
}

TEST(Notices, AFullMailboxRefusesRatherThanOverwrites) {
    test::OpenWindow();
    const platform::HWND window = platform::MainWindow();
    for (int i = 0; i < platform::kNoticeCapacity; ++i)
        ASSERT_TRUE(platform::PostNotice(window, kNotice, static_cast<platform::WPARAM>(i), 0));
    EXPECT_FALSE(platform::PostNotice(window, kNotice, 999, 0));
    int first = -1, count = 0;
    platform::MSG message;
    while (platform::PeekMessage(&message)) {
        if (message.message != kNotice) continue;
        if (count++ == 0) first = static_cast<int>(message.wParam);
    }
    EXPECT_EQ(count, platform::kNoticeCapacity);
    EXPECT_EQ(first, 0);
}

}  // namespace
