// The pictures, one function per group; each returns its pictures with the
// file names the programs load them by.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/text_stamper.h"

namespace assets {

struct Picture {
    std::string file;
    Canvas canvas;
};

// "title.bmp", "game_level.bmp", "kahun_level.bmp".
std::vector<Picture> MenuPictures(TextStamper& text);
// "kabe_kahun.bmp", "kahun.bmp", "meter_floor.bmp", "meter.bmp", "mouse_pointer.bmp".
std::vector<Picture> PollenPictures(TextStamper& text);
// "right1.bmp" to "right4.bmp", "ainote.bmp", "ainote2.bmp".
std::vector<Picture> MochiPictures(TextStamper& text);
// "gameclear.bmp", "dead.bmp".
std::vector<Picture> EndPictures(TextStamper& text);

// The gallery's (ym-gallery): "gal_sprite.bmp", "gal_day.bmp", "gal_night.bmp",
// "gal_tile.bmp", "gal_wipe.bmp", "gal_sky.bmp", "gal_bricks.bmp", and the
// image pack's cards in "gallery_pictures/": "gal_sun.bmp", "gal_moon.bmp",
// "gal_leaf.bmp", "gal_drop.bmp".
std::vector<Picture> GalleryPictures(TextStamper& text);
// The example game's (examples/): "ex_meadow.bmp", "ex_net.bmp", "ex_firefly.bmp".
std::vector<Picture> ExamplePictures(TextStamper& text);

}  // namespace assets
