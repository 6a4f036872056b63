// The pollen game: grains fly in from the left towards the nose; clicks knock
// them down; the meter fills with time. The order of the rand() calls is part
// of the game's behaviour (a seeded run replays exactly).
#include "game/pollen.h"

#include <cmath>
#include <cstdlib>

#include "game/game_state.h"
#include "game/scenes.h"
#include "lib/draw/blit.h"
#include "lib/draw/present.h"
#include "lib/input/keys.h"
#include "lib/sound/playback.h"
#include "lib/system/app_state.h"
#include "lib/text/text.h"
#include "platform/win_types.h"

namespace {

struct Kind {
    int kind;
    int spawnValue;   // spawns when rand() % 20 equals this
    int stepDivisor;  // steps when rand() % stepDivisor equals stepValue
    int stepValue;
};

constexpr Kind kDrift{1, 8, 14, 3};
constexpr Kind kWave{2, 5, 10, 2};
constexpr Kind kStraight{3, 8, 5, 1};

// The grain's 8 × 8 box lies inside the nostril: x 319–346, y 168–181.
bool InNose(const Sprite& grain) {
    return grain.x + 1 >= 320 && grain.x + 7 <= 353 && grain.y >= 168 && grain.y + 8 <= 189;
}

void StartHeight(const Kind& kind, Sprite* grain) {
    switch (kind.kind) {
        case 1:
            grain->y = std::rand() % kClientSize;
            break;
        case 2:
            grain->baseY = std::rand() % kClientSize;
            grain->phase = 0.0;
            grain->y = grain->baseY;
            break;
        default:
            grain->y = std::rand() % 100 + 100;
            break;
    }
}

void StepVertically(const Kind& kind, Sprite* grain) {
    if (kind.kind == 1) {
        grain->y += grain->y <= 176 ? 2 : -2;  // homes in on rows 176 to 178
    } else if (kind.kind == 2) {
        grain->y = static_cast<int>(std::sin(grain->phase) * 30.0 + grain->baseY);
        grain->phase += 0.12;
    }
}

void Spawn(const Kind& kind) {
    if (std::rand() % 20 != kind.spawnValue) return;
    for (int slot = 0; slot <= Pollen.count; ++slot) {
        Sprite& grain = Sprites.pollen[slot];
        if (grain.visible != 0) continue;
        grain.x = 0;
        StartHeight(kind, &grain);
        grain.visible = 1;
        grain.kind = kind.kind;
        return;
    }
}

void MoveKind(const Kind& kind) {
    Spawn(kind);
    for (int slot = 0; slot <= Pollen.count; ++slot) {
        Sprite& grain = Sprites.pollen[slot];
        if (grain.kind != kind.kind || grain.visible != 1) continue;
        if (std::rand() % kind.stepDivisor == kind.stepValue) {
            grain.x += 3;
            if (grain.x >= kClientSize) grain.visible = 0;  // left the window
            StepVertically(kind, &grain);
        }
        DrawSprite(&grain);
        CheckNose();
    }
}

}  // namespace

void MovePollenDrift() {
    MoveKind(kDrift);
}
void MovePollenWave() {
    MoveKind(kWave);
}
void MovePollenStraight() {
    MoveKind(kStraight);
}

void CheckNose() {
    // Invisible grains count too: one knocked down inside the region was
    // caught there before it could be hit.
    for (int slot = 0; slot <= Pollen.count; ++slot) {
        if (InNose(Sprites.pollen[slot])) Pollen.gameOver = 1;
    }
}

void HitPollen() {
    const int mx = ymSystem::Input.mouseX;
    const int my = ymSystem::Input.mouseY;
    for (int slot = 0; slot <= Pollen.count; ++slot) {
        Sprite& grain = Sprites.pollen[slot];
        if (grain.visible == 0) continue;
        if (grain.x - 1 <= mx && mx <= grain.x + 9 && grain.y - 1 <= my && my <= grain.y + 9) {
            ymSound::Play(BreakSound, -1);
            grain.visible = 0;
        }
    }
}

void DrawMeterAndPointer() {
    ++Pollen.frameCounter;
    if (Pollen.frameCounter % 30 == 0) ++Sprites.meter.width;
    DrawSprite(&Sprites.meterFrame);
    DrawSprite(&Sprites.meter);
    Sprites.pointer.x = ymSystem::Input.mouseX - 8;
    Sprites.pointer.y = ymSystem::Input.mouseY - 8;
    DrawSprite(&Sprites.pointer);
}

void PollenScene() {
    ymDraw::ClearScreenWhite();
    DrawSprite(&Sprites.pollenBackground);
    MovePollenDrift();
    MovePollenWave();
    MovePollenStraight();
    DrawMeterAndPointer();
    if (ymSystem::Input.leftClick != 0) HitPollen();
    ymDraw::PrintText(10, 0, "飛んでくる花粉をクリックで落とせ！鼻に入ったらゲームオーバー");
    ymDraw::PrintText(10, 387, "↑このメーターが満タンになったらゲームクリア！");
    if (Pollen.gameOver != 0) GoTo(kSceneResult);
    // A clear in the same frame as a game over wins.
    if (Sprites.meter.width == kMeterFull) GoTo(kSceneClear);
    ymDraw::Present();
}

void ClearScene() {
    ymDraw::ClearScreenWhite();
    DrawSprite(&Sprites.gameClear);
    if (ymSystem::WaitKey(static_cast<int>(platform::VK_RETURN), 0) != 0) ResetGames();
    ymDraw::Present();
}
