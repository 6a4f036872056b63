// Reading a WAVE file into its format record and sample data.
#pragma once

#include <cstdint>

#include "platform/audio/wave_format.h"
#include "platform/files/load_failure.h"

namespace ymSound {

// The largest "data" chunk a WAVE file may carry; larger ones are refused
// before anything is allocated.
inline constexpr std::uint32_t kMaxWaveDataBytes = 64u * 1024u * 1024u;
// The format record: 16 bytes from the file, the extra-byte count, the extras.
inline constexpr std::uint32_t kWaveRecordBytes = 18;

// Reads the WAVE file at `path`. On success returns 0 with `wave` the format
// record (18 + extra bytes, little-endian as in the file; `headSize` its
// size) and `bytes` the "data" chunk (`size` bytes), both allocated with
// new[]: free them with FreeWave. On any failure returns 1 with all four
// outputs zero, and the reason in `why` when given. Reports nothing.
int ReadWave(const char* path, std::uint8_t** wave, std::uint32_t* headSize, std::uint8_t** bytes,
             std::uint32_t* size, platform::LoadFailure* why = nullptr);

// Frees what ReadWave returned and clears the pointers.
void FreeWave(std::uint8_t** wave, std::uint8_t** bytes);

// The fields of an 18-byte (or longer) format record.
platform::audio::WaveFormat DecodeWaveFormat(const std::uint8_t* record);

}  // namespace ymSound
