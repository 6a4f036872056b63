// The single-instance lock: a named lock held by the running copy, and a local
// socket through which a second copy asks the first to come to the front.
// The lock lives in $YM_LOCK_DIR, else $XDG_RUNTIME_DIR, else /tmp.
#pragma once

namespace platform {

struct InstanceLock;
using InstanceHandle = InstanceLock*;

// Takes the lock named `name` (code page 932). Returns the handle either way;
// *alreadyHeld tells whether another running copy holds it (the handle then
// owns nothing).
InstanceHandle CreateInstanceLock(const char* name, bool* alreadyHeld);

// Gives up the lock so that a new copy can start; the handle stays valid.
void ReleaseInstanceLock(InstanceHandle handle);

// Asks the copy holding `name` to bring its window to the front.
void RaiseRunningCopy(const char* name);

// Called by the message pump: a raise request from another copy brings our
// window to the front.
void PollRaiseRequests();

}  // namespace platform
