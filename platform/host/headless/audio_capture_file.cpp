/*
 * Writes everything the headless host mixes to a 16-bit stereo WAVE file, with its state in
 * gCapture. StartCaptureFile opens the file, writes a header with zero sizes and registers
 * FinishCaptureFile to run at exit. AppendToCaptureFile turns each frame into two little-endian
 * samples, and WriteHeader rewrites the 44-byte header with the current data size, then seeks back
 * to where writing left off. After Stop, appends are ignored, but the header is still brought up
 * to date with what was written. The rate may change only before the first samples arrive.
 */
#include "platform/host/headless/audio_capture_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/bytes.h"
#include "platform/settings.h"

namespace platform::headless {
namespace {

constexpr std::uint32_t kDefaultRate = 44100;
constexpr int kChannels = 2;
// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
constexpr int kHeaderBytes = 44;
// A WAVE file counts its data in 32 bits: past this the capture stops.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes;

struct CaptureFile {
    std::FILE* file = nullptr;
    const char* path = nullptr;
    std::uint32_t rate = kDefaultRate;
    // Grows only after all the frames of an append are written.
    std::uint64_t dataBytes = 0;
    // Once set, stays set: later appends are dropped, but the file stays open for the header.
    bool stopped = false;
};

CaptureFile gCapture;

void WriteHeader() {
    std::uint8_t h[kHeaderBytes];
    // Fits in 32 bits because appends keep dataBytes at or below kMaxDataBytes.
    const auto data = static_cast<std::uint32_t>(gCapture.dataBytes);
    std::memcpy(h, "RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes: 44 - 8 = 36 header bytes plus the
    // data.
    StoreLe32(h + 4, 36 + data);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    StoreLe32(h + 16, 16);
    StoreLe16(h + 20, 1);  // PCM
    StoreLe16(h + 22, kChannels);
    StoreLe32(h + 24, gCapture.rate);
    // Bytes per second: at 44100 Hz, 44100 × 2 channels × 2 bytes = 176400; each frame is 4 bytes.
    StoreLe32(h + 28, gCapture.rate * kChannels * 2);
    StoreLe16(h + 32, kChannels * 2);
    StoreLe16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    StoreLe32(h + 40, data);
    // Keeps the write position so a header rewritten mid-capture does not make later samples
    // overwrite the start.
    const long end = std::ftell(gCapture.file);
    std::fseek(gCapture.file, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, gCapture.file);
    if (end > 0) std::fseek(gCapture.file, end, SEEK_SET);
    std::fflush(gCapture.file);
}

void Stop(const char* why) {
    // Only the first reason is printed.
    if (gCapture.stopped) return;
    gCapture.stopped = true;
    std::fprintf(stderr, "YM_AUDIO_CAPTURE: %s; the capture in %s stops here\n", why,
                 gCapture.path);
}

}  // namespace

void StartCaptureFile() {
    const char* path = settings::Text(settings::Id::AudioCapture);
    // An empty setting means no capture; a second call while a file is open does nothing.
    if (*path == '\0' || gCapture.file != nullptr) return;
    gCapture.path = path;
    gCapture.file = std::fopen(path, "wb");
    if (gCapture.file == nullptr) {
        std::fprintf(stderr, "YM_AUDIO_CAPTURE: cannot write %s: %s\n", path, std::strerror(errno));
        return;
    }
    WriteHeader();
    // Registered at exit so the sizes are written on a normal end even without a closing output.
    std::atexit(FinishCaptureFile);
}

void CaptureFileOutputRate(std::uint32_t rate) {
    if (gCapture.file == nullptr || rate == gCapture.rate) return;
    // Before any samples the new rate is simply taken, so the first output's rate wins over
    // kDefaultRate.
    if (gCapture.dataBytes == 0) {
        gCapture.rate = rate;
        return;
    }
    char why[96];
    std::snprintf(why, sizeof why, "the output changed from %u Hz to %u Hz", gCapture.rate, rate);
    Stop(why);
}

void AppendToCaptureFile(const std::int16_t* samples, int frames, int channels) {
    if (gCapture.file == nullptr || gCapture.stopped || frames <= 0) return;
    // Always counted as stereo, 4 bytes a frame, whatever the input's channel count: 512 frames
    // are 2048 bytes.
    const std::uint64_t bytes = static_cast<std::uint64_t>(frames) * kChannels * 2;
    // Checked before writing, so the data never passes what the 32-bit size can count.
    if (gCapture.dataBytes + bytes > kMaxDataBytes) {
        Stop("the file reached the 4 GiB a WAVE file can hold");
        return;
    }
    // Room for 1024 stereo frames (4096 bytes); input is converted in chunks of at most that many.
    std::uint8_t out[1024 * kChannels * 2];
    int done = 0;
    while (done < frames) {
        const int n = frames - done < 1024 ? frames - done : 1024;
        for (int i = 0; i < n; ++i) {
            const std::int16_t* frame = samples + static_cast<std::ptrdiff_t>(done + i) * channels;
            StoreLe16(out + i * 4, static_cast<std::uint16_t>(frame[0]));
            // Left is the frame's first sample and right its last, so with one channel the same
            // sample goes to both.
            StoreLe16(out + i * 4 + 2, static_cast<std::uint16_t>(frame[channels - 1]));
        }
        if (std::fwrite(out, 1, static_cast<std::size_t>(n) * 4, gCapture.file) !=
            static_cast<std::size_t>(n) * 4) {
            Stop(std::strerror(errno));
            return;
        }
        done += n;
    }
    gCapture.dataBytes += bytes;
}

void FinishCaptureFile() {
    // May run more than once (each closing output and at exit); each call rewrites the header.
    if (gCapture.file != nullptr) WriteHeader();
}

}  // namespace platform::headless
