/*
 * Takes the single-instance lock named by the title plus ":YmMutex". It also switches the input
 * method and mirrors the switch in ImeEnabled.
 */
#include "lib/system/instance.h"

#include "lib/system/app_state.h"
#include "lib/system/bounded_text.h"
#include "platform/window.h"

namespace ymSystem {

int CheckMutex(const char* title) {
    CopyBounded(App.mutexName, sizeof App.mutexName, title);
    AppendBounded(App.mutexName, sizeof App.mutexName, ":YmMutex");
    bool alreadyHeld = false;
    platform::InstanceHandle lock = platform::CreateInstanceLock(App.mutexName, &alreadyHeld);
    // A lock that is already held is not stored in App.mutex.
    if (alreadyHeld) {
        platform::RaiseRunningCopy(App.mutexName);
        return 0;
    }
    App.mutex = lock;
    return 1;
}

void EnableIme(int flag) {
    platform::EnableIme(flag != 0);
    ImeEnabled = flag;
}

}  // namespace ymSystem
