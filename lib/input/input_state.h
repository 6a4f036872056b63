// The input module's state: input routing, the Alt key's handling and the
// pointer's confinement. One instance, read and written directly by the
// module's operations and the window procedure. Each entry says its start-up
// value and what sets or resets it. What the window procedure records of the
// keys and the mouse is ymSystem::Input (lib/system/app_state.h).
#pragma once

namespace ymSystem {

// 1 while input is routed away from the game (only the captured key is kept).
// Start-up 0; set by SuspendInput; cleared by ResumeInput, which Screen runs.
extern int InputSuspended;
// 0: every system key is swallowed; 2: only Alt itself; other: passed on.
// Start-up 0; set by SetAltMode; Screen sets 0.
extern int AltMode;
// 1 while a confinement rectangle is in force. Start-up 0; set by
// ClipCursorRect and ClipCursorWindow; cleared by UnclipCursor (the shutdown
// runs it).
extern int CursorConfined;

}  // namespace ymSystem
