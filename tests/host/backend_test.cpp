// The backend table: every row names itself and fills every edge it holds.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>

#include "platform/host/host.h"

namespace {

using AnyFunction = void (*)();

// An edge is a struct of function pointers only; a row that forgot one
// would hold a null entry.
template <typename Edge>
void ExpectEveryEntryFilled(const Edge* edge, const std::string& what) {
    static_assert(sizeof(Edge) % sizeof(AnyFunction) == 0, "an edge holds function pointers only");
    ASSERT_NE(edge, nullptr) << what;
    std::array<AnyFunction, sizeof(Edge) / sizeof(AnyFunction)> entries;
    std::memcpy(entries.data(), edge, sizeof(Edge));
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_NE(entries[i], nullptr) << what << ": entry " << i << " is empty";
}

TEST(Backends, EveryRowHasAUniqueNameAndFillsEveryEdge) {
    std::set<std::string> names;
    for (const platform::host::Backend* backend : platform::host::kBackends) {
        ASSERT_NE(backend, nullptr);
        const std::string name = backend->name;
        EXPECT_TRUE(names.insert(name).second) << "two rows are named " << name;
        ExpectEveryEntryFilled(backend->window, name + " window");
        ExpectEveryEntryFilled(backend->clock, name + " clock");
        ExpectEveryEntryFilled(backend->display, name + " display");
        ExpectEveryEntryFilled(backend->audio, name + " audio");
        ExpectEveryEntryFilled(backend->joystick, name + " joystick");
    }
    EXPECT_EQ(names, (std::set<std::string>{"sdl", "headless"}));
}

TEST(Backends, TheTestsRunOnTheHeadlessRow) {
    EXPECT_STREQ(platform::host::Running().name, "headless");
}

}  // namespace
