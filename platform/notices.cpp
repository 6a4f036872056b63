// The notice mailbox: a small ring under its own mutex, held only to copy
// one message in or out, so the audio thread never waits for the program.
#include "platform/notices.h"

#include <mutex>

#include "platform/host/host.h"
#include "platform/window_state.h"

namespace platform {
namespace {

struct Mailbox {
    std::mutex mutex;
    MSG notices[kNoticeCapacity] = {};
    int head = 0;
    int count = 0;
};

Mailbox gMailbox;

}  // namespace

bool PostNotice(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard<std::mutex> lock(gMailbox.mutex);
        if (gMailbox.count == kNoticeCapacity) return false;
        gMailbox.notices[(gMailbox.head + gMailbox.count) % kNoticeCapacity] =
            MSG{window, message, wParam, lParam};
        ++gMailbox.count;
    }
    host::Window().wake();
    return true;
}

namespace detail {

void DeliverNotices() {
    std::lock_guard<std::mutex> lock(gMailbox.mutex);
    while (gMailbox.count > 0 && Enqueue(gMailbox.notices[gMailbox.head])) {
        gMailbox.head = (gMailbox.head + 1) % kNoticeCapacity;
        --gMailbox.count;
    }
}

}  // namespace detail
}  // namespace platform
