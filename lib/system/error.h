// The one error reporter, and the debug log.
#pragma once

namespace ymSystem {

// Beeps, shows "operation : message" in a system-modal warning box titled
// "エラー発生", sets the error flag and returns 0. The platform result code is
// taken and not shown.
int Error(const char* operation, const char* message, long platformResult);
int IsError();
// Shuts down when the error flag is set; returns the flag.
int ReleaseOnError();

// Appends one formatted line to DEBUG.TXT in the current directory; returns
// the result of closing the file, or 0 when it cannot be opened.
int DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ymSystem
