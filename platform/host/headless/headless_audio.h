// What the headless audio device rendered, for tests: the mixer's output at
// the virtual clock's pace, 16-bit and interleaved when stereo.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::headless {

// Samples rendered since the device opened or the capture was last cleared.
const std::vector<std::int16_t>& CapturedAudio();
void ClearCapturedAudio();
// Output rate and channel count of the device now open (0 when closed).
std::uint32_t CaptureRate();
int CaptureChannels();

}  // namespace platform::headless
