/*
 * Reads the two joysticks through the platform's extended position call and turns each reading
 * into directions, keypad digits, four-state buttons, hold values and smoothed stick values kept
 * in Joysticks. Every reading passes through Read, which rejects numbers other than 0 and 1, so
 * the getters index Joysticks and JoystickCenters only after a successful read. Directions are
 * judged against JoystickCenters, so CenterJoystick (run by InitJoystick) must come before they
 * mean anything. Button states, holds and stick values advance once per call, so two calls in one
 * frame step them twice.
 */
#include "lib/input/joystick.h"

#include "lib/input/input_state.h"
#include "lib/input/keys.h"
#include "lib/system/app_state.h"
#include "platform/joystick/joystick.h"

namespace ymSystem {
namespace {

namespace pj = platform::joystick;

// What each kind of reading asks for.
constexpr std::uint32_t kButtonReading = pj::JOY_RETURNBUTTONS;
constexpr std::uint32_t kPositionReading = pj::JOY_RETURNX | pj::JOY_RETURNY | pj::JOY_USEDEADZONE;
// The set-up reading asks for every field, but CenterJoystick keeps only x and y.
constexpr std::uint32_t kSetUpReading = pj::JOY_RETURNALL | pj::JOY_USEDEADZONE;

// Only buttons 1 to 4 have a stored state and hold; GetJoyButton reads up to 32 straight from the
// word.
constexpr int kPolledButtons = 4;
// Caps both the hold values and the stick values on either side.
constexpr float kLimit = 100.0f;

bool IsJoystick(int joystick) {
    return joystick >= 0 && joystick < kJoystickCount;
}

bool IsPolledButton(int button) {
    return button >= 1 && button <= kPolledButtons;
}

// One reading; false for a number other than 0 and 1 and when nothing can
// be read under it.
bool Read(int joystick, std::uint32_t flags, pj::JoyInfoEx* info) {
    // This check is what makes the later array indexing by joystick number stay in range.
    if (!IsJoystick(joystick)) return false;
    *info = pj::JoyInfoEx{};
    // The call needs the size field filled; zeroing first leaves every unrequested field 0.
    info->size = pj::kJoyInfoExSize;
    info->flags = flags;
    // Any error code, an unplugged pad included, counts as no reading.
    return pj::JoyGetPosEx(static_cast<std::uint32_t>(joystick), info) == pj::JOYERR_NOERROR;
}

bool ReadButtons(int joystick, std::uint32_t* word) {
    pj::JoyInfoEx info;
    if (!Read(joystick, kButtonReading, &info)) return false;
    *word = info.buttons;
    return true;
}

bool ReadPosition(int joystick, int* x, int* y) {
    pj::JoyInfoEx info;
    if (!Read(joystick, kPositionReading, &info)) return false;
    *x = static_cast<int>(info.xpos);
    *y = static_cast<int>(info.ypos);
    return true;
}

bool IsDown(std::uint32_t word, int button) {
    // Button n is bit n-1: a word of 0b0101 has buttons 1 and 3 down.
    return ((word >> (button - 1)) & 1u) != 0;
}

// -1 low, 1 high, 0 between, against the resting value (integer halves). A
// resting value of 0 leaves nothing between: 0 is low, the rest high.
int Direction(int value, int rest) {
    // With a rest of 32767: the low limit is 16383 and the high one 49150, so 10000 gives -1,
    // 30000 gives 0 and 60000 gives 1.
    if (value <= rest / 2) return -1;
    if (value >= rest / 2 + rest) return 1;
    return 0;
}

int StepState(JoystickRecord& record, int button, std::uint32_t word) {
    int& state = record.buttonState[button - 1];
    // While polls are held back the state is forced to 0, so a button still down afterwards reads
    // 1 (pressed) on the next poll.
    state = PollsHeldBack() ? 0 : NextPollState(state, IsDown(word, button));
    return state;
}

float StepHold(JoystickRecord& record, int button, bool down) {
    float& hold = record.hold[button - 1];
    if (down) {
        // With a frame time of 0.016 and a button speed of 50, each call adds 0.8, reaching 100
        // after 125 calls.
        hold += FrameTime * record.buttonSpeed;
        if (hold >= kLimit) hold = kLimit;
    } else {
        hold = 0.0f;
    }
    return hold;
}

// Off centre the value heads for that side's limit; centred it returns to 0.
void StepStick(float& value, int direction, float speed) {
    // With speed 200 and a frame time of 0.02 the step is 4: 25 off-centre calls from 0 reach 100,
    // and centring from 10 gives 6, 2 and then 0, clamped so it never crosses zero.
    const float step = speed * FrameTime;
    if (direction != 0) {
        value += static_cast<float>(direction) * step;
        if (value >= kLimit) value = kLimit;
        if (value <= -kLimit) value = -kLimit;
    } else if (value > 0.0f) {
        value -= step;
        if (value < 0.0f) value = 0.0f;
    } else if (value < 0.0f) {
        value += step;
        if (value > 0.0f) value = 0.0f;
    }
}

}  // namespace

void InitJoystick() {
    // Refreshes the plugged pads before the resting positions are read from them; the records are
    // cleared afterwards, speeds included.
    pj::JoyConfigChanged(0);
    CenterJoystick();
    for (JoystickRecord& record : Joysticks) record = JoystickRecord{};
}

void CenterJoystick() {
    for (int joystick = 0; joystick < kJoystickCount; ++joystick) {
        pj::JoyInfoEx info;
        JoystickCenter& center = JoystickCenters[joystick];
        if (Read(joystick, kSetUpReading, &info)) {
            center = {static_cast<std::int32_t>(info.xpos), static_cast<std::int32_t>(info.ypos)};
        } else {
            center = {0, 0};
        }
    }
}

void ResetJoystick() {
    for (JoystickRecord& record : Joysticks) {
        record.stickX = 0.0f;
        record.stickY = 0.0f;
        for (float& hold : record.hold) hold = 0.0f;
    }
}

void SetJoystickSpeed(int joystick, float stickSpeed, float buttonSpeed) {
    // An out-of-range number is ignored without a report.
    if (!IsJoystick(joystick)) return;
    Joysticks[joystick].stickSpeed = stickSpeed;
    Joysticks[joystick].buttonSpeed = buttonSpeed;
}

void GetJoystickCenter(int joystick, int* x, int* y) {
    // Falls back to 0, 0 instead of indexing with a bad number.
    const JoystickCenter center =
        IsJoystick(joystick) ? JoystickCenters[joystick] : JoystickCenter{0, 0};
    *x = center.x;
    *y = center.y;
}

int GetJoyButton(int joystick, int button) {
    std::uint32_t word = 0;
    // The 1 to 32 bound keeps IsDown's shift inside the 32-bit word.
    if (button < 1 || button > 32 || !ReadButtons(joystick, &word)) return 0;
    return IsDown(word, button) ? 1 : 0;
}

int GetJoyButtonState(int joystick, int button) {
    std::uint32_t word = 0;
    if (!IsPolledButton(button) || !ReadButtons(joystick, &word)) return 0;
    // Indexing is in range here because ReadButtons succeeds only for 0 and 1.
    return StepState(Joysticks[joystick], button, word);
}

void GetJoyButtons(int joystick, int* b1, int* b2, int* b3, int* b4) {
    int* out[kPolledButtons] = {b1, b2, b3, b4};
    std::uint32_t word = 0;
    // One reading serves all four buttons, so they come from the same instant; on failure all four
    // are 0.
    const bool read = ReadButtons(joystick, &word);
    for (int button = 1; button <= kPolledButtons; ++button)
        *out[button - 1] = read && IsDown(word, button) ? 1 : 0;
}

void GetJoyButtonStates(int joystick, int* s1, int* s2, int* s3, int* s4) {
    int* out[kPolledButtons] = {s1, s2, s3, s4};
    std::uint32_t word = 0;
    const bool read = ReadButtons(joystick, &word);
    // On a failed read the outputs are 0 but the stored states are not touched.
    for (int button = 1; button <= kPolledButtons; ++button)
        *out[button - 1] = read ? StepState(Joysticks[joystick], button, word) : 0;
}

float GetJoyButtonHold(int joystick, int button) {
    // The number is checked here because StepHold indexes Joysticks whether or not the reading
    // succeeds.
    if (!IsPolledButton(button) || !IsJoystick(joystick)) return 0.0f;
    // Unreadable counts as up, so a pulled pad's hold drops to 0.
    return StepHold(Joysticks[joystick], button, GetJoyButton(joystick, button) == 1);
}

void GetJoyButtonHolds(int joystick, int* h1, int* h2, int* h3, int* h4) {
    int* out[kPolledButtons] = {h1, h2, h3, h4};
    std::uint32_t word = 0;
    // Unlike GetJoyButtonHold, a failed read leaves the stored holds as they are.
    const bool read = ReadButtons(joystick, &word);
    for (int button = 1; button <= kPolledButtons; ++button) {
        *out[button - 1] =
            read ? static_cast<int>(StepHold(Joysticks[joystick], button, IsDown(word, button)))
                 : 0;
    }
}

void GetJoyDirection(int joystick, int* dx, int* dy) {
    int x = 0, y = 0;
    // On failure the centres are not indexed at all.
    if (!ReadPosition(joystick, &x, &y)) {
        *dx = 0;
        *dy = 0;
        return;
    }
    *dx = Direction(x, JoystickCenters[joystick].x);
    *dy = Direction(y, JoystickCenters[joystick].y);
}

int GetJoyKeypad(int joystick) {
    int dx = 0, dy = 0;
    // Right and up (dx 1, dy -1) gives 5+1+3 = 9; left and down (dx -1, dy 1) gives 5-1-3 = 1.
    GetJoyDirection(joystick, &dx, &dy);
    // Rows from the top (7 8 9) to the bottom (1 2 3), as on a numeric keypad.
    return 5 + dx - 3 * dy;
}

void GetJoyPosition(int joystick, int* x, int* y) {
    // ReadPosition writes the outputs only on success, so the zeros are set here.
    if (!ReadPosition(joystick, x, y)) {
        *x = 0;
        *y = 0;
    }
}

void GetJoyStick(int joystick, int* x, int* y) {
    int px = 0, py = 0;
    if (!ReadPosition(joystick, &px, &py)) {
        *x = 0;
        *y = 0;
        return;
    }
    // The stick values move only on a successful read; an unplugged pad reports 0, 0 but keeps its
    // stored values.
    JoystickRecord& record = Joysticks[joystick];
    const JoystickCenter rest = JoystickCenters[joystick];
    StepStick(record.stickX, Direction(px, rest.x), record.stickSpeed);
    StepStick(record.stickY, Direction(py, rest.y), record.stickSpeed);
    *x = static_cast<int>(record.stickX);
    *y = static_cast<int>(record.stickY);
}

}  // namespace ymSystem
