#include "platform/host/headless/input_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/display/surface.h"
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
    PadUp,
    LoseSurfaces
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
    std::deque<Event> events;  // read and not yet fed, in frame order
    std::deque<bool> answers;  // for the yes/no boxes to come
    std::uint64_t lastFrame = 0;
    // A streamed script: lines come from `source`, in frame order, as they
    // are needed; `streamedFrame` is the frame of the last line read.
    ScriptLineSource source = nullptr;
    std::uint64_t streamedFrame = 0;
    int line = 0;
    ShotHandler shot = nullptr;
    bool loaded = false;
};

Script& TheScript() {
    static Script script;
    return script;
}

// A line the parser cannot take: thrown by Fail, caught where the text came in.
struct BadLine {
    int line;
    std::string why;
};

[[noreturn]] void Fail(int line, const std::string& why) {
    throw BadLine{line, why};
}

// A bad line stops the run: a test must not run on half a script.
[[noreturn]] void Stop(const ScriptError& error) {
    std::fprintf(stderr, "YM_INPUT_SCRIPT line %d: %s\n", error.line, error.why.c_str());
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
        {"pageup", VK_PRIOR}, {"pagedown", VK_NEXT}, {"home", VK_HOME},      {"end", VK_END},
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

// A frame number: digits only, at most kMaxScriptFrame, so that every event
// is reached by a run that lasts and a press's release lies after it.
std::uint64_t ParseFrame(const std::string& word, int line) {
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        Fail(line, "a line starts with its frame number");
    }
    errno = 0;
    const unsigned long long frame = std::strtoull(word.c_str(), nullptr, 10);
    if (errno == ERANGE || frame > kMaxScriptFrame) {
        Fail(line, "frame " + word + " is past the last frame a script can use, " +
                       std::to_string(kMaxScriptFrame));
    }
    return frame;
}

// The mouse button commands, each with an optional position; `click` is a
// left press that is released a frame later.
bool ButtonOp(const std::string& command, Op* op) {
    static const struct {
        const char* name;
        Op op;
    } kButtons[] = {
        {"left-down", Op::LeftDown},     {"left-up", Op::LeftUp},
        {"right-down", Op::RightDown},   {"right-up", Op::RightUp},
        {"left-double", Op::LeftDouble}, {"right-double", Op::RightDouble},
        {"click", Op::LeftDown},
    };
    for (const auto& button : kButtons) {
        if (command == button.name) {
            *op = button.op;
            return true;
        }
    }
    return false;
}

// A press: the event now, and its release (`up`) one frame later.
void AddPress(std::vector<Event>& out, const Event& down, Op up) {
    out.push_back(down);
    Event release = down;
    release.op = up;
    release.frame = down.frame + 1;
    out.push_back(release);
}

// Reads one line (its text without the line end) into `out`; answers are
// queued as they are read, so a box at any frame finds them.
void ParseLine(std::string text, int line, std::vector<Event>& out, std::deque<bool>& answers) {
    const std::size_t hash = text.find('#');
    if (hash != std::string::npos) text.resize(hash);
    std::istringstream words(text);
    std::string frameWord, command;
    if (!(words >> frameWord)) return;
    const std::uint64_t frame = ParseFrame(frameWord, line);
    if (!(words >> command)) Fail(line, "missing command");
    command = Lower(command);
    Event e{frame, Op::Close, 0, 0, false, {}};
    auto position = [&] {
        if ((words >> std::ws).eof()) return;
        e.a = ParseInt(words, line, "x");
        e.b = ParseInt(words, line, "y");
        e.hasPosition = true;
    };
    Op release = Op::Close;  // `key`, `click`, `joy-button`: the release a frame later
    bool press = false;
    if (command == "key-down" || command == "key-up" || command == "key") {
        std::string key;
        if (!(words >> key)) Fail(line, "missing key");
        e.a = ParseKey(key, line);
        e.op = command == "key-up" ? Op::KeyUp : Op::KeyDown;
        press = command == "key";
        release = Op::KeyUp;
    } else if (command == "move") {
        e.op = Op::Move;
        e.a = ParseInt(words, line, "x");
        e.b = ParseInt(words, line, "y");
    } else if (ButtonOp(command, &e.op)) {
        position();
        press = command == "click";
        release = Op::LeftUp;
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
    } else if (command == "lose-surfaces") {
        e.op = Op::LoseSurfaces;
    } else if (command == "answer") {
        e.op = Op::Answer;
        std::string answer;
        words >> answer;
        answer = Lower(answer);
        if (answer != "yes" && answer != "no") Fail(line, "answer is yes or no");
        e.a = answer == "yes";
        answers.push_back(e.a != 0);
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
        press = command == "joy-button";
        release = Op::PadUp;
    } else {
        Fail(line, "unknown command: " + command);
    }
    std::string extra;
    if (words >> extra) Fail(line, "unexpected: " + extra);
    if (press) {
        AddPress(out, e, release);
    } else {
        out.push_back(e);
    }
}

