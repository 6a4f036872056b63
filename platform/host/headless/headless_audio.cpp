// The headless audio edge: a device that renders the mixer into a capture
// buffer as the virtual clock moves, and into the YM_AUDIO_CAPTURE file when
// one is asked for.
#include "platform/host/headless/headless_audio.h"

#include "platform/audio/mixer.h"
#include "platform/host/headless/audio_capture_file.h"
#include "platform/host/headless/headless_edges.h"
#include "platform/host/headless/virtual_clock.h"

namespace platform::headless {
namespace {

// The clock listener slot the audio device uses.
constexpr int kAudioListenerSlot = 0;
// Two minutes of output at most are kept; later output is rendered and dropped.
constexpr std::uint64_t kMaxCaptureSeconds = 120;
constexpr int kRenderChunk = 512;

struct CaptureDevice {
    bool open = false;
    std::uint32_t rate = 0;
    int channels = 0;
    std::uint64_t elapsedMs = 0;  // virtual time since the device opened
    std::uint64_t framesRendered = 0;
    std::vector<std::int16_t> capture;
};

CaptureDevice& TheDevice() {
    static CaptureDevice d;
    return d;
}

void Render(std::uint64_t frames) {
    CaptureDevice& d = TheDevice();
    std::int16_t chunk[kRenderChunk * 2];
    const std::size_t limit = kMaxCaptureSeconds * d.rate * static_cast<std::size_t>(d.channels);
    while (frames > 0) {
        const int n = frames < kRenderChunk ? static_cast<int>(frames) : kRenderChunk;
        audio::RenderOutput(chunk, n);
        const std::size_t samples = static_cast<std::size_t>(n) * d.channels;
        if (d.capture.size() + samples <= limit)
            d.capture.insert(d.capture.end(), chunk, chunk + samples);
        AppendToCaptureFile(chunk, n, d.channels);
        frames -= static_cast<std::uint64_t>(n);
        d.framesRendered += static_cast<std::uint64_t>(n);
    }
}

// Renders exactly the frames that belong to the time since the device opened,
// so the output never drifts from the clock.
void OnTime(std::uint32_t fromMs, std::uint32_t toMs) {
    CaptureDevice& d = TheDevice();
    if (!d.open) return;
    d.elapsedMs += static_cast<std::uint32_t>(toMs - fromMs);
    const std::uint64_t due = d.elapsedMs * d.rate / 1000;
    if (due > d.framesRendered) Render(due - d.framesRendered);
}

bool Open(std::uint32_t rate, int channels) {
    CaptureDevice& d = TheDevice();
    d.open = true;
    d.rate = rate;
    d.channels = channels;
    d.elapsedMs = 0;
    d.framesRendered = 0;
    // The capture runs on across devices (a rebuild reopens the output).
    SetTimeListener(kAudioListenerSlot, OnTime);
    CaptureFileOutputRate(rate);
    return true;
}

void Close() {
    CaptureDevice& d = TheDevice();
    d.open = false;
    d.rate = 0;
    d.channels = 0;
    SetTimeListener(kAudioListenerSlot, nullptr);
    FinishCaptureFile();
}

void WaitMs(std::uint32_t ms) {
    AdvanceMs(ms);
}

}  // namespace

const audio::AudioEdge kAudioEdge = {.open = Open, .close = Close, .waitMs = WaitMs};

const std::vector<std::int16_t>& CapturedAudio() {
    return TheDevice().capture;
}
void ClearCapturedAudio() {
    TheDevice().capture.clear();
}
std::uint32_t CaptureRate() {
    return TheDevice().rate;
}
int CaptureChannels() {
    return TheDevice().channels;
}

}  // namespace platform::headless
