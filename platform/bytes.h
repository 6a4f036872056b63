// Little-endian 16-, 24- and 32-bit values at a byte pointer, the layout of
// every binary file the program reads and writes (BMP, WAVE, packs) and of
// its pixels; and a reader that walks untrusted bytes without passing their
// end. Standard library only, so the build tools can use it too.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace platform {

namespace bytes_detail {

// On a little-endian host the bytes are the value (one move); elsewhere they
// are put together lowest byte first.
template <typename T>
T LoadLe(const std::uint8_t* p) {
    T v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof v);
    } else {
        for (std::size_t i = 0; i < sizeof v; ++i) v |= static_cast<T>(T{p[i]} << (8 * i));
    }
    return v;
}

template <typename T>
void StoreLe(std::uint8_t* p, T v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
    } else {
        for (std::size_t i = 0; i < sizeof v; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

}  // namespace bytes_detail

inline std::uint16_t LoadLe16(const std::uint8_t* p) {
    return bytes_detail::LoadLe<std::uint16_t>(p);
}
inline std::uint32_t LoadLe24(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
}
inline std::uint32_t LoadLe32(const std::uint8_t* p) {
    return bytes_detail::LoadLe<std::uint32_t>(p);
}

// The stores keep the value's low 16, 24 or 32 bits.
inline void StoreLe16(std::uint8_t* p, std::uint32_t v) {
    bytes_detail::StoreLe(p, static_cast<std::uint16_t>(v));
}
inline void StoreLe24(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
}
inline void StoreLe32(std::uint8_t* p, std::uint32_t v) {
    bytes_detail::StoreLe(p, v);
}

// Appending to a file being built in memory.
inline void AppendLe16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.resize(out.size() + 2);
    StoreLe16(out.data() + out.size() - 2, v);
}
inline void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.resize(out.size() + 4);
    StoreLe32(out.data() + out.size() - 4, v);
}

// Walks a block of untrusted bytes front to back. A request for more bytes
// than are left is refused and leaves the reader where it was, so a parser
// that checks each answer can never read past the end.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The next n bytes, and steps over them; nullptr when fewer are left.
    const std::uint8_t* Take(std::size_t n) {
        if (n > bytes_.size() - at_) return nullptr;
        const std::uint8_t* p = bytes_.data() + at_;
        at_ += n;
        return p;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace platform
