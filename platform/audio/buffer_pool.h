// The sound service's shared state: the fixed pool of sound buffers and the
// output format, guarded by one mutex because the output device pulls mixed
// samples on its own thread while the program calls the service on its own.
#pragma once

#include <cstdint>
#include <mutex>

namespace platform::audio {

// One secondary buffer. Positions are 32.32 fixed-point sample frames so the
// resampler can step by fractions of a frame.
struct SoundBuffer {
    bool inUse;
    std::uint8_t* data;  // `bytes` of samples, then one guard frame (see RefreshGuard)
    std::uint32_t bytes;
    std::uint32_t frames;  // whole frames in `bytes`
    std::uint16_t channels;
    std::uint16_t bits;
    std::uint16_t blockAlign;
    std::uint32_t rate;       // the sample rate of the data, Hz
    std::uint32_t frequency;  // the playback rate, Hz
    std::int32_t volume;      // hundredths of a decibel, -10000..0
    std::int32_t pan;         // hundredths of a decibel of the other side, -10000..10000
    float gainLeft;           // volume and pan folded together
    float gainRight;
    float gainMono;  // volume alone, for a mono output
    bool playing;
    bool looping;
    std::uint64_t position;  // 32.32 frames
    std::uint64_t step;      // 32.32 frames per output frame
};

// 70 objects of 10 voices, with room for streams and short-lived buffers.
inline constexpr int kBufferPoolSize = 1024;
// The largest buffer the service makes: about six minutes of 44.1 kHz
// 16-bit stereo. Larger requests are refused before anything is allocated.
inline constexpr std::uint32_t kMaxBufferBytes = 64u * 1024u * 1024u;

struct OutputFormat {
    std::uint32_t rate;
    int channels;  // 1 or 2; samples are 16-bit
};

std::mutex& PoolMutex();
SoundBuffer* Pool();  // kBufferPoolSize entries
OutputFormat& Output();

// Each of these expects the pool mutex to be held.
// Recomputes the gains from volume and pan.
void UpdateGains(SoundBuffer& buffer);
// Recomputes the resampling step from the frequency and the output rate.
void UpdateStep(SoundBuffer& buffer);
// Writes the frame the interpolation reads after the last one: the first
// frame for a looping buffer (so the loop point has no click), the last
// frame again for a one-shot.
void RefreshGuard(SoundBuffer& buffer);

// Linear gain of an attenuation in hundredths of a decibel: 10^(v/2000);
// -10000 and below is silence.
float GainFromHundredths(std::int32_t hundredths);

}  // namespace platform::audio
