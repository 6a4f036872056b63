// Builds the gallery's sound pack at build time with the library's own
// converter, so the pack is exactly what the library writes and reads:
//   gallery_packs PACK DIRECTORY
// every WAVE file of DIRECTORY into PACK, both relative to this program's
// directory as the library takes them.
#include <cstdio>
#include <fstream>

#include "lib/sound/sound_packs.h"
#include "lib/system/paths.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PACK DIRECTORY\n", argv[0]);
        return 2;
    }
    ymSound::Convert(argv[1], argv[2], 1);
    // Convert reports nothing: the pack must be there and hold something.
    char path[256];
    if (!ymSystem::ProgramFilePath(path, sizeof path, argv[1]) ||
        std::ifstream(path, std::ios::binary | std::ios::ate).tellg() <= 0) {
        std::fprintf(stderr, "gallery_packs: no pack was written to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
