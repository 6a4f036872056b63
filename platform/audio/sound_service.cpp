// The sound service over the buffer pool and the host's output device.
#include "platform/audio/sound_service.h"

#include <cstring>
#include <new>

#include "platform/audio/buffer_pool.h"
#include "platform/host/host.h"
#include "platform/settings.h"

namespace platform::audio {

// The one device record: open says whether the host output is open, and level holds whatever
// SetCooperativeLevel last accepted.
struct SoundDevice {
    bool open;
    std::uint32_t level;
};

namespace {

// Each CreateDevice resets the output format to this value and opens the host at the same rate and
// channel count.
constexpr OutputFormat kDefaultOutput = {44100, 2};

// Every device handle is checked against this object's address, so it is the only device a caller
// can use.
SoundDevice gSoundDevice = {};
// The primary buffer lives outside the pool: it holds no samples.
SoundBuffer gPrimary = {};

// Takes only pointers into the pool array whose slot is in use, so a freed slot, the primary
// buffer or any foreign pointer is refused. Each caller here checks it while holding the pool
// mutex.
bool IsPoolBuffer(const SoundBuffer* buffer) {
    const SoundBuffer* pool = Pool();
    return buffer != nullptr && buffer >= pool && buffer < pool + kBufferPoolSize && buffer->inUse;
}

// The block align must match the channels and bits exactly. For example, stereo 16-bit needs
// blockAlign 4. avgBytesPerSec is not checked here; only SetPrimaryFormat checks it.
bool PlayableFormat(const WaveFormat& f) {
    return f.formatTag == WAVE_FORMAT_PCM && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
           f.blockAlign == f.channels * (f.bitsPerSample / 8) &&
           f.samplesPerSec >= DSBFREQUENCY_MIN && f.samplesPerSec <= DSBFREQUENCY_MAX;
}

// Frees one pool entry; the pool mutex is held.
void FreeBuffer(SoundBuffer& b) {
    // Resetting to a default record clears inUse, which makes the slot free for CreateSoundBuffer
    // to reuse.
    delete[] b.data;
    b = SoundBuffer{};
}

void CloseOutput() {
    // The host is closed only if it was opened, but the flag is cleared in every case.
    if (gSoundDevice.open) host::Audio().close();
    gSoundDevice.open = false;
}

}  // namespace

// On every failure *device stays nullptr. The output format is reset before the "none" check and
// the host open, so it is reset even when no device results.
HRESULT CreateDevice(SoundDevice** device) {
    if (device == nullptr) return DSERR_INVALIDPARAM;
    *device = nullptr;
    // Buffers live with their device: a second device replaces the first.
    if (gSoundDevice.open) ReleaseDevice(&gSoundDevice);
    {
        std::lock_guard<std::mutex> lock(PoolMutex());
        Output() = kDefaultOutput;
    }
    // A player (or a test) may ask for no sound at all, on either host.
    if (std::strcmp(settings::Text(settings::Id::AudioDevice), "none") == 0) return DSERR_NODRIVER;
    // If the host refuses, gSoundDevice.open stays false, and any previous device has already been
    // released above.
    if (!host::Audio().open(kDefaultOutput.rate, kDefaultOutput.channels)) return DSERR_NODRIVER;
    gSoundDevice.open = true;
    gSoundDevice.level = DSSCL_NORMAL;
    *device = &gSoundDevice;
    return DS_OK;
}

// Any other pointer, or a second release, does nothing.
void ReleaseDevice(SoundDevice* device) {
    if (device != &gSoundDevice || !gSoundDevice.open) return;
    // The device stops pulling before its buffers go away.
    CloseOutput();
    std::lock_guard<std::mutex> lock(PoolMutex());
    SoundBuffer* pool = Pool();
    for (int i = 0; i < kBufferPoolSize; ++i) {
        // Every slot still in use is freed, so buffer handles the caller kept now fail
        // IsPoolBuffer with DSERR_INVALIDPARAM.
        if (pool[i].inUse) FreeBuffer(pool[i]);
    }
    // Clearing inUse makes SetPrimaryFormat refuse the old primary handle.
    gPrimary.inUse = false;
}

bool DeviceOpen() {
    return gSoundDevice.open;
}

// The window argument is ignored; only the level value is checked and stored.
HRESULT SetCooperativeLevel(SoundDevice* device, HWND, std::uint32_t level) {
    if (device != &gSoundDevice || !gSoundDevice.open) return DSERR_UNINITIALIZED;
    if (level != DSSCL_NORMAL && level != DSSCL_PRIORITY) return DSERR_INVALIDPARAM;
    gSoundDevice.level = level;
    return DS_OK;
}

// There is one static primary buffer, so each call returns the same pointer.
HRESULT CreatePrimaryBuffer(SoundDevice* device, SoundBuffer** primary) {
    if (primary == nullptr) return DSERR_INVALIDPARAM;
    *primary = nullptr;
    if (device != &gSoundDevice || !gSoundDevice.open) return DSERR_UNINITIALIZED;
    gPrimary.inUse = true;
    *primary = &gPrimary;
    return DS_OK;
}

HRESULT SetPrimaryFormat(SoundBuffer* primary, const WaveFormat& format) {
    if (primary != &gPrimary || !gPrimary.inUse || !gSoundDevice.open) return DSERR_INVALIDPARAM;
    // avgBytesPerSec must equal blockAlign times the rate. For example, 22050 Hz mono 16-bit needs
    // blockAlign 2 and 44100 bytes per second.
    if (!PlayableFormat(format) ||
        format.avgBytesPerSec != format.blockAlign * format.samplesPerSec) {
        return DSERR_BADFORMAT;
    }
    // Only the rate and channel count reach the output; bitsPerSample is checked but not kept.
    const OutputFormat wanted = {format.samplesPerSec, format.channels};
    OutputFormat previous;
    {
        std::lock_guard<std::mutex> lock(PoolMutex());
        previous = Output();
    }
    // Asking for the current rate and channels succeeds without touching the host.
    if (previous.rate == wanted.rate && previous.channels == wanted.channels) return DS_OK;
    // The device is reopened at the new rate; buffers keep playing across it.
    host::Audio().close();
    OutputFormat applied = wanted;
    const bool reopened = host::Audio().open(wanted.rate, wanted.channels);
    if (!reopened) {
        applied = previous;
        // If the new format fails, the previous one is tried again. If that also fails, the device
        // counts as closed from here on.
        gSoundDevice.open = host::Audio().open(previous.rate, previous.channels);
    }
    // The stored Output is the format actually applied. UpdateStep then runs again on every live
    // buffer under the same lock that stored it.
    std::lock_guard<std::mutex> lock(PoolMutex());
    Output() = applied;
    SoundBuffer* pool = Pool();
    for (int i = 0; i < kBufferPoolSize; ++i) {
        if (pool[i].inUse) UpdateStep(pool[i]);
    }
    // A refused format gives DSERR_GENERIC even when the previous format was restored.
    return reopened ? DS_OK : DSERR_GENERIC;
}

void ReleasePrimaryBuffer(SoundBuffer* primary) {
    // This clears only the flag; the output format stays as it was set.
    if (primary == &gPrimary) gPrimary.inUse = false;
}

// The flags argument is ignored.
HRESULT CreateSoundBuffer(SoundDevice* device, std::uint32_t, std::uint32_t bytes,
                          const WaveFormat& format, SoundBuffer** buffer) {
    if (buffer == nullptr) return DSERR_INVALIDPARAM;
    *buffer = nullptr;
    if (device != &gSoundDevice || !gSoundDevice.open) return DSERR_UNINITIALIZED;
    if (!PlayableFormat(format)) return DSERR_BADFORMAT;
    if (bytes == 0 || bytes > kMaxBufferBytes) return DSERR_INVALIDPARAM;
    // One guard frame behind the samples for the interpolation (RefreshGuard).
    const std::size_t allocated = static_cast<std::size_t>(bytes) + format.blockAlign;
    std::uint8_t* data = new (std::nothrow) std::uint8_t[allocated];
    if (data == nullptr) return DSERR_OUTOFMEMORY;
    // 8-bit samples are unsigned, so 0x80 is their silence, while 16-bit silence is 0. The guard
    // frame is filled the same way.
    std::memset(data, format.bitsPerSample == 8 ? 0x80 : 0, allocated);

    // The allocation is made before the lock is taken. If no slot is free, the memory is deleted
    // and DSERR_OUTOFMEMORY is returned.
    std::lock_guard<std::mutex> lock(PoolMutex());
    SoundBuffer* pool = Pool();
    for (int i = 0; i < kBufferPoolSize; ++i) {
        SoundBuffer& b = pool[i];
        if (b.inUse) continue;
        // The slot is reset so that no field from its previous user survives.
        b = SoundBuffer{};
        b.inUse = true;
        b.data = data;
        b.bytes = bytes;
        b.channels = format.channels;
        b.bits = format.bitsPerSample;
        b.blockAlign = format.blockAlign;
        // A trailing partial frame is not counted. For example, 1001 bytes at blockAlign 4 gives
        // 250 frames.
        b.frames = bytes / format.blockAlign;
        b.rate = format.samplesPerSec;
        // rate keeps the data's own rate so that SetFrequency(0) can return to it.
        b.frequency = format.samplesPerSec;
        UpdateGains(b);
        UpdateStep(b);
        *buffer = &b;
        return DS_OK;
    }
    delete[] data;
    return DSERR_OUTOFMEMORY;
}

void ReleaseBuffer(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (IsPoolBuffer(buffer)) FreeBuffer(*buffer);
}

HRESULT Lock(SoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes, void** first,
             std::uint32_t* firstBytes, void** second, std::uint32_t* secondBytes) {
    // The outputs are cleared first, so every failure leaves null pointers and zero counts.
    if (first == nullptr || firstBytes == nullptr) return DSERR_INVALIDPARAM;
    *first = nullptr;
    *firstBytes = 0;
    if (second != nullptr) *second = nullptr;
    if (secondBytes != nullptr) *secondBytes = 0;
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    // For example, with a 1000-byte buffer, offset 800 and bytes 300 give a first region of 200
    // bytes at 800 and a second of 100 bytes at 0.
    if (offset >= buffer->bytes || bytes == 0 || bytes > buffer->bytes) return DSERR_INVALIDPARAM;
    const std::uint32_t head = buffer->bytes - offset;
    *first = buffer->data + offset;
    *firstBytes = bytes < head ? bytes : head;
    const std::uint32_t rest = bytes - *firstBytes;
    if (rest == 0) return DS_OK;
    // A span past the end continues at the start; the caller must take both.
    if (second == nullptr || secondBytes == nullptr) {
        *first = nullptr;
        *firstBytes = 0;
        return DSERR_INVALIDPARAM;
    }
    *second = buffer->data;
    *secondBytes = rest;
    return DS_OK;
}

// The region arguments are ignored; the guard is refreshed from the whole buffer.
HRESULT Unlock(SoundBuffer* buffer, void*, std::uint32_t, void*, std::uint32_t) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    RefreshGuard(*buffer);
    return DS_OK;
}

