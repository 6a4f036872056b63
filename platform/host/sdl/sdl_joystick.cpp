// The SDL joystick edge: pads through SDL's game-controller support (a known
// layout: the A, B, X, Y buttons are 1 to 4) or, for devices SDL has no
// controller mapping for, as plain joysticks. Pads are opened when SDL sees
// them plugged in and closed when they are pulled.
#include <SDL.h>

#include "platform/host/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

struct OpenPad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;  // nullptr for a plain joystick
    SDL_Joystick* joystick = nullptr;          // the controller's own, or the plain one
};

OpenPad gPads[joystick::kMaxPads];
int gPadCount = 0;

bool JoystickServiceUp() {
    static const bool up = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return up;
}

bool IsOpen(SDL_JoystickID id) {
    for (int i = 0; i < gPadCount; ++i) {
        if (gPads[i].id == id) return true;
    }
    return false;
}

const OpenPad* FindPad(std::uint32_t id) {
    for (int i = 0; i < gPadCount; ++i) {
        if (static_cast<std::uint32_t>(gPads[i].id) == id) return &gPads[i];
    }
    return nullptr;
}

void ClosePad(const OpenPad& pad) {
    if (pad.controller != nullptr) {
        SDL_GameControllerClose(pad.controller);
    } else {
        SDL_JoystickClose(pad.joystick);
    }
}

void ClosePulledPads() {
    int kept = 0;
    for (int i = 0; i < gPadCount; ++i) {
        if (SDL_JoystickGetAttached(gPads[i].joystick)) {
            gPads[kept++] = gPads[i];
        } else {
            ClosePad(gPads[i]);
        }
    }
    gPadCount = kept;
}

void OpenNewPads() {
    const int devices = SDL_NumJoysticks();
    for (int device = 0; device < devices && gPadCount < joystick::kMaxPads; ++device) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        if (id < 0 || IsOpen(id)) continue;
        OpenPad pad;
        pad.id = id;
        if (SDL_IsGameController(device)) {
            pad.controller = SDL_GameControllerOpen(device);
            if (pad.controller != nullptr)
                pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
        }
        if (pad.joystick == nullptr) pad.joystick = SDL_JoystickOpen(device);
        if (pad.joystick != nullptr) gPads[gPadCount++] = pad;
    }
}

int ListPads(std::uint32_t* ids, int capacity) {
    if (!JoystickServiceUp()) return 0;
    // Reads the devices and notices pads plugged in or pulled since last time.
    SDL_JoystickUpdate();
    ClosePulledPads();
    OpenNewPads();
    int count = 0;
    for (int i = 0; i < gPadCount && count < capacity; ++i) {
        ids[count++] = static_cast<std::uint32_t>(gPads[i].id);
    }
    return count;
}

// SDL's axes run from -32768 to 32767; ours from 0 to 65535.
std::uint32_t Position(Sint16 axis) {
    return static_cast<std::uint32_t>(static_cast<int>(axis) + 32768);
}

// A direction pad held sends the stick to that edge, so pads whose only
// stick is the direction pad steer too.
void SteerByDirectionPad(bool left, bool right, bool up, bool down, joystick::PadReading* r) {
    if (left) r->x = 0;
    if (right) r->x = 65535;
    if (up) r->y = 0;
    if (down) r->y = 65535;
}

// The button word of a controller: A, B, X, Y, the shoulders, back, start,
// the stick presses, the triggers pressed past half-way, and guide.
std::uint32_t ControllerButtons(SDL_GameController* c) {
    static constexpr SDL_GameControllerButton kOrder[] = {
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    };
    std::uint32_t word = 0;
    int bit = 0;
    for (SDL_GameControllerButton b : kOrder) {
        if (SDL_GameControllerGetButton(c, b) != 0) word |= 1u << bit;
        ++bit;
    }
    constexpr Sint16 kHalfPressed = 16384;
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) >= kHalfPressed)
        word |= 1u << bit;
    ++bit;
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) >= kHalfPressed)
        word |= 1u << bit;
    ++bit;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_GUIDE) != 0) word |= 1u << bit;
    return word;
}

void ReadController(SDL_GameController* c, joystick::PadReading* r) {
    r->x = Position(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    r->y = Position(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    SteerByDirectionPad(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0,
                        SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0,
                        SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0,
                        SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0, r);
    r->buttons = ControllerButtons(c);
}

// A plain joystick: its first two axes, its first hat as a direction pad and
// its first 32 buttons in order.
void ReadJoystick(SDL_Joystick* j, joystick::PadReading* r) {
    const int axes = SDL_JoystickNumAxes(j);
    r->x = Position(axes > 0 ? SDL_JoystickGetAxis(j, 0) : 0);
    r->y = Position(axes > 1 ? SDL_JoystickGetAxis(j, 1) : 0);
    if (SDL_JoystickNumHats(j) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(j, 0);
        SteerByDirectionPad((hat & SDL_HAT_LEFT) != 0, (hat & SDL_HAT_RIGHT) != 0,
                            (hat & SDL_HAT_UP) != 0, (hat & SDL_HAT_DOWN) != 0, r);
    }
    r->buttons = 0;
    const int buttons = SDL_JoystickNumButtons(j);
    for (int b = 0; b < buttons && b < 32; ++b) {
        if (SDL_JoystickGetButton(j, b) != 0) r->buttons |= 1u << b;
    }
}

bool ReadPad(std::uint32_t id, joystick::PadReading* reading) {
    const OpenPad* pad = FindPad(id);
    if (pad == nullptr || !SDL_JoystickGetAttached(pad->joystick)) return false;
    if (pad->controller != nullptr) {
        ReadController(pad->controller, reading);
    } else {
        ReadJoystick(pad->joystick, reading);
    }
    return true;
}

}  // namespace

const joystick::JoystickEdge kJoystickEdge = {
    .listPads = ListPads,
    .readPad = ReadPad,
};

}  // namespace platform::sdl
