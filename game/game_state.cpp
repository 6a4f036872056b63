// The game's global state with its start-up values, and the reset between games.
#include "game/game_state.h"

#include "game/scenes.h"

GameSprites Sprites;
PollenGame Pollen;
MochiGame Mochi;
int BreakSound = -1;

void ResetGames() {
    Mochi.pounderState = kPounderIdle;
    Mochi.partnerState = kPartnerWaiting;
    Mochi.turnCount = 0;
    Mochi.resultFlag = 0;
    // The pounder's and the partner's timers carry over into the next game.
    Pollen.frameCounter = 0;
    Sprites.meter.width = 0;
    Pollen.gameOver = 0;
    for (int slot = 0; slot <= Pollen.count; ++slot) {
        Sprite& grain = Sprites.pollen[slot];
        grain.visible = 0;
        grain.x = 0;
        grain.y = 0;
    }
    Pollen.count = 0;
    GoTo(kSceneTitle);
}