HRESULT Play(SoundBuffer* buffer, std::uint32_t flags) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    // Only the looping bit of the flags is used. The position is left where it was.
    buffer->looping = (flags & DSBPLAY_LOOPING) != 0;
    // The guard is refreshed before playing starts, so it reflects the data at that moment.
    RefreshGuard(*buffer);
    buffer->playing = true;
    return DS_OK;
}

HRESULT Stop(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    buffer->playing = false;
    return DS_OK;
}

HRESULT SetCurrentPosition(SoundBuffer* buffer, std::uint32_t byteOffset) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer) || byteOffset >= buffer->bytes) return DSERR_INVALIDPARAM;
    // The position is 32.32 fixed point with the frame index in the high half. The offset is
    // rounded down to a whole frame, so 10 bytes at blockAlign 4 gives frame 2 with a zero
    // fraction.
    buffer->position = static_cast<std::uint64_t>(byteOffset / buffer->blockAlign) << 32;
    return DS_OK;
}

HRESULT GetCurrentPosition(SoundBuffer* buffer, std::uint32_t* play, std::uint32_t* write) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    // This is the reverse of SetCurrentPosition with the fraction dropped: frame 2 at blockAlign 4
    // reports 8.
    const std::uint32_t bytes =
        static_cast<std::uint32_t>(buffer->position >> 32) * buffer->blockAlign;
    if (play != nullptr) *play = bytes;
    if (write != nullptr) *write = bytes;
    return DS_OK;
}

