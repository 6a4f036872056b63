// The title and the two level selects: a picture over the caption, and a
// choice by the number keys (pressed and released).
#include "game/game_state.h"
#include "game/scenes.h"
#include "lib/draw/blit.h"
#include "lib/draw/present.h"
#include "lib/input/keys.h"
#include "lib/text/text.h"

void TitleScene() {
    ymDraw::ClearScreen();
    ymDraw::PrintText(0, 0, "ESCキーで終了");
    DrawSprite(&Sprites.title);
    ymDraw::Present();
    // '3' is accepted and changes nothing, so the key is used up.
    switch (ymSystem::WaitKey('1', '2', '3', 0)) {
        case '1':
            GoTo(kSceneMochiLevel);
            break;
        case '2':
            GoTo(kScenePollenLevel);
            break;
        default:
            break;
    }
}

void MochiLevelScene() {
    ymDraw::ClearScreen();
    ymDraw::PrintText(0, 0, "ESCキーで終了");
    DrawSprite(&Sprites.mochiLevelSelect);
    ymDraw::Present();
    const int code = ymSystem::WaitKey('1', '2', '3', 0);
    if (code >= '1' && code <= '3') {
        Mochi.level = code - '0';
        GoTo(kSceneMochi);
    }
}

void PollenLevelScene() {
    ymDraw::ClearScreenWhite();
    DrawSprite(&Sprites.pollenLevelSelect);
    ymDraw::Present();
    static constexpr int kCounts[] = {20, 50, 600};
    const int code = ymSystem::WaitKey('1', '2', '3', 0);
    if (code >= '1' && code <= '3') {
        Pollen.count = kCounts[code - '1'];
        GoTo(kScenePollen);
    }
}
