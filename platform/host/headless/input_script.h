// The headless host's input script (YM_INPUT_SCRIPT): lines of
// `FRAME COMMAND [ARGS]` that feed input when FRAME vertical blanks have
// passed. The grammar is documented in the README.
#pragma once

#include <cstdint>
#include <string>

namespace platform::headless {

// Reads YM_INPUT_SCRIPT once. A script that cannot be read or parsed ends the
// program with a message naming the line: a test must not run on half a script.
void LoadInputScript();

// Feeds every event whose frame has come. Returns true if anything was fed.
bool FeedDueInput();

// For an idle program waiting for input: moves the clock to the next scripted
// event and feeds it. Returns false when the script has nothing more.
bool SkipToNextInput();

// True once the script has fed its last line.
bool ScriptFinished();
// The frame of the last scripted event (0 without a script).
std::uint64_t LastScriptFrame();

// The answer for the next yes/no box: true = Yes. Scripted answers are used
// in order; without one the default button (Yes) is taken.
bool TakeScriptedAnswer();

// `shot FILE` hands the file name to the display, which saves the frame on
// the screen. Set by the headless display.
using ShotHandler = void (*)(const std::string& file);
void SetShotHandler(ShotHandler handler);

}  // namespace platform::headless
