// YM_AUDIO_CAPTURE: everything the headless host mixed, written as a 16-bit
// stereo WAVE file, so a run's sound can be checked from outside the program
// as easily as its pictures. The header is brought up to date whenever the
// output closes and when the program ends, so the file is whole after any
// normal end.
#pragma once

#include <cstdint>

namespace platform::headless {

// Creates the file when the setting asks for one (the headless window opens).
void StartCaptureFile();
// The output (re)opened at this rate. The file takes the rate of the first
// output; if a later output runs at another rate after samples were written,
// the capture stops there with a line on standard error rather than play
// the rest at the wrong speed.
void CaptureFileOutputRate(std::uint32_t rate);
// Appends mixed frames (mono frames are written to both channels).
void AppendToCaptureFile(const std::int16_t* samples, int frames, int channels);
// Writes the sizes into the header.
void FinishCaptureFile();

}  // namespace platform::headless
