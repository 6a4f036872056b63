// Notices born on other threads. The message queue (window.h) belongs to the
// main thread: only it posts, peeks and dispatches. The sound output's thread
// (SDL's audio callback), which finds out when a piece of music ends or a
// stream needs data, raises a notice here instead; the main thread's next
// pump posts every waiting notice to the queue, in the order they were
// raised, and the window procedure sees them as ordinary messages.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace platform {

// Any thread. Keeps the message for the main thread's next pump and wakes a
// main thread waiting for messages. Returns false when kNoticeCapacity
// notices are already waiting (the notice is dropped).
bool PostNotice(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);

inline constexpr int kNoticeCapacity = 64;

namespace detail {
// Main thread, from the pump: moves waiting notices into the queue. A notice
// that finds the queue full waits for the next pump.
void DeliverNotices();
}  // namespace detail

}  // namespace platform
