// Picks the backend once, by YM_HOST, out of the table of rows.
#include "platform/host/host.h"

#include <cstring>

#include "platform/settings.h"

namespace platform::host {

const Backend& Running() {
    static const Backend* running = [] {
        const char* wanted = settings::Text(settings::Id::Host);
        for (const Backend* backend : kBackends) {
            if (std::strcmp(backend->name, wanted) == 0) return backend;
        }
        return kBackends[0];  // the settings check has refused any other name
    }();
    return *running;
}

}  // namespace platform::host