HRESULT GetStatus(SoundBuffer* buffer, std::uint32_t* status) {
    if (status == nullptr) return DSERR_INVALIDPARAM;
    *status = 0;
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    // A stopped buffer reports 0, and the looping bit is set only while playing.
    if (buffer->playing) *status = DSBSTATUS_PLAYING | (buffer->looping ? DSBSTATUS_LOOPING : 0);
    return DS_OK;
}

HRESULT GetFrequency(SoundBuffer* buffer, std::uint32_t* hertz) {
    if (hertz == nullptr) return DSERR_INVALIDPARAM;
    *hertz = 0;
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    *hertz = buffer->frequency;
    return DS_OK;
}

HRESULT SetVolume(SoundBuffer* buffer, std::int32_t hundredthsDb) {
    // The range is checked before the lock, so a bad value is refused even for an invalid handle.
    if (hundredthsDb < DSBVOLUME_MIN || hundredthsDb > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    buffer->volume = hundredthsDb;
    UpdateGains(*buffer);
    return DS_OK;
}

HRESULT SetPan(SoundBuffer* buffer, std::int32_t hundredthsDb) {
    if (hundredthsDb < DSBPAN_LEFT || hundredthsDb > DSBPAN_RIGHT) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    buffer->pan = hundredthsDb;
    UpdateGains(*buffer);
    return DS_OK;
}

HRESULT SetFrequency(SoundBuffer* buffer, std::uint32_t hertz) {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!IsPoolBuffer(buffer)) return DSERR_INVALIDPARAM;
    // 0 asks for the data's own rate.
    if (hertz == 0) hertz = buffer->rate;
    // A rate of 0 falls back to the stored rate, which PlayableFormat already kept inside this
    // range.
    if (hertz < DSBFREQUENCY_MIN || hertz > DSBFREQUENCY_MAX) return DSERR_INVALIDPARAM;
    buffer->frequency = hertz;
    UpdateStep(*buffer);
    return DS_OK;
}

