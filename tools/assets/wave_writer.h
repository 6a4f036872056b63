// Writes 16-bit mono PCM samples as a RIFF WAVE file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Returns false when the file cannot be written.
bool WriteWave(const std::string& path, const std::vector<int16_t>& samples, uint32_t sampleRate);

}  // namespace assets
