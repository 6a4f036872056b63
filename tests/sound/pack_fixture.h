// Sound packs written from the tests: members laid out byte by byte, packs
// and directories in the program's directory, and the frame loop that keeps
// streams refilled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound_fixture.h"

namespace soundtest {

// One member as the converter writes it: Size, the name and its 0 byte,
// HeadSize, the 18-byte PCM record of `layout`, the samples.
std::vector<std::uint8_t> PackMember(const std::string& name, const WaveLayout& layout,
                                     const std::vector<std::int16_t>& samples);
// The same with a record and data given as bytes.
std::vector<std::uint8_t> RawPackMember(const std::string& name,
                                        const std::vector<std::uint8_t>& record,
                                        const std::vector<std::uint8_t>& data);
// The 18-byte PCM record of a layout.
std::vector<std::uint8_t> PcmRecord(const WaveLayout& layout);
// The samples as the data chunk stores them.
std::vector<std::uint8_t> SampleBytes(const WaveLayout& layout,
                                      const std::vector<std::int16_t>& samples);

// Makes a directory in the program's directory under a name made unique from
// `name` (removed with everything in it when the test ends); returns that
// name.
std::string MakeProgramDirectory(const std::string& name);
// Writes a file at `relative` (inside a directory made above).
void WriteFileAt(const std::string& relative, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadProgramFile(const std::string& relative);

// `frames` frames that differ from each other and from their neighbours, so
// any shift, gap or repeat shows in a comparison.
std::vector<std::int16_t> Pattern(int frames, int channels = 1, int seed = 1);

// A sound test that cleans up its directories too, and runs frames the way a
// streaming game does: one vertical blank, then Streaming.
class PackTest : public SoundTest {
  protected:
    void TearDown() override;
    static void StreamFrames(int frames);
};

}  // namespace soundtest
