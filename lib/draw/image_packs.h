// Image packs: many pictures in one file of the library's own format
// (image_pack_format.h), already reduced to 15-bit colour. Convert builds a
// pack from the BMP files of a directory; SetPack chooses the pack
// (PackPath, lib/draw/draw_state.h) that LoadPack and SwapPack read from.
#pragma once

namespace ymDraw {

void SetPack(const char* name);
// Loads the member (its name upper-cased) into a new image object: the slot
// index, or 0 after reporting.
int LoadPack(const char* name, int memoryMode);
// Reloads the member into `slot`, keeping the index: the slot, or 0.
int SwapPack(const char* name, int slot, int memoryMode);
// Appends a member for every *.BMP file of the directory (in the program's
// directory; "" for the program's directory itself), in the byte order of
// the file names, to the pack `packName`, deleting it first when
// deleteFirst is not 0. Needs a display of more than 16 bits per pixel.
// 1, or 0 after reporting.
int Convert(const char* packName, const char* directory, int deleteFirst);

}  // namespace ymDraw
