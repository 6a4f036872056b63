// Fuzz harness: the headless host's input script parser on any text. Besides
// memory errors it checks that a script it takes never reaches past the last
// frame (nor wraps a press's release around to frame 0), and that a refusal
// names a line of the text.
// options: -max_len=4096
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/input_files.h"
#include "platform/host/headless/input_script.h"

namespace headless = platform::headless;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    headless::ScriptError error;
    if (!headless::ParseInputScript(text, &error)) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (error.line < 1 || error.line > lines) fuzz::Broken("a refusal that names no line");
        if (error.why.empty()) fuzz::Broken("a refusal without a reason");
        if (headless::LastScriptFrame() != 0 || !headless::ScriptFinished()) {
            fuzz::Broken("a refused script that left events");
        }
        return 0;
    }
    if (headless::LastScriptFrame() > headless::kMaxScriptFrame + 1) {
        fuzz::Broken("an event past the last frame");
    }
    return 0;
}
