// Writes one set of generated pictures, sounds and music into the directory
// given on the command line: the game's (its own directory), the gallery's
// or the example game's.
//   asset_generator OUTPUT_DIRECTORY [game|gallery|example]   (game when none is named)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/assets/bmp_writer.h"
#include "tools/assets/music.h"
#include "tools/assets/pictures.h"
#include "tools/assets/sounds.h"
#include "tools/assets/text_stamper.h"
#include "tools/assets/wave_writer.h"

namespace {

// One row of the table that main picks from by name. Each function pointer builds that set's
// outputs afresh when called, and main writes them under the output directory in the order
// pictures, sounds, data.
struct AssetSet {
    const char* name;
    std::vector<assets::Picture> (*pictures)(assets::TextStamper& text);
    std::vector<assets::SoundFile> (*sounds)();
    std::vector<assets::DataFile> (*data)();  // nullptr when the set has none
};

// Concatenates four picture groups in a fixed order (menu, pollen, mochi, end) and moves each
// picture out of its group's temporary vector into one list.
std::vector<assets::Picture> GamePictures(assets::TextStamper& text) {
    std::vector<assets::Picture> pictures;
    for (auto group : {assets::MenuPictures, assets::PollenPictures, assets::MochiPictures,
                       assets::EndPictures}) {
        for (assets::Picture& picture : group(text)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

// The first row is the default when only the directory is given. A name that matches no row leaves
// the selection null, which leads to the usage message.
constexpr AssetSet kSets[] = {
    {"game", GamePictures, assets::GameSounds, nullptr},
    {"gallery", assets::GalleryPictures, assets::GallerySounds, assets::GalleryMusic},
    {"example", assets::ExamplePictures, assets::ExampleSounds, nullptr},
};

// A file may lie in a directory of its own (a pack's members do).
void MakeParentDirectory(const std::string& file) {
    std::error_code ignored;  // a directory that cannot be made fails the write
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
}

}  // namespace

int main(int argc, char** argv) {
    // With two arguments the game set is chosen. With three, the third must name a row; for
    // example "out gallery" selects the second row. Any other argument count, or an unknown name,
    // ends with exit code 2.
    const AssetSet* set = argc == 2 ? &kSets[0] : nullptr;
    for (const AssetSet& candidate : kSets) {
        if (argc == 3 && std::strcmp(argv[2], candidate.name) == 0) set = &candidate;
    }
    if (set == nullptr) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY [game|gallery|example]\n", argv[0]);
        return 2;
    }
    // File names are appended to this prefix and may carry subdirectories of their own, such as
    // "gallery_sounds/gal_song.wav".
    const std::string directory = std::string(argv[1]) + "/";

    std::string error;
    // The stamper reports a failure through the error string. It is built before any file is
    // written, so a failure here leaves the output directory untouched and exits with code 1.
    assets::TextStamper text(error);
    if (!error.empty()) {
        std::fprintf(stderr, "asset generator: %s\n", error.c_str());
        return 1;
    }

    // A failed write is counted and reported, and the loop moves on to the remaining files. Any
    // failure turns the final exit code into 1.
    int failures = 0;
    for (const assets::Picture& picture : set->pictures(text)) {
        MakeParentDirectory(directory + picture.file);
        if (!assets::WriteBmp(directory + picture.file, picture.canvas)) {
            std::fprintf(stderr, "asset generator: cannot write %s%s\n", directory.c_str(),
                         picture.file.c_str());
            ++failures;
        }
    }
    for (const assets::SoundFile& sound : set->sounds()) {
        MakeParentDirectory(directory + sound.file);
        if (!assets::WriteWave(directory + sound.file, sound.sound.samples,
                               sound.sound.sampleRate)) {
            std::fprintf(stderr, "asset generator: cannot write %s%s\n", directory.c_str(),
                         sound.file.c_str());
            ++failures;
        }
    }
    // When the set has no data function, the loop runs over an empty temporary vector. The
    // temporary returned by the conditional lives for the whole loop.
    for (const assets::DataFile& data :
         set->data != nullptr ? set->data() : std::vector<assets::DataFile>{}) {
        std::ofstream out(directory + data.file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.bytes.data()),
                  static_cast<std::streamsize>(data.bytes.size()));
        // The stream's state covers both a file that could not be opened and a write that failed.
        if (!out) {
            std::fprintf(stderr, "asset generator: cannot write %s%s\n", directory.c_str(),
                         data.file.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
