// The generated files as the tests read them: the list of pictures with the
// sizes the game draws them at, a bounds-checked reader for 24-bit BMPs, and
// the list of sounds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace assets_test {

inline std::string BinDir() {
    const char* dir = std::getenv("YM_BIN_DIR");
    return dir ? std::string(dir) + "/" : std::string();
}

inline std::vector<uint8_t> ReadFile(const std::string& name) {
    std::ifstream file(BinDir() + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline uint32_t Read32(const std::vector<uint8_t>& d, size_t at) {
    return platform::LoadLe32(d.data() + at);
}
inline uint16_t Read16(const std::vector<uint8_t>& d, size_t at) {
    return platform::LoadLe16(d.data() + at);
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool Black() const { return r == 0 && g == 0 && b == 0; }
    // Black once the display keeps five bits per channel: the colour key.
    bool BlackAt15Bits() const { return r < 8 && g < 8 && b < 8; }
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// A 24-bit bottom-up BMP with the 40-byte header, read with every length
// checked; `error` says what is wrong when it is not one.
struct Bmp {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> data;
    uint32_t offset = 0;
    uint64_t rowSize = 0;  // 64-bit: a hostile width cannot wrap it
    std::string error;

    explicit Bmp(const std::string& name) : data(ReadFile(name)) {
        if (data.size() < 54) {
            error = name + ": missing or shorter than its headers";
            return;
        }
        offset = Read32(data, 10);
        width = static_cast<int32_t>(Read32(data, 18));
        height = static_cast<int32_t>(Read32(data, 22));
        rowSize = (static_cast<uint64_t>(std::max(width, 0)) * 3 + 3) & ~uint64_t{3};
        if (data[0] != 'B' || data[1] != 'M')
            error = name + ": no BM signature";
        else if (Read32(data, 14) != 40)
            error = name + ": info header is not 40 bytes";
        else if (Read16(data, 28) != 24 || Read32(data, 30) != 0)
            error = name + ": not uncompressed 24-bit";
        else if (width <= 0 || height <= 0)
            error = name + ": not a bottom-up picture";
        else if (offset < 54 || data.size() < offset + rowSize * static_cast<uint64_t>(height))
            error = name + ": pixel rows run past the end of the file";
    }

    // (x, y) from the top-left corner, as on the screen.
    Rgb At(int x, int y) const {
        const size_t at =
            offset + static_cast<size_t>(height - 1 - y) * rowSize + static_cast<size_t>(x) * 3;
        return {data[at + 2], data[at + 1], data[at]};
    }
};

struct Sprite {
    const char* file;
    int width;
    int height;
};

// Every picture the game loads. The meter is loaded at width 0 and drawn
// wider as it fills, up to 196 pixels inside its 200-pixel frame.
inline const Sprite kPictures[] = {
    {"gameclear.bmp", 400, 400},   {"right1.bmp", 130, 200},     {"right2.bmp", 100, 200},
    {"right3.bmp", 160, 200},      {"right4.bmp", 170, 200},     {"ainote.bmp", 170, 200},
    {"ainote2.bmp", 170, 200},     {"dead.bmp", 400, 400},       {"kabe_kahun.bmp", 400, 400},
    {"kahun.bmp", 8, 8},           {"meter_floor.bmp", 200, 16}, {"meter.bmp", 196, 12},
    {"mouse_pointer.bmp", 17, 17}, {"title.bmp", 400, 400},      {"game_level.bmp", 400, 400},
    {"kahun_level.bmp", 400, 400},
};

// Every sound the game plays.
inline const char* const kSounds[] = {"kahun_break.wav"};

}  // namespace assets_test
