// The game's global state: its sprites, the level settings and both games'
// counters, read and written directly by the scenes.
#pragma once

#include <cstdint>

#include "game/sprites.h"

inline constexpr int kPollenSlots = 601;

// The mochi game's two state machines; each state has its own picture.
enum PounderState : int {
    kPounderIdle = 0,
    kPounderRaised = 1,
    kPounderStriking = 2,
    kPounderDown = 3,
    kPounderStates = 4,
};
enum PartnerState : int {
    kPartnerWaiting = 0,
    kPartnerTurning = 1,
    kPartnerStates = 2,
};

struct GameSprites {
    Sprite gameClear;
    Sprite pounder[kPounderStates];  // by pounder state
    Sprite partner[kPartnerStates];  // by partner state
    Sprite gameOver;
    Sprite pollenBackground;
    Sprite pollen[kPollenSlots];
    Sprite meterFrame;
    Sprite meter;  // its width is the meter's value
    Sprite pointer;
    Sprite title;
    Sprite mochiLevelSelect;
    Sprite pollenLevelSelect;
};

struct PollenGame {
    int count;  // N: slots 0 to N take part; 0 between games
    int frameCounter;
    std::uint8_t gameOver;
};

struct MochiGame {
    int level;         // 1, 2 or 3
    int pounderState;  // a PounderState
    int pounderTimer;
    int partnerState;  // a PartnerState
    int partnerTimer;
    int turnCount;
    std::uint8_t resultFlag;  // 1 when the result screen was reached from this game
};

extern GameSprites Sprites;
extern PollenGame Pollen;
extern MochiGame Mochi;
extern int BreakSound;  // sound object of the break sound

// Puts both games back to their start state (the mochi timers excepted) and
// returns to the title.
void ResetGames();

// The meter's full width: the pollen game is won when it is reached.
inline constexpr int kMeterFull = 196;
