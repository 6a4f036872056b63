// Loads the screen, every picture and the break sound, and selects the title.
#include "game/game_state.h"
#include "game/scenes.h"
#include "lib/draw/screen.h"
#include "lib/sound/sound_device.h"

void GameInit() {
    ymDraw::Screen(kClientSize, kClientSize, 1);
    // GoTo also clears the previous scene, so the title's first frame counts as a scene change.
    GoTo(kSceneTitle);

    GameSprites& s = Sprites;
    SetSprite(&s.gameClear, "gameclear.bmp", 0, 0, kClientSize, kClientSize, 1);
    // The pounder array is indexed by PounderState, so each picture goes in by state, not by file
    // number: right4 is the raised picture.
    SetSprite(&s.pounder[kPounderIdle], "right1.bmp", 260, 130, 130, 200, 1);
    SetSprite(&s.pounder[kPounderStriking], "right2.bmp", 220, 130, 100, 200, 1);
    SetSprite(&s.pounder[kPounderDown], "right3.bmp", 175, 130, 160, 200, 1);
    SetSprite(&s.pounder[kPounderRaised], "right4.bmp", 260, 130, 170, 200, 1);
    SetSprite(&s.partner[kPartnerWaiting], "ainote.bmp", 80, 130, 170, 200, 1);
    SetSprite(&s.partner[kPartnerTurning], "ainote2.bmp", 80, 130, 170, 200, 1);
    SetSprite(&s.gameOver, "dead.bmp", 0, 0, kClientSize, kClientSize, 1);
    SetSprite(&s.pollenBackground, "kabe_kahun.bmp", 0, 0, kClientSize, kClientSize, 1);
    // All 601 grain slots share one 8 × 8 picture and start hidden; Spawn makes a free slot
    // visible.
    for (Sprite& grain : s.pollen) SetSprite(&grain, "kahun.bmp", 0, 0, 8, 8, 0);
    SetSprite(&s.meterFrame, "meter_floor.bmp", 10, 370, 200, 16, 1);
    // The meter starts 0 wide, two pixels inside its frame; one pixel every 30 frames reaches
    // kMeterFull 196 at x 208, two short of the frame's right edge 210.
    SetSprite(&s.meter, "meter.bmp", 12, 372, 0, 12, 1);
    SetSprite(&s.pointer, "mouse_pointer.bmp", 0, 0, 17, 17, 1);
    SetSprite(&s.title, "title.bmp", 0, 0, kClientSize, kClientSize, 1);
    SetSprite(&s.mochiLevelSelect, "game_level.bmp", 0, 0, kClientSize, kClientSize, 1);
    SetSprite(&s.pollenLevelSelect, "kahun_level.bmp", 0, 0, kClientSize, kClientSize, 1);

    BreakSound = ymSound::LoadObject("kahun_break.wav", 1);
}
