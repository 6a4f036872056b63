// The sound service the sound module calls: a device, a primary buffer that
// carries the output format, and secondary buffers that hold samples in their
// own format and play into the shared mixer. Results are DS_OK or a negative
// code (wave_format.h); a null or released handle gives DSERR_INVALIDPARAM.
#pragma once

#include <cstdint>

#include "platform/audio/wave_format.h"
#include "platform/win_types.h"

namespace platform::audio {

struct SoundDevice;
struct SoundBuffer;

// Opens the default output device. Fails with DSERR_NODRIVER when the host
// has no sound output; there is at most one device at a time.
HRESULT CreateDevice(SoundDevice** device);
// Closes the output and frees every buffer still made on the device.
void ReleaseDevice(SoundDevice* device);
// True while a device is open, so the mixer (and every mix source) is heard.
bool DeviceOpen();
// Recorded only: every level may set the primary format here.
HRESULT SetCooperativeLevel(SoundDevice* device, HWND window, std::uint32_t level);

// The primary buffer stands for the output; its format is the mixing format.
HRESULT CreatePrimaryBuffer(SoundDevice* device, SoundBuffer** primary);
// Accepts PCM, 1 or 2 channels, 8 or 16 bits, 100..100000 Hz, with a
// consistent block align; the output then runs at that rate and channel
// count (samples reach the device as 16-bit). DSERR_BADFORMAT otherwise.
HRESULT SetPrimaryFormat(SoundBuffer* primary, const WaveFormat& format);
void ReleasePrimaryBuffer(SoundBuffer* primary);

// A secondary buffer of `bytes` bytes (1..kMaxBufferBytes) holding PCM in
// `format` (1 or 2 channels, 8 or 16 bits, 100..100000 Hz). Starts silent,
// stopped at position 0, full volume, centre pan, at the data's own rate.
HRESULT CreateSoundBuffer(SoundDevice* device, std::uint32_t flags, std::uint32_t bytes,
                          const WaveFormat& format, SoundBuffer** buffer);
void ReleaseBuffer(SoundBuffer* buffer);

// Gives write access to `bytes` bytes from `offset`: one region, or two when
// the span runs past the end (the second from the buffer's start). The bytes
// belong to the caller until Unlock; the mixer keeps reading the rest.
HRESULT Lock(SoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes, void** first,
             std::uint32_t* firstBytes, void** second, std::uint32_t* secondBytes);
HRESULT Unlock(SoundBuffer* buffer, void* first, std::uint32_t firstBytes, void* second,
               std::uint32_t secondBytes);

// Plays from the current position, once or (DSBPLAY_LOOPING) wrapping to the
// start at the end. A one-shot that reaches its end stops at position 0.
HRESULT Play(SoundBuffer* buffer, std::uint32_t flags);
HRESULT Stop(SoundBuffer* buffer);  // keeps the position
HRESULT SetCurrentPosition(SoundBuffer* buffer, std::uint32_t byteOffset);
// The play cursor in bytes from the buffer's start; the write cursor is the
// same (the mixer reads the data directly).
HRESULT GetCurrentPosition(SoundBuffer* buffer, std::uint32_t* play, std::uint32_t* write);
HRESULT GetStatus(SoundBuffer* buffer, std::uint32_t* status);  // DSBSTATUS_* bits
HRESULT GetFrequency(SoundBuffer* buffer, std::uint32_t* hertz);
HRESULT SetVolume(SoundBuffer* buffer, std::int32_t hundredthsDb);  // -10000..0
HRESULT SetPan(SoundBuffer* buffer, std::int32_t hundredthsDb);     // -10000..10000
HRESULT SetFrequency(SoundBuffer* buffer, std::uint32_t hertz);     // 100..100000

// The simple sound call: plays PCM data once on the output and returns when
// it has ended. Opens the output itself when no device is open; does nothing
// when there is no output or the format can't be played.
void PlaySoundSync(const WaveFormat& format, const std::uint8_t* data, std::uint32_t bytes);

}  // namespace platform::audio
