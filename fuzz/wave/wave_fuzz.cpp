// Fuzz harness: the WAVE reader, through a file as the sound loader opens it.
// Besides memory errors it checks what the reader promises: a record of 18
// bytes plus its extras, taken from the file like the samples, no more data
// than the file holds, all outputs cleared and a reason given on a refusal.
// seeds: corpus/wav
// options: -max_len=65536
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/support/input_files.h"
#include "lib/sound/wave_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t* record = nullptr;
    std::uint8_t* samples = nullptr;
    std::uint32_t recordSize = 0, dataSize = 0;
    platform::LoadFailure why = platform::LoadFailure::kNone;
    const int failed = ymSound::ReadWave(fuzz::InputAsFile(data, size), &record, &recordSize,
                                         &samples, &dataSize, &why);
    if (failed != 0) {
        if (record != nullptr || samples != nullptr || recordSize != 0 || dataSize != 0) {
            fuzz::Broken("a refusal that leaves outputs set");
        }
        if (why == platform::LoadFailure::kNone) fuzz::Broken("a refusal without a reason");
        return 0;
    }
    const platform::audio::WaveFormat format = ymSound::DecodeWaveFormat(record);
    if (recordSize != ymSound::kWaveRecordBytes + format.extraSize) {
        fuzz::Broken("a record whose size is not 18 plus its extras");
    }
    if (dataSize > size || dataSize > ymSound::kMaxWaveDataBytes) {
        fuzz::Broken("more data than the file holds");
    }
    // Whatever was read comes from the file: the format's 16 bytes, the
    // extras and the samples each stand in it as they are. Searching for
    // them reads both buffers to their ends, so a short one shows too.
    const bool fromFile =
        memmem(data, size, record, 16) != nullptr &&
        memmem(data, size, record + ymSound::kWaveRecordBytes, format.extraSize) != nullptr &&
        memmem(data, size, samples, dataSize) != nullptr;
    ymSound::FreeWave(&record, &samples);
    if (!fromFile) fuzz::Broken("bytes that are not in the file");
    return 0;
}
