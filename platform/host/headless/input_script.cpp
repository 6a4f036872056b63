#include "platform/host/headless/input_script.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/host/headless/headless_joystick.h"
#include "platform/host/headless/headless_pointer.h"
#include "platform/host/headless/virtual_clock.h"
#include "platform/input_events.h"
#include "platform/settings.h"
#include "platform/win_types.h"

namespace platform::headless {
namespace {

enum class Op {
    KeyDown,
    KeyUp,
    Move,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    LeftDouble,
    RightDouble,
    Activate,
    Deactivate,
    Close,
    MoveWindow,
    Shot,
    Answer,
    PadPlug,
    PadPull,
    PadStick,
    PadDown,
    PadUp
};

struct Event {
    std::uint64_t frame;
    Op op;
    int a = 0, b = 0;
    bool hasPosition = false;
    std::string text;
    int pad = 0;  // the pad of a joy- command, 0 for `a`
};

struct Script {
    std::vector<Event> events;
    std::size_t next = 0;
    std::vector<bool> answers;
    std::size_t nextAnswer = 0;
    ShotHandler shot = nullptr;
    bool loaded = false;
};

Script& TheScript() {
    static Script script;
    return script;
}

[[noreturn]] void Fail(int line, const std::string& why) {
    std::fprintf(stderr, "YM_INPUT_SCRIPT line %d: %s\n", line, why.c_str());
    std::exit(2);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A key: a number (decimal or 0x hex), a letter or digit, or a name.
int ParseKey(const std::string& word, int line) {
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        return std::toupper(static_cast<unsigned char>(word[0]));
    }
    const std::string w = Lower(word);
    struct Named {
        const char* name;
        std::uint32_t key;
    };
    static const Named kNames[] = {
        {"esc", VK_ESCAPE},   {"escape", VK_ESCAPE}, {"enter", VK_RETURN},   {"return", VK_RETURN},
        {"space", VK_SPACE},  {"tab", VK_TAB},       {"backspace", VK_BACK}, {"shift", VK_SHIFT},
        {"ctrl", VK_CONTROL}, {"alt", VK_MENU},      {"left", VK_LEFT},      {"right", VK_RIGHT},
        {"up", VK_UP},        {"down", VK_DOWN},     {"f4", VK_F4},          {"f10", VK_F10},
    };
    for (const Named& n : kNames) {
        if (w == n.name) return static_cast<int>(n.key);
    }
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 0);
    if (end == word.c_str() || *end != '\0' || value <= 0 || value > 255) {
        Fail(line, "not a key: " + word);
    }
    return static_cast<int>(value);
}

int ParseInt(std::istringstream& in, int line, const char* what) {
    int value = 0;
    if (!(in >> value)) Fail(line, std::string("expected ") + what);
    return value;
}

// A whole number from `low` to `high`.
int ParseInRange(std::istringstream& in, int line, const char* what, int low, int high) {
    const int value = ParseInt(in, line, what);
    if (value < low || value > high) {
        Fail(line,
             std::string(what) + " is " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

// A pad of the script: a letter from `a`.
int ParsePad(std::istringstream& in, int line) {
    std::string word;
    if (!(in >> word)) Fail(line, "missing pad");
    const int pad = word.size() == 1 ? std::tolower(static_cast<unsigned char>(word[0])) - 'a' : -1;
    if (pad < 0 || pad >= kScriptPads) {
        Fail(line, "a pad is a letter from a to " + std::string(1, 'a' + kScriptPads - 1));
    }
    return pad;
}

// A press: the event now, and its release (`up`) one frame later.
void AddPress(std::vector<Event>& events, const Event& down, Op up) {
    events.push_back(down);
    Event release = down;
    release.op = up;
    release.frame = down.frame + 1;
    events.push_back(release);
}

void Parse(std::istream& in) {
    Script& s = TheScript();
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        const std::size_t hash = text.find('#');
        if (hash != std::string::npos) text.resize(hash);
        std::istringstream words(text);
        std::string frameWord, command;
        if (!(words >> frameWord)) continue;
        char* end = nullptr;
        const unsigned long long frame = std::strtoull(frameWord.c_str(), &end, 10);
        if (end == frameWord.c_str() || *end != '\0')
            Fail(line, "a line starts with its frame number");
        if (!(words >> command)) Fail(line, "missing command");
        command = Lower(command);
        Event e{frame, Op::Close, 0, 0, false, {}};
        auto position = [&] {
            int x = 0;
            if (words >> x) {
                e.a = x;
                e.b = ParseInt(words, line, "y");
                e.hasPosition = true;
            }
        };
        if (command == "key-down" || command == "key-up" || command == "key") {
            std::string key;
            if (!(words >> key)) Fail(line, "missing key");
            e.a = ParseKey(key, line);
            e.op = command == "key-up" ? Op::KeyUp : Op::KeyDown;
            if (command == "key") {
                AddPress(s.events, e, Op::KeyUp);
            } else {
                s.events.push_back(e);
            }
            continue;
        } else if (command == "move") {
            e.op = Op::Move;
            e.a = ParseInt(words, line, "x");
            e.b = ParseInt(words, line, "y");
        } else if (command == "left-down") {
            e.op = Op::LeftDown;
            position();
        } else if (command == "left-up") {
            e.op = Op::LeftUp;
            position();
        } else if (command == "right-down") {
            e.op = Op::RightDown;
            position();
        } else if (command == "right-up") {
            e.op = Op::RightUp;
            position();
        } else if (command == "click") {
            e.op = Op::LeftDown;
            position();
            AddPress(s.events, e, Op::LeftUp);
            continue;
        } else if (command == "left-double") {
            e.op = Op::LeftDouble;
            position();
        } else if (command == "right-double") {
            e.op = Op::RightDouble;
            position();
        } else if (command == "activate") {
            e.op = Op::Activate;
        } else if (command == "deactivate") {
            e.op = Op::Deactivate;
        } else if (command == "close") {
            e.op = Op::Close;
        } else if (command == "move-window") {
            e.op = Op::MoveWindow;
            e.a = ParseInt(words, line, "x");
            e.b = ParseInt(words, line, "y");
        } else if (command == "shot") {
            e.op = Op::Shot;
            if (!(words >> e.text)) Fail(line, "missing file name");
        } else if (command == "answer") {
            e.op = Op::Answer;
            std::string answer;
            words >> answer;
            answer = Lower(answer);
            if (answer != "yes" && answer != "no") Fail(line, "answer is yes or no");
            e.a = answer == "yes";
        } else if (command == "joy-plug" || command == "joy-pull") {
            e.op = command == "joy-plug" ? Op::PadPlug : Op::PadPull;
            e.pad = ParsePad(words, line);
        } else if (command == "joy-stick") {
            e.op = Op::PadStick;
            e.pad = ParsePad(words, line);
            e.a = ParseInRange(words, line, "x", 0, 65535);
            e.b = ParseInRange(words, line, "y", 0, 65535);
        } else if (command == "joy-down" || command == "joy-up" || command == "joy-button") {
            e.op = command == "joy-up" ? Op::PadUp : Op::PadDown;
            e.pad = ParsePad(words, line);
            e.a = ParseInRange(words, line, "button", 1, 32);
            if (command == "joy-button") {
                std::string extra;
                if (words >> extra) Fail(line, "unexpected: " + extra);
                AddPress(s.events, e, Op::PadUp);
                continue;
            }
        } else {
            Fail(line, "unknown command: " + command);
        }
        std::string extra;
        if (words >> extra) Fail(line, "unexpected: " + extra);
        s.events.push_back(e);
    }
    // Answers are queued when the script is read, so a box at any frame finds them.
    for (const Event& e : s.events) {
        if (e.op == Op::Answer) s.answers.push_back(e.a != 0);
    }
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const Event& x, const Event& y) { return x.frame < y.frame; });
}

// Moves the pointer and tells the window where it really is (a confined
// pointer stops at the confinement's edge).
void MovePointer(int x, int y) {
    PointerMovedTo(x, y);
    const POINT p = PointerClientPos();
    input::MouseMove(p.x, p.y);
}

// A real pointer cannot press a button somewhere it has not moved to: a
// button at a new position sends the move first, as the window system does.
void Button(int button, bool down, const Event& e) {
    const POINT before = PointerClientPos();
    if (e.hasPosition && (e.a != before.x || e.b != before.y)) MovePointer(e.a, e.b);
    const POINT p = PointerClientPos();
    input::MouseButton(button, down, p.x, p.y);
}

void Apply(const Event& e) {
    const bool alt = (e.op == Op::KeyDown || e.op == Op::KeyUp) && AltHeld();
    switch (e.op) {
        case Op::KeyDown:
            if (e.a == VK_MENU) SetAltHeld(true);
            input::KeyDown(static_cast<std::uint32_t>(e.a), alt || e.a == VK_MENU, false);
            break;
        case Op::KeyUp:
            if (e.a == VK_MENU) SetAltHeld(false);
            input::KeyUp(static_cast<std::uint32_t>(e.a), alt);
            break;
        case Op::Move:
            MovePointer(e.a, e.b);
            break;
        case Op::LeftDown:
            Button(1, true, e);
            break;
        case Op::LeftUp:
            Button(1, false, e);
            break;
        case Op::RightDown:
            Button(2, true, e);
            break;
        case Op::RightUp:
            Button(2, false, e);
            break;
        case Op::LeftDouble:
        case Op::RightDouble: {
            const int button = e.op == Op::LeftDouble ? 1 : 2;
            Button(button, true, e);
            Button(button, false, e);
            Button(button, true, e);
            Button(button, false, e);
            break;
        }
        case Op::Activate:
            input::Activate(true);
            break;
        case Op::Deactivate:
            input::Activate(false);
            break;
        case Op::Close:
            input::CloseRequested();
            break;
        case Op::MoveWindow:
            MoveWindowTo(e.a, e.b);
            break;
        case Op::Shot:
            if (TheScript().shot != nullptr) {
                TheScript().shot(e.text);
            } else {
                std::fprintf(stderr, "headless: shot %s: no frame has been shown\n",
                             e.text.c_str());
            }
            break;
        case Op::Answer:
            break;  // queued when the script was read
        case Op::PadPlug:
            PlugPad(e.pad);
            break;
        case Op::PadPull:
            PullPad(e.pad);
            break;
        case Op::PadStick:
            SetPadStick(e.pad, static_cast<std::uint32_t>(e.a), static_cast<std::uint32_t>(e.b));
            break;
        case Op::PadDown:
        case Op::PadUp:
            SetPadButton(e.pad, e.a, e.op == Op::PadDown);
            break;
    }
}

}  // namespace

