// Picks the backend once, from YM_HOST, out of a plain table.
#include "platform/host/host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::host {
namespace {

struct Backend {
    const char* name;
    const WindowEdge* window;
};

constexpr Backend kBackends[] = {
    {"sdl", &kSdlWindow},
    {"headless", &kHeadlessWindow},
};

const Backend& Chosen() {
    static const Backend* chosen = [] {
        const char* wanted = std::getenv("YM_HOST");
        if (wanted == nullptr || *wanted == '\0') return &kBackends[0];
        for (const Backend& b : kBackends) {
            if (std::strcmp(b.name, wanted) == 0) return &b;
        }
        std::fprintf(stderr, "quorvel: unknown YM_HOST '%s'; using sdl\n", wanted);
        return &kBackends[0];
    }();
    return *chosen;
}

}  // namespace

const WindowEdge& Window() {
    return *Chosen().window;
}

bool IsHeadless() {
    return Chosen().window == &kHeadlessWindow;
}

}  // namespace platform::host
