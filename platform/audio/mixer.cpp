// Mixing: linear-interpolating resampler, gain and pan per buffer, the
// rendering sources added, all summed in float and clipped once into 16-bit
// output.
#include "platform/audio/mixer.h"

#include <cstring>

#include "platform/audio/buffer_pool.h"
#include "platform/bytes.h"

namespace platform::audio {
namespace {

// Output frames mixed per pass; the accumulator lives on the stack.
constexpr int kChunk = 256;
constexpr float kFractionScale = 1.0f / 4294967296.0f;

struct SourceSlot {
    MixSource source;
    void* context;
};

// Guarded by the pool mutex, as the buffers are.
SourceSlot gSources[kMixSourceSlots] = {};

template <int Bits>
inline float SampleAt(const std::uint8_t* data, std::uint32_t index) {
    if constexpr (Bits == 16) {
        return static_cast<float>(static_cast<std::int16_t>(LoadLe16(data + index * 2u)));
    } else {
        return static_cast<float>((static_cast<int>(data[index]) - 128) * 256);
    }
}

// Mixes `count` output frames of one buffer into `acc`. The caller has made
// sure every frame index read stays within the data plus its guard frame.
template <int Bits, int Channels, int OutChannels>
std::uint64_t MixSpan(const SoundBuffer& b, float* acc, int count, std::uint64_t pos) {
    // Locals, so the stores into `acc` can't be taken to change them.
    const std::uint8_t* data = b.data;
    const std::uint64_t step = b.step;
    const float gainLeft = b.gainLeft, gainRight = b.gainRight, gainMono = b.gainMono;
    for (int k = 0; k < count; ++k) {
        const std::uint32_t frame = static_cast<std::uint32_t>(pos >> 32);
        const float f = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFractionScale;
        if constexpr (Channels == 1) {
            const float a = SampleAt<Bits>(data, frame);
            const float v = a + (SampleAt<Bits>(data, frame + 1) - a) * f;
            if constexpr (OutChannels == 2) {
                acc[2 * k] += v * gainLeft;
                acc[2 * k + 1] += v * gainRight;
            } else {
                acc[k] += v * gainMono;
            }
        } else {
            const std::uint32_t i = frame * 2;
            const float l0 = SampleAt<Bits>(data, i);
            const float r0 = SampleAt<Bits>(data, i + 1);
            const float l = l0 + (SampleAt<Bits>(data, i + 2) - l0) * f;
            const float r = r0 + (SampleAt<Bits>(data, i + 3) - r0) * f;
            if constexpr (OutChannels == 2) {
                acc[2 * k] += l * gainLeft;
                acc[2 * k + 1] += r * gainRight;
            } else {
                acc[k] += (l + r) * 0.5f * gainMono;
            }
        }
        pos += step;
    }
    return pos;
}

using SpanFn = std::uint64_t (*)(const SoundBuffer&, float*, int, std::uint64_t);

SpanFn PickSpan(const SoundBuffer& b, int outChannels) {
    const bool wide = b.bits == 16;
    const bool stereo = b.channels == 2;
    if (outChannels == 2) {
        if (wide) return stereo ? MixSpan<16, 2, 2> : MixSpan<16, 1, 2>;
        return stereo ? MixSpan<8, 2, 2> : MixSpan<8, 1, 2>;
    }
    if (wide) return stereo ? MixSpan<16, 2, 1> : MixSpan<16, 1, 1>;
    return stereo ? MixSpan<8, 2, 1> : MixSpan<8, 1, 1>;
}

// Mixes up to `frames` output frames of one playing buffer, wrapping a
// looping one and stopping a one-shot at its end (rewound, as a finished
// buffer reports position 0).
void MixBuffer(SoundBuffer& b, float* acc, int frames, int outChannels) {
    if (b.frames == 0 || b.step == 0) {
        b.playing = false;
        b.position = 0;
        return;
    }
    const SpanFn span = PickSpan(b, outChannels);
    const std::uint64_t end = static_cast<std::uint64_t>(b.frames) << 32;
    int done = 0;
    while (done < frames) {
        // Output frames until the position passes the last frame.
        const std::uint64_t left = end - b.position;
        const std::uint64_t untilEnd = (left + b.step - 1) / b.step;
        const int count = untilEnd < static_cast<std::uint64_t>(frames - done)
                              ? static_cast<int>(untilEnd)
                              : frames - done;
        b.position = span(b, acc + done * outChannels, count, b.position);
        done += count;
        if (b.position < end) continue;
        if (!b.looping) {
            b.playing = false;
            b.position = 0;
            return;
        }
        b.position %= end;
    }
}

void MixChunk(std::int16_t* out, int frames) {
    const int outChannels = Output().channels;
    float acc[kChunk * 2];
    std::memset(acc, 0, sizeof acc);
    SoundBuffer* pool = Pool();
    for (int i = 0; i < kBufferPoolSize; ++i) {
        SoundBuffer& b = pool[i];
        if (b.inUse && b.playing) MixBuffer(b, acc, frames, outChannels);
    }
    for (const SourceSlot& slot : gSources) {
        if (slot.source != nullptr)
            slot.source(acc, frames, Output().rate, outChannels, slot.context);
    }
    const int samples = frames * outChannels;
    for (int i = 0; i < samples; ++i) {
        float v = acc[i];
        v = v > 32767.0f ? 32767.0f : (v < -32768.0f ? -32768.0f : v);
        // Round half away from zero so a full-scale copy is exact.
        out[i] = static_cast<std::int16_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
    }
}

}  // namespace

void RenderOutput(std::int16_t* out, int frames) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    const int outChannels = Output().channels;
    while (frames > 0) {
        const int n = frames < kChunk ? frames : kChunk;
        MixChunk(out, n);
        out += n * outChannels;
        frames -= n;
    }
}

int AddMixSource(MixSource source, void* context) {
    if (source == nullptr) return -1;
    std::lock_guard<std::mutex> lock(PoolMutex());
    for (int i = 0; i < kMixSourceSlots; ++i) {
        if (gSources[i].source == nullptr) {
            gSources[i] = SourceSlot{source, context};
            return i;
        }
    }
    return -1;
}

void RemoveMixSource(int handle) {
    if (handle < 0 || handle >= kMixSourceSlots) return;
    std::lock_guard<std::mutex> lock(PoolMutex());
    gSources[handle] = SourceSlot{};
}

}  // namespace platform::audio