void PlaySoundSync(const WaveFormat& format, const std::uint8_t* data, std::uint32_t bytes) {
    // Data shorter than one frame is ignored.
    if (data == nullptr || !PlayableFormat(format) || bytes < format.blockAlign) return;
    // An open device is borrowed. Otherwise one is opened here and released at the end.
    const bool ownDevice = !gSoundDevice.open;
    SoundDevice* device = &gSoundDevice;
    if (ownDevice && CreateDevice(&device) != DS_OK) return;
    SoundBuffer* buffer = nullptr;
    if (CreateSoundBuffer(device, DSBCAPS_STATIC, bytes, format, &buffer) == DS_OK) {
        void* region = nullptr;
        std::uint32_t regionBytes = 0;
        // A lock at offset 0 for the whole buffer never wraps, so one region is enough.
        if (Lock(buffer, 0, bytes, &region, &regionBytes, nullptr, nullptr) == DS_OK) {
            std::memcpy(region, data, regionBytes);
            Unlock(buffer, region, regionBytes, nullptr, 0);
        }
        Play(buffer, 0);
        // Wait for the end, with a margin for a stalled output.
        const std::uint64_t frames = bytes / format.blockAlign;
        // For example, 44100 frames at 44100 Hz allows 1000 + 2000 = 3000 ms, which is at most 300
        // polls.
        const std::uint64_t limitMs = frames * 1000 / format.samplesPerSec + 2000;
        constexpr std::uint32_t kPollMs = 10;
        std::uint32_t status = DSBSTATUS_PLAYING;
        for (std::uint64_t waited = 0; waited < limitMs; waited += kPollMs) {
            // The wait also ends if GetStatus fails, for instance when the buffer was freed by a
            // device release elsewhere.
            if (GetStatus(buffer, &status) != DS_OK || (status & DSBSTATUS_PLAYING) == 0) break;
            host::Audio().waitMs(kPollMs);
        }
        // Let the device drain what it has already taken before closing.
        host::Audio().waitMs(50);
        ReleaseBuffer(buffer);
    }
    // Only a device opened by this call is released; a borrowed one stays open.
    if (ownDevice) ReleaseDevice(device);
}

}  // namespace platform::audio
