#pragma once

#include <array>
#include <cstdint>

namespace glora {

// Each byte of a one-bit row as its eight pixels in 32-bit words, the high bit first: all ones
// where the bit is set, 0 where clear. Loops over 32-bit pixels take a byte's mask in one
// 32-byte load instead of a shift and test per pixel.
struct ByteWordTable {
    std::array<std::array<std::uint32_t, 8>, 256> words;
    constexpr ByteWordTable() : words() {
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned i = 0; i < 8; ++i) words[b][i] = ((b >> (7 - i)) & 1u) ? ~0u : 0u;
    }
    const std::uint32_t* operator[](std::uint8_t byte) const { return words[byte].data(); }
};
inline constexpr ByteWordTable kByteWords;

// Each byte of a one-bit row as its eight pixels in bytes, the high bit first: 1 where the bit is
// set, 0 where clear.
struct ByteBytesTable {
    std::array<std::array<std::uint8_t, 8>, 256> bytes;
    constexpr ByteBytesTable() : bytes() {
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned i = 0; i < 8; ++i)
                bytes[b][i] = static_cast<std::uint8_t>((b >> (7 - i)) & 1u);
    }
    const std::uint8_t* operator[](std::uint8_t byte) const { return bytes[byte].data(); }
};
inline constexpr ByteBytesTable kByteBytes;

// Eight 32-bit pixels as one value: whole-register operations on AVX2, two halves elsewhere.
using Words8 = std::uint32_t __attribute__((vector_size(32)));

}  // namespace glora
