#include "platform/files/byte_source.h"

#include <cstring>

namespace platform {

ByteSource SourceFromBytes(const std::uint8_t* data, std::size_t size) {
    return ByteSource{nullptr, data, data != nullptr ? size : 0, 0};
}

bool SourceFromFile(std::FILE* file, ByteSource* source) {
    *source = ByteSource{};
    if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return false;
    const long end = std::ftell(file);
    if (end < 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
    *source = ByteSource{file, nullptr, static_cast<std::uint64_t>(end), 0};
    return true;
}

bool ReadSource(ByteSource& source, std::uint8_t* out, std::size_t n) {
    if (source.at > source.size || n > source.size - source.at) return false;
    // Nothing to read needs no buffer (a member of no pixels has none).
    if (n == 0) return true;
    if (source.file != nullptr) {
        // The file stands at `at` (SeekSource keeps it there). One that
        // shrank since its size was taken reads short: refused, and put back.
        if (std::fread(out, 1, n, source.file) != n) {
            std::fseek(source.file, static_cast<long>(source.at), SEEK_SET);
            return false;
        }
    } else {
        std::memcpy(out, source.bytes + source.at, n);
    }
    source.at += n;
    return true;
}

bool SeekSource(ByteSource& source, std::uint64_t offset) {
    if (offset > source.size) return false;
    if (source.file != nullptr &&
        std::fseek(source.file, static_cast<long>(offset), SEEK_SET) != 0) {
        return false;
    }
    source.at = offset;
    return true;
}

}  // namespace platform