void LoadInputScript() {
    Script& s = TheScript();
    if (s.loaded) return;
    s.loaded = true;
    const char* path = settings::Text(settings::Id::InputScript);
    if (*path == '\0') return;
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "YM_INPUT_SCRIPT: cannot read %s\n", path);
        std::exit(2);
    }
    Parse(file);
}

bool FeedDueInput() {
    Script& s = TheScript();
    bool fed = false;
    while (s.next < s.events.size() && s.events[s.next].frame <= Refreshes()) {
        Apply(s.events[s.next++]);
        fed = true;
    }
    return fed;
}

bool SkipToNextInput() {
    Script& s = TheScript();
    if (s.next >= s.events.size()) return false;
    while (Refreshes() < s.events[s.next].frame) AdvanceOneRefresh();
    return FeedDueInput();
}

bool ScriptFinished() {
    return TheScript().next >= TheScript().events.size();
}

std::uint64_t LastScriptFrame() {
    const Script& s = TheScript();
    return s.events.empty() ? 0 : s.events.back().frame;
}

bool TakeScriptedAnswer() {
    Script& s = TheScript();
    if (s.nextAnswer < s.answers.size()) return s.answers[s.nextAnswer++];
    return true;
}

void SetShotHandler(ShotHandler handler) {
    TheScript().shot = handler;
}

}  // namespace platform::headless
