// The sound service's vocabulary: the wave format record, buffer flags,
// status bits and result codes, with the values a program of this kind
// expects. Defined here, for ourselves.
#pragma once

#include <cstdint>

namespace platform::audio {

// The wave format record as it sits in a WAVE file's "fmt " chunk, followed
// by the extra-byte count (the 18-byte form).
struct WaveFormat {
    std::uint16_t formatTag;
    std::uint16_t channels;
    std::uint32_t samplesPerSec;
    std::uint32_t avgBytesPerSec;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
    std::uint16_t extraSize;
};

inline constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

// Buffer description flags.
inline constexpr std::uint32_t DSBCAPS_PRIMARYBUFFER = 0x00000001;
inline constexpr std::uint32_t DSBCAPS_STATIC = 0x00000002;
inline constexpr std::uint32_t DSBCAPS_CTRLFREQUENCY = 0x00000020;
inline constexpr std::uint32_t DSBCAPS_CTRLPAN = 0x00000040;
inline constexpr std::uint32_t DSBCAPS_CTRLVOLUME = 0x00000080;
inline constexpr std::uint32_t DSBCAPS_GETCURRENTPOSITION2 = 0x00010000;
inline constexpr std::uint32_t DSBCAPS_GLOBALFOCUS = 0x00008000;

// Cooperative levels.
inline constexpr std::uint32_t DSSCL_NORMAL = 1;
inline constexpr std::uint32_t DSSCL_PRIORITY = 2;

// Play flags and status bits.
inline constexpr std::uint32_t DSBPLAY_LOOPING = 0x00000001;
inline constexpr std::uint32_t DSBSTATUS_PLAYING = 0x00000001;
inline constexpr std::uint32_t DSBSTATUS_LOOPING = 0x00000004;

// Volume and pan in hundredths of a decibel; frequency in hertz.
inline constexpr std::int32_t DSBVOLUME_MIN = -10000;
inline constexpr std::int32_t DSBVOLUME_MAX = 0;
inline constexpr std::int32_t DSBPAN_LEFT = -10000;
inline constexpr std::int32_t DSBPAN_RIGHT = 10000;
inline constexpr std::uint32_t DSBFREQUENCY_MIN = 100;
inline constexpr std::uint32_t DSBFREQUENCY_MAX = 100000;

// Result codes: 0 is success, failures are negative.
using HRESULT = std::int32_t;
inline constexpr HRESULT DS_OK = 0;
inline constexpr HRESULT DSERR_GENERIC = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT DSERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DSERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064u);
inline constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078u);
inline constexpr HRESULT DSERR_UNINITIALIZED = static_cast<HRESULT>(0x887800AAu);

}  // namespace platform::audio
