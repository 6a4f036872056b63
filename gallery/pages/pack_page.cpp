// Image packs: the gallery's four cards come from one pack that ympack
// built at build time from the asset generator's BMP files. Top row: each
// card loaded into an image object of its own by LoadPack. Below: one
// object whose picture SwapPack replaces with the next card every second,
// its index staying the same. X loses every surface in display memory, as
// when another program takes the display: the next copy meets the lost
// surface and the restore step loads every picture again from its pack or
// file, into the same slots, so the cards come back by themselves.
#include "gallery/gallery.h"
#include "lib/draw/blit.h"
#include "lib/draw/image_packs.h"
#include "lib/draw/objects.h"
#include "lib/text/text.h"
#include "platform/display/surface.h"

namespace {

constexpr char kPack[] = "gal_pictures.pak";
constexpr const char* kMembers[] = {"gal_sun.bmp", "gal_moon.bmp", "gal_leaf.bmp", "gal_drop.bmp"};
constexpr int kCardCount = 4;
constexpr int kCardWidth = 72, kCardHeight = 96;
constexpr int kMemoryModeDisplay = 2;  // the display places it: display memory when it can
constexpr int kFramesPerSwap = 60;

int gCards[kCardCount] = {};
int gSwapped = 0;  // the object SwapPack reloads
int gShown = 0;    // the member it holds
int gFrames = 0;
int gLosses = 0;
bool gLoaded = false;

void Enter() {
    if (!gLoaded) {
        gLoaded = true;
        ymDraw::SetPack(kPack);
        ymDraw::SetKeyColor(0);
        for (int i = 0; i < kCardCount; ++i) {
            gCards[i] = ymDraw::LoadPack(kMembers[i], kMemoryModeDisplay);
        }
        gSwapped = ymDraw::LoadPack(kMembers[0], kMemoryModeDisplay);
    }
    gFrames = 0;
}

void Card(int x, int y, int object) {
    if (object != 0) ymDraw::Draw(x, y, object, 0, 0, kCardWidth, kCardHeight);
}

void Frame() {
    if (PressedKey() == 'X') {
        platform::display::LoseVideoSurfaces();
        ++gLosses;
    }
    if (++gFrames % kFramesPerSwap == 0 && gSwapped != 0) {
        gShown = (gShown + 1) % kCardCount;
        ymDraw::SetKeyColor(0);
        ymDraw::SwapPack(kMembers[gShown], gSwapped, kMemoryModeDisplay);
    }
    DrawChecks(0, kPageTop, kGallerySize, kPageBottom);
    for (int i = 0; i < kCardCount; ++i) Card(20 + i * 96, 36, gCards[i]);
    Card(20, 214, gSwapped);

    ymDraw::PrintText(16, 140, "LoadPack: one object for each member of gal_pictures.pak");
    ymDraw::PrintTextF(112, 226, "SwapPack(\"%s\", %d): the object", kMembers[gShown], gSwapped);
    ymDraw::PrintText(112, 246, "keeps its index, the picture changes");
    ymDraw::PrintText(16, 330, "X: lose the surfaces in display memory; the next");
    ymDraw::PrintTextF(16, 350, "copy restores them from the pack (lost %d times)", gLosses);
}

}  // namespace

extern const Page kPackPage = {
    .title = "Image packs",
    .calls = "SetPack LoadPack SwapPack (pack built by ympack) / X: lost surfaces, Restore",
    .enter = Enter,
    .frame = Frame,
    .leave = nullptr,
    .keepsScreen = false,
};
