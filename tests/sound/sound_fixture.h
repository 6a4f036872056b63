// Shared pieces of the sound tests: WAVE files written from the test into the
// program's directory, the headless window and device, and the capture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

struct WaveLayout {
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
};

// A canonical 44-byte-header WAVE file of the given interleaved samples
// (16-bit values; 8-bit files store value / 256 + 128).
std::vector<std::uint8_t> MakeWave(const WaveLayout& layout,
                                   const std::vector<std::int16_t>& samples);
// A chunk id for hand-made (malformed) files; their numbers are appended with
// platform/bytes.h.
void PutId(std::vector<std::uint8_t>& out, const char* id);

// Writes bytes to the program's directory under a name made unique from
// `name` (removed when the test ends) and returns that name.
std::string WriteProgramFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
std::string ProgramDirectory();
// Removes every file WriteProgramFile wrote.
void RemoveProgramFiles();

// `frames` frames of one constant value, or of a sine of `period` frames.
std::vector<std::int16_t> Constant(int frames, std::int16_t value, int channels = 1);
std::vector<std::int16_t> Sine(int frames, double period, double amplitude, int channels = 1,
                               double phase = 0.0);

// The message box line of a report.
std::string ErrorLine(const char* operationAndMessage);

// Opens the headless window, starts the sound module and empties its table
// (as screen set-up does); removes the test's files at the end.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `refreshes` vertical blanks of virtual time (the device renders).
    static void Advance(int refreshes);
    // The capture since the last Clear, and the left/right channel of it.
    static const std::vector<std::int16_t>& Captured();
    static std::vector<std::int16_t> Channel(int channel);
    static void ClearCapture();
};

}  // namespace soundtest
