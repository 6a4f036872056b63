// Writes the game's 16 pictures and its break sound into the directory given
// on the command line (the game's own directory).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/assets/bmp_writer.h"
#include "tools/assets/pictures.h"
#include "tools/assets/sounds.h"
#include "tools/assets/text_stamper.h"
#include "tools/assets/wave_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = std::string(argv[1]) + "/";

    std::string error;
    assets::TextStamper text(error);
    if (!error.empty()) {
        std::fprintf(stderr, "asset generator: %s\n", error.c_str());
        return 1;
    }

    std::vector<assets::Picture> pictures;
    for (auto group : {assets::MenuPictures, assets::PollenPictures, assets::MochiPictures,
                       assets::EndPictures}) {
        for (assets::Picture& picture : group(text)) pictures.push_back(std::move(picture));
    }
    int failures = 0;
    for (const assets::Picture& picture : pictures) {
        if (!assets::WriteBmp(directory + picture.file, picture.canvas)) {
            std::fprintf(stderr, "asset generator: cannot write %s%s\n", directory.c_str(),
                         picture.file.c_str());
            ++failures;
        }
    }
    const assets::Sound pop = assets::BreakSound();
    if (!assets::WriteWave(directory + "kahun_break.wav", pop.samples, pop.sampleRate)) {
        std::fprintf(stderr, "asset generator: cannot write %skahun_break.wav\n",
                     directory.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
