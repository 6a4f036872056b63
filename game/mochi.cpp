// The mochi-pounding game: the pounder swings at random; a click makes the
// partner turn the rice cake; a stroke on the turning hand ends the game.
#include "game/mochi.h"

#include <cstdlib>

#include "game/game_state.h"
#include "game/scenes.h"
#include "lib/draw/blit.h"
#include "lib/draw/present.h"
#include "lib/input/keys.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"
#include "platform/win_types.h"

namespace {

int LevelIndex() {
    return Mochi.level >= 1 && Mochi.level <= 3 ? Mochi.level - 1 : 0;
}

}  // namespace

void UpdatePartner() {
    --Mochi.partnerTimer;
    if (Mochi.partnerTimer < 0) {
        // While waiting the timer runs on below 0, so a click is taken at once.
        if (Mochi.partnerState == kPartnerWaiting && ymSystem::Input.leftClick != 0) {
            Mochi.partnerState = kPartnerTurning;
            Mochi.partnerTimer = kPartnerTurnTimer[LevelIndex()];
        } else if (Mochi.partnerState == kPartnerTurning) {
            Mochi.partnerState = kPartnerWaiting;
            ++Mochi.turnCount;
        }
    }
    DrawSprite(&Sprites.partner[Mochi.partnerState]);
}

void UpdatePounder() {
    --Mochi.pounderTimer;
    if (Mochi.pounderTimer < 0) {
        switch (Mochi.pounderState) {
            case kPounderIdle:
                if (std::rand() % 4 == 1) {
                    Mochi.pounderState = kPounderRaised;
                    Mochi.pounderTimer = kPounderRaisedTimer[LevelIndex()];
                } else {
                    Mochi.pounderTimer = kPounderIdleRetryTimer;
                }
                break;
            case kPounderRaised:
                // One time in three the mallet goes back without striking.
                Mochi.pounderState = std::rand() % 3 == 1 ? kPounderIdle : kPounderStriking;
                Mochi.pounderTimer = kPounderStrikingTimer[LevelIndex()];
                break;
            case kPounderStriking:
                Mochi.pounderState = kPounderDown;
                Mochi.pounderTimer = kPounderDownTimer;
                break;
            default:
                // Back to idle with the timer still below 0: the next frame decides.
                Mochi.pounderState = kPounderIdle;
                break;
        }
    }
    DrawSprite(&Sprites.pounder[Mochi.pounderState]);
}

void MochiScene() {
    ymDraw::ClearScreenWhite();
    ymDraw::PrintText(60, 0, "もちつきゲーム！ 左クリックで合いの手を入れろ！");
    ymDraw::PrintTextF(60, 15, "合いの手回数：%d 回", Mochi.turnCount);
    UpdatePartner();
    UpdatePounder();
    if (Mochi.pounderState == kPounderDown && Mochi.partnerState == kPartnerTurning) {
        Mochi.resultFlag = 1;
        GoTo(kSceneResult);
    }
    ymDraw::Present();
}

void ResultScene() {
    ymDraw::ClearScreenWhite();
    DrawSprite(&Sprites.gameOver);
    if (Mochi.resultFlag == 1) ymDraw::PrintTextF(60, 15, "合いの手回数：%d 回", Mochi.turnCount);
    if (ymSystem::WaitKey(static_cast<int>(platform::VK_RETURN), 0) != 0) ResetGames();
    ymDraw::Present();
}
