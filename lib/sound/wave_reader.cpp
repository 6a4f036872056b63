// The RIFF walk of a WAVE file. The file is untrusted: every chunk is checked
// against the file's size before it is read, sizes are limited before
// anything is allocated, and odd-sized chunks are followed by their pad byte.
// A file that is refused says why.
#include "lib/sound/wave_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/bytes.h"

namespace ymSound {
namespace {

using platform::LoadFailure;

constexpr std::uint32_t kChunkHeaderBytes = 8;
constexpr std::uint32_t kPcmRecordBytes = 16;

// The open file and the bounds every read is checked against.
struct RiffFile {
    std::FILE* file = nullptr;
    std::uint64_t fileSize = 0;
    std::uint64_t riffEnd = 0;  // end of the RIFF chunk's data, within the file
    bool cut = false;           // the RIFF chunk says it goes on past the file's end

    ~RiffFile() {
        if (file != nullptr) std::fclose(file);
    }

    // Reads exactly `n` bytes at `offset`, never past the end of the file.
    bool ReadAt(std::uint64_t offset, void* out, std::uint64_t n) const {
        if (offset > fileSize || n > fileSize - offset) return false;
        if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
        return std::fread(out, 1, static_cast<std::size_t>(n), file) == n;
    }
};

struct Chunk {
    std::uint64_t dataOffset;  // first byte after the 8-byte header
    std::uint32_t size;        // declared size, checked to lie within the file
};

// Finds the first sub-chunk `id` of the RIFF chunk. The walk steps over every
// other chunk with its pad byte; a chunk that runs past the end of the file
// ends the search. kNone when found; a whole file without the chunk is
// damaged, a cut one truncated.
LoadFailure FindChunk(const RiffFile& riff, const char id[4], Chunk* found) {
    std::uint64_t offset = 12;  // behind "RIFF", its size and the form type
    while (offset + kChunkHeaderBytes <= riff.riffEnd) {
        std::uint8_t header[kChunkHeaderBytes];
        if (!riff.ReadAt(offset, header, sizeof header)) return LoadFailure::kTruncated;
        const std::uint32_t size = platform::LoadLe32(header + 4);
        const std::uint64_t dataOffset = offset + kChunkHeaderBytes;
        if (size > riff.fileSize - dataOffset) return LoadFailure::kTruncated;
        if (std::memcmp(header, id, 4) == 0) {
            *found = Chunk{dataOffset, size};
            return LoadFailure::kNone;
        }
        offset = dataOffset + size + (size & 1u);
    }
    return riff.cut ? LoadFailure::kTruncated : LoadFailure::kDamaged;
}

LoadFailure OpenRiff(const char* path, RiffFile* riff) {
    riff->file = std::fopen(path, "rb");
    if (riff->file == nullptr) return platform::OpenFailure(errno);
    if (std::fseek(riff->file, 0, SEEK_END) != 0) return LoadFailure::kUnreadable;
    const long end = std::ftell(riff->file);
    if (end < 0) return LoadFailure::kUnreadable;
    riff->fileSize = static_cast<std::uint64_t>(end);
    std::uint8_t header[12] = {};
    const std::size_t have = riff->fileSize < sizeof header ? riff->fileSize : sizeof header;
    if (!riff->ReadAt(0, header, have)) return LoadFailure::kUnreadable;
    // Bytes that do not match the ids are another format; a file that
    // matches as far as it goes but ends inside the header is a cut one.
    if (std::memcmp(header, "RIFF", have < 4 ? have : 4) != 0 ||
        (have > 8 && std::memcmp(header + 8, "WAVE", have - 8) != 0)) {
        return LoadFailure::kUnsupported;
    }
    if (have < sizeof header) return LoadFailure::kTruncated;
    // The declared size bounds the search; a file cut short bounds it too.
    const std::uint64_t declaredEnd =
        kChunkHeaderBytes + static_cast<std::uint64_t>(platform::LoadLe32(header + 4));
    riff->riffEnd = declaredEnd < riff->fileSize ? declaredEnd : riff->fileSize;
    riff->cut = declaredEnd > riff->fileSize;
    return LoadFailure::kNone;
}

// Reads the "fmt " chunk into a new record of 18 + extra bytes.
std::uint8_t* ReadFormat(const RiffFile& riff, std::uint32_t* headSize, LoadFailure* why) {
    Chunk fmt;
    *why = FindChunk(riff, "fmt ", &fmt);
    if (*why != LoadFailure::kNone) return nullptr;
    *why = LoadFailure::kDamaged;
    if (fmt.size < kPcmRecordBytes) return nullptr;
    std::uint8_t pcm[kPcmRecordBytes];
    if (!riff.ReadAt(fmt.dataOffset, pcm, sizeof pcm)) return nullptr;
    std::uint16_t extra = 0;
    if (platform::LoadLe16(pcm) != platform::audio::WAVE_FORMAT_PCM &&
        fmt.size != kPcmRecordBytes) {
        // Other formats carry their extra-byte count, and the extras, inside
        // the chunk; a chunk of exactly 16 bytes has no extras at all. A
        // count cut off by the chunk's end is a broken file.
        std::uint8_t count[2];
        if (fmt.size < kWaveRecordBytes || !riff.ReadAt(fmt.dataOffset + 16, count, 2)) {
            return nullptr;
        }
        extra = platform::LoadLe16(count);
        if (extra > fmt.size - kWaveRecordBytes) return nullptr;
    }
    const std::uint32_t total = kWaveRecordBytes + extra;
    std::uint8_t* record = new (std::nothrow) std::uint8_t[total];
    if (record == nullptr) return nullptr;
    std::memcpy(record, pcm, sizeof pcm);
    platform::StoreLe16(record + 16, extra);
    if (extra > 0 &&
        !riff.ReadAt(fmt.dataOffset + kWaveRecordBytes, record + kWaveRecordBytes, extra)) {
        delete[] record;
        return nullptr;
    }
    *headSize = total;
    return record;
}

// Fields without which no sample can be placed or timed.
bool Plausible(const platform::audio::WaveFormat& f) {
    return f.channels != 0 && f.blockAlign != 0 && f.samplesPerSec != 0 && f.avgBytesPerSec != 0;
}

}  // namespace

platform::audio::WaveFormat DecodeWaveFormat(const std::uint8_t* record) {
    platform::audio::WaveFormat f;
    f.formatTag = platform::LoadLe16(record);
    f.channels = platform::LoadLe16(record + 2);
    f.samplesPerSec = platform::LoadLe32(record + 4);
    f.avgBytesPerSec = platform::LoadLe32(record + 8);
    f.blockAlign = platform::LoadLe16(record + 12);
    f.bitsPerSample = platform::LoadLe16(record + 14);
    f.extraSize = platform::LoadLe16(record + 16);
    return f;
}

void FreeWave(std::uint8_t** wave, std::uint8_t** bytes) {
    if (wave != nullptr) {
        delete[] * wave;
        *wave = nullptr;
    }
    if (bytes != nullptr) {
        delete[] * bytes;
        *bytes = nullptr;
    }
}

int ReadWave(const char* path, std::uint8_t** wave, std::uint32_t* headSize, std::uint8_t** bytes,
             std::uint32_t* size, LoadFailure* why) {
    LoadFailure ignored;
    if (why == nullptr) why = &ignored;
    *wave = nullptr;
    *headSize = 0;
    *bytes = nullptr;
    *size = 0;
    *why = LoadFailure::kMissing;
    if (path == nullptr) return 1;
    RiffFile riff;
    *why = OpenRiff(path, &riff);
    if (*why != LoadFailure::kNone) return 1;

    std::uint32_t recordSize = 0;
    std::uint8_t* record = ReadFormat(riff, &recordSize, why);
    if (record == nullptr) return 1;
    if (!Plausible(DecodeWaveFormat(record))) {
        delete[] record;
        *why = LoadFailure::kDamaged;
        return 1;
    }

    // "data" is searched from the start of the RIFF chunk again, so it may
    // come before or after "fmt ".
    Chunk data;
    *why = FindChunk(riff, "data", &data);
    if (*why == LoadFailure::kNone && data.size > kMaxWaveDataBytes) *why = LoadFailure::kTooLarge;
    if (*why != LoadFailure::kNone) {
        delete[] record;
        return 1;
    }
    // Never zero bytes, so an empty chunk still gets a pointer to free.
    std::uint8_t* samples = new (std::nothrow) std::uint8_t[data.size > 0 ? data.size : 1];
    if (samples == nullptr ||
        (data.size > 0 && !riff.ReadAt(data.dataOffset, samples, data.size))) {
        *why = samples == nullptr ? LoadFailure::kTooLarge : LoadFailure::kUnreadable;
        delete[] samples;
        delete[] record;
        return 1;
    }
    *wave = record;
    *headSize = recordSize;
    *bytes = samples;
    *size = data.size;
    return 0;
}

}  // namespace ymSound
