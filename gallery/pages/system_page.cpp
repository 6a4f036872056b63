// What the program can ask of the system: its command line, the local date
// and time, the operating system's version, free disk space and memory, the
// display's colour depth and whether it runs in a window; M and Q show the
// library's two message boxes (a notice, and a question whose answer is
// shown here).
#include "gallery/gallery.h"
#include "lib/input/keys.h"
#include "lib/system/messages.h"
#include "lib/system/system_info.h"
#include "lib/text/text.h"

namespace {

int gMessageKey = 0;
int gQuestionKey = 0;
const char* gAnswer = "(none yet)";

void Enter() {
    gMessageKey = gQuestionKey = 0;
}

void Frame() {
    ymSystem::GetKey('M', &gMessageKey);
    ymSystem::GetKey('Q', &gQuestionKey);
    if (gMessageKey == 1) ymSystem::Message("ギャラリーからのお知らせです。");
    if (gQuestionKey == 1) gAnswer = ymSystem::Question("はい、と答えますか?") ? "yes" : "no";

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char weekday[4] = "";
    ymSystem::GetDate(&year, &month, &day, weekday);
    ymSystem::GetTime(&hour, &minute, &second);
    ymDraw::PrintTextF(8, 30, "command line: \"%s\"", ymSystem::GetCommandLine());
    ymDraw::PrintTextF(8, 50, "date %04d-%02d-%02d (%s)  time %02d:%02d:%02d", year, month, day,
                       weekday, hour, minute, second);
    ymDraw::PrintTextF(8, 70, "system version %d", ymSystem::GetOsVersion());
    ymDraw::PrintTextF(8, 90, "free disk %d bytes (at most 2 GB are told)",
                       ymSystem::GetDiskFree('C'));
    ymDraw::PrintTextF(8, 110, "free memory %u bytes", ymSystem::GetFreeMemory());
    ymDraw::PrintTextF(8, 130, "colour depth %d bits, %s", ymSystem::GetColorDepth(),
                       ymSystem::IsWindowed() ? "in a window" : "full screen");
    ymDraw::PrintText(8, 170, "M: a notice   Q: a question");
    ymDraw::PrintTextF(8, 190, "the last answer: %s", gAnswer);
}

}  // namespace

extern const Page kSystemPage = {
    .title = "System information (M, Q)",
    .calls = "GetCommandLine GetDate GetTime GetOsVersion GetDiskFree GetFreeMemory Question",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
