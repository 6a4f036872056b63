// The buffer pool and the per-buffer values the mixer reads.
#include "platform/audio/buffer_pool.h"

#include <cmath>
#include <cstring>

namespace platform::audio {
namespace {

std::mutex gMutex;
SoundBuffer gPool[kBufferPoolSize] = {};
// CD-quality stereo until the program chooses another primary format.
OutputFormat gOutput = {44100, 2};

}  // namespace

std::mutex& PoolMutex() {
    return gMutex;
}
SoundBuffer* Pool() {
    return gPool;
}
OutputFormat& Output() {
    return gOutput;
}

float GainFromHundredths(std::int32_t hundredths) {
    if (hundredths <= -10000) return 0.0f;
    if (hundredths >= 0) return 1.0f;
    return std::pow(10.0f, static_cast<float>(hundredths) / 2000.0f);
}

void UpdateGains(SoundBuffer& buffer) {
    const float volume = GainFromHundredths(buffer.volume);
    // The pan attenuates only the side away from it.
    const float left = buffer.pan > 0 ? GainFromHundredths(-buffer.pan) : 1.0f;
    const float right = buffer.pan < 0 ? GainFromHundredths(buffer.pan) : 1.0f;
    buffer.gainLeft = volume * left;
    buffer.gainRight = volume * right;
    buffer.gainMono = volume;
}

void UpdateStep(SoundBuffer& buffer) {
    const std::uint32_t rate = Output().rate != 0 ? Output().rate : 1;
    buffer.step = (static_cast<std::uint64_t>(buffer.frequency) << 32) / rate;
}

void RefreshGuard(SoundBuffer& buffer) {
    if (buffer.data == nullptr || buffer.frames == 0) return;
    const std::uint32_t size = buffer.blockAlign;
    const std::uint8_t* source =
        buffer.looping ? buffer.data : buffer.data + (buffer.frames - 1) * size;
    std::memcpy(buffer.data + static_cast<std::size_t>(buffer.frames) * size, source, size);
}

}  // namespace platform::audio
