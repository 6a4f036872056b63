// The executable's entry: checks the settings, then hands the command line
// to WinMain as one string.
#include <string>

#include "platform/settings.h"
#include "platform/win_types.h"
#include "shell/win_main.h"

int main(int argc, char** argv) {
    platform::settings::Load();  // a bad YM_* value stops here, before anything starts
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return WinMain(nullptr, nullptr, commandLine.c_str(), platform::SW_SHOWNORMAL);
}
