// The headless host's input script (YM_INPUT_SCRIPT): lines of
// `FRAME COMMAND [ARGS]` that feed input when FRAME vertical blanks have
// passed. The grammar is documented in the README.
#pragma once

#include <cstdint>
#include <string>

namespace platform::headless {

// The last frame a script line may name: a million frames, 4 hours 37
// minutes of virtual time, which even an idle run (whose clock steps from
// refresh to refresh up to the next event) reaches in seconds. So no event is
// out of reach, and a press's release one frame later still fits.
inline constexpr std::uint64_t kMaxScriptFrame = 1'000'000;

// Reads YM_INPUT_SCRIPT once. A script that cannot be read or parsed ends the
// program with a message naming the line: a test must not run on half a script.
void LoadInputScript();

// A line the script parser does not understand.
struct ScriptError {
    int line = 0;  // from 1
    std::string why;
};
// Reads a whole script (the text of a script file) in place of any read
// before. Returns false, with the first bad line in `error` when given, and
// then holds no events.
bool ParseInputScript(const std::string& text, ScriptError* error);

// Streams the script instead of reading YM_INPUT_SCRIPT, for a program that
// makes up its input as it runs (the soak run). `next` gives one script line
// per call, lines in frame order, and false once the script has ended; lines
// are asked for only as the clock reaches them, so a run of any length holds
// just the next few events. A bad line ends the program as in a script file.
using ScriptLineSource = bool (*)(std::string* line);
void StreamInputScript(ScriptLineSource next);

// Feeds every event whose frame has come. Returns true if anything was fed.
bool FeedDueInput();

// For an idle program waiting for input: moves the clock to the next scripted
// event and feeds it. Returns false when the script has nothing more.
bool SkipToNextInput();

// True once the script has fed its last line.
bool ScriptFinished();
// The frame of the last scripted event read (0 without a script).
std::uint64_t LastScriptFrame();

// The answer for the next yes/no box: true = Yes. Scripted answers are used
// in order; without one the default button (Yes) is taken.
bool TakeScriptedAnswer();

// `shot FILE` hands the file name to the display, which saves the frame on
// the screen. Set by the headless display.
using ShotHandler = void (*)(const std::string& file);
void SetShotHandler(ShotHandler handler);

}  // namespace platform::headless
