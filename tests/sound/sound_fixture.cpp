// WAVE fixtures, the program directory and the capture for the sound tests.
#include "sound_fixture.h"

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "lib/sound/sound_device.h"
#include "platform/bytes.h"
#include "platform/host/headless/headless_audio.h"
#include "platform/vblank.h"
#include "support/headless_app.h"

namespace soundtest {

namespace {

using platform::AppendLe16;
using platform::AppendLe32;

// Full paths of the files WriteProgramFile wrote, emptied by RemoveProgramFiles at each TearDown.
std::vector<std::string> gFiles;

}  // namespace

// Bytes are appended by growing the vector and writing in place (GCC 12
// warns falsely about push_back into a vector that starts empty).
void PutBytes(std::vector<std::uint8_t>& out, const std::uint8_t* bytes, std::size_t n) {
    // Appends n bytes at the old end; n of 0 leaves out unchanged.
    const std::size_t at = out.size();
    out.resize(at + n);
    for (std::size_t i = 0; i < n; ++i) out[at + i] = bytes[i];
}

// Writes exactly four bytes of id with no terminator, so id must hold at least four characters.
void PutId(std::vector<std::uint8_t>& out, const char* id) {
    PutBytes(out, reinterpret_cast<const std::uint8_t*>(id), 4);
}

std::vector<std::uint8_t> MakeWave(const WaveLayout& layout,
                                   const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> data;
    for (std::int16_t s : samples) {
        if (layout.bits == 8) {
            // Integer division truncates toward zero: -32768 gives 0, 0 gives 128, 32767 gives
            // 255, and -255 gives 128.
            const std::uint8_t byte = static_cast<std::uint8_t>(s / 256 + 128);
            PutBytes(data, &byte, 1);
        } else {
            AppendLe16(data, static_cast<std::uint16_t>(s));
        }
    }
    // Bytes per frame, e.g. stereo 16-bit is 4, making the byte rate 44100 * 4 = 176400.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(layout.channels * layout.bits / 8);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data.size());
    PutId(out, "RIFF");
    // 36 is the 4 bytes of "WAVE", the 24-byte fmt chunk and the 8-byte data header; with the 8
    // RIFF bytes the file is 44 + data bytes.
    AppendLe32(out, static_cast<std::uint32_t>(36 + data.size()));
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    // A 16-byte fmt body with format 1, plain PCM.
    AppendLe32(out, 16);
    AppendLe16(out, 1);
    AppendLe16(out, layout.channels);
    AppendLe32(out, layout.rate);
    AppendLe32(out, layout.rate * blockAlign);
    AppendLe16(out, blockAlign);
    AppendLe16(out, layout.bits);
    PutId(out, "data");
    AppendLe32(out, static_cast<std::uint32_t>(data.size()));
    PutBytes(out, data.data(), data.size());
    return out;
}

std::string ProgramDirectory() {
    char buffer[PATH_MAX + 1] = {};
    // readlink does not terminate the string, so only n bytes are used. On failure n is -1, the
    // path is empty, rfind gives npos, npos + 1 is 0, and the result is "".
    const ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    std::string path(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    // Keeps the trailing slash so a name can be appended directly.
    return path.substr(0, path.rfind('/') + 1);
}

std::string WriteProgramFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // Test programs run side by side in one directory: the process id keeps
    // their files apart.
    const std::string unique = "s" + std::to_string(getpid()) + "_" + name;
    const std::string path = ProgramDirectory() + unique;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    gFiles.push_back(path);
    // Returns the name relative to the program directory, not the full path recorded for removal.
    return unique;
}

// Interleaved, so every channel of every frame holds value.
std::vector<std::int16_t> Constant(int frames, std::int16_t value, int channels) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(frames * channels), value);
}

std::vector<std::int16_t> Sine(int frames, double period, double amplitude, int channels,
                               double phase) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < frames; ++i) {
        // One value per frame, repeated in each channel; e.g. period 4 and amplitude 1000 give 0,
        // 1000, 0, -1000.
        const double v = amplitude * std::sin(2.0 * M_PI * i / period + phase);
        for (int c = 0; c < channels; ++c) out.push_back(static_cast<std::int16_t>(std::lround(v)));
    }
    return out;
}

std::string ErrorLine(const char* operationAndMessage) {
    return "messagebox: " + test::Utf8("エラー発生") + " | " + test::Utf8(operationAndMessage);
}

// The window opens before the sound module starts; the table is emptied and the capture cleared so
// each test hears only its own output.
void SoundTest::SetUp() {
    test::OpenWindow();
    ymSound::Init();
    ymSound::ResetObjects();
    ClearCapture();
}

void RemoveProgramFiles() {
    for (const std::string& path : gFiles) std::remove(path.c_str());
    gFiles.clear();
}

void SoundTest::TearDown() {
    RemoveProgramFiles();
}

// Each vertical blank advances virtual time, and the headless device renders that stretch into the
// capture.
void SoundTest::Advance(int refreshes) {
    for (int i = 0; i < refreshes; ++i) platform::WaitForVerticalBlank();
}

const std::vector<std::int16_t>& SoundTest::Captured() {
    return platform::headless::CapturedAudio();
}

// The capture is interleaved: this takes every channels-th sample from `channel`, e.g. stereo L0
// R0 L1 R1 gives R0 R1 for channel 1.
std::vector<std::int16_t> SoundTest::Channel(int channel) {
    const int channels = platform::headless::CaptureChannels();
    std::vector<std::int16_t> out;
    const auto& all = Captured();
    for (std::size_t i = static_cast<std::size_t>(channel); i < all.size(); i += channels) {
        out.push_back(all[i]);
    }
    return out;
}

void SoundTest::ClearCapture() {
    platform::headless::ClearCapturedAudio();
}

}  // namespace soundtest
