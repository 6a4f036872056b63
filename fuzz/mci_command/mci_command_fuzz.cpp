// Fuzz harness: the sequencer's command strings, parsed as the music module
// sends them. Besides memory errors it checks that a command taken has a
// terminated alias of letters, digits and '_', a terminated file name, and a
// notify flag on play alone.
// options: -max_len=512
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/support/input_files.h"
#include "platform/midi/mci_command.h"

namespace midi = platform::midi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A command string ends at its first 0 byte, as it would in the program.
    const std::string text(reinterpret_cast<const char*>(data), size);
    midi::Command command;
    if (midi::ParseCommand(text.c_str(), &command) != 0) return 0;
    if (std::memchr(command.alias, '\0', sizeof command.alias) == nullptr ||
        command.alias[0] == '\0') {
        fuzz::Broken("an alias that is empty or not terminated");
    }
    for (const char* c = command.alias; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0 && *c != '_') {
            fuzz::Broken("an alias of other characters");
        }
    }
    if (command.verb == midi::Verb::Open &&
        std::memchr(command.path, '\0', sizeof command.path) == nullptr) {
        fuzz::Broken("a file name that is not terminated");
    }
    if (command.notify && command.verb != midi::Verb::Play) fuzz::Broken("notify off play");
    return 0;
}
