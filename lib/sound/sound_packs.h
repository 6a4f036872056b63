// Sound packs: many WAVE sounds in one file of the library's own format
// (sound_pack_format.h), each already parsed into its format record and its
// samples. Convert builds a pack from the WAVE files of a directory; SetPack
// chooses the pack that LoadPack and LoadStream read members from. The sound
// packs' current path is their own, not the image packs'.
#pragma once

namespace ymSound {

// Current pack path = the program's directory followed by `name`. A path
// that does not fit 256 bytes leaves it empty (every load then reports that
// no pack is set) rather than cut, which could name another file.
void SetPack(const char* name);

// Loads the member `name` (any case) of the current pack into the lowest
// free slot with |mix| voices, as LoadObject loads a file. The slot, or -1
// after a report under "ymSound::LoadPack".
int LoadPack(const char* name, int mix);

// Appends a member for every *.WAV file (any case) of `directory` (relative
// to the program's directory, without a trailing '/'; "" for the program's
// directory itself), in the byte order of the file names, to the pack
// `pack` (relative to the program's directory), deleting it first when
// `deleteFirst` is not 0. Files AppendPack can't take are left out. Reports
// nothing; returns 1.
int Convert(const char* pack, const char* directory, int deleteFirst);

// Appends the WAVE file `file` (relative to the program's directory) to the
// pack as one member named by its base name, upper-cased. 1 when appended;
// 0 when the file is left out: it isn't a WAVE file ReadWave can read, it
// isn't PCM (the member walk steps over 18-byte records only), its base name
// is over 127 bytes, or the pack can't be written (the pack is then put back
// as it was). Reports nothing.
int AppendPack(const char* pack, const char* file);

}  // namespace ymSound