// Reads a whole script into the (emptied) script. Lines may come in any
// order: the events are sorted by frame, keeping the order of one frame's.
void ParseText(Script& s, const std::string& text) {
    std::vector<Event> events;
    std::istringstream in(text);
    std::string lineText;
    while (std::getline(in, lineText)) ParseLine(lineText, ++s.line, events, s.answers);
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& x, const Event& y) { return x.frame < y.frame; });
    for (const Event& e : events) {
        s.lastFrame = std::max(s.lastFrame, e.frame);
        s.events.push_back(e);
    }
}

// A streamed script is read until a line lies past `frame`, so that every
// event due by then is known. Its lines come in frame order; a press's
// release goes in after the events of its frame already read.
void ReadAhead(Script& s, std::uint64_t frame) {
    std::string text;
    while (s.source != nullptr && s.streamedFrame <= frame) {
        if (!s.source(&text)) {
            s.source = nullptr;  // the stream has ended
            break;
        }
        std::vector<Event> events;
        try {
            ParseLine(text, ++s.line, events, s.answers);
        } catch (const BadLine& bad) {
            Stop(ScriptError{bad.line, bad.why});
        }
        for (const Event& e : events) {
            s.streamedFrame = std::max(s.streamedFrame, e.frame);
            s.lastFrame = std::max(s.lastFrame, e.frame);
            const auto after = std::upper_bound(
                s.events.begin(), s.events.end(), e.frame,
                [](std::uint64_t f, const Event& queued) { return f < queued.frame; });
            s.events.insert(after, e);
        }
    }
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
        case Op::LoseSurfaces:
            display::LoseVideoSurfaces();
            break;
    }
}

}  // namespace

bool ParseInputScript(const std::string& text, ScriptError* error) {
    Script& s = TheScript();
    const ShotHandler shot = s.shot;
    s = Script{};
    s.shot = shot;
    s.loaded = true;
    try {
        ParseText(s, text);
    } catch (const BadLine& bad) {
        if (error != nullptr) *error = ScriptError{bad.line, bad.why};
        s.events.clear();
        s.answers.clear();
        s.lastFrame = 0;
        return false;
    }
    return true;
}

void StreamInputScript(ScriptLineSource source) {
    Script& s = TheScript();
    s.loaded = true;
    s.source = source;
}

void LoadInputScript() {
    Script& s = TheScript();
    if (s.loaded) return;
    s.loaded = true;
    const char* path = settings::Text(settings::Id::InputScript);
    if (*path == '\0') return;
    std::ifstream file(path, std::ios::binary);
    std::string text;
    if (file) text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file && !file.eof()) {
        std::fprintf(stderr, "YM_INPUT_SCRIPT: cannot read %s\n", path);
        std::exit(2);
    }
    ScriptError error;
    if (!ParseInputScript(text, &error)) Stop(error);
}

bool FeedDueInput() {
    Script& s = TheScript();
    ReadAhead(s, Refreshes());
    bool fed = false;
    while (!s.events.empty() && s.events.front().frame <= Refreshes()) {
        const Event e = s.events.front();
        s.events.pop_front();
        Apply(e);
        fed = true;
    }
    return fed;
}

bool SkipToNextInput() {
    Script& s = TheScript();
    // An idle program waits for the next event, wherever the stream has it.
    while (s.events.empty() && s.source != nullptr) ReadAhead(s, s.streamedFrame);
    if (s.events.empty()) return false;
    while (Refreshes() < s.events.front().frame) AdvanceOneRefresh();
    return FeedDueInput();
}

bool ScriptFinished() {
    const Script& s = TheScript();
    return s.events.empty() && s.source == nullptr;
}

std::uint64_t LastScriptFrame() {
    return TheScript().lastFrame;
}

bool TakeScriptedAnswer() {
    Script& s = TheScript();
    if (s.answers.empty()) return true;
    const bool answer = s.answers.front();
    s.answers.pop_front();
    return answer;
}

void SetShotHandler(ShotHandler handler) {
    TheScript().shot = handler;
}

}  // namespace platform::headless
