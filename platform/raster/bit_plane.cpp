#include "platform/raster/bit_plane.h"

#include <algorithm>
#include <cstring>

namespace glora {

BitPlane::BitPlane(int width, int height, bool fill) {
    Resize(width, height, fill);
}

void BitPlane::Set(int x, int y, bool on) {
    if (!Contains(x, y)) return;
    std::uint8_t& byte = MutableRow(y)[x >> 3];
    const auto bit = static_cast<std::uint8_t>(0x80u >> (x & 7));
    byte = on ? byte | bit : byte & ~bit;
}

void BitPlane::ResizeForOverwrite(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_rowBytes = (static_cast<std::size_t>(m_width) + 7) / 8;
    if (m_height == 0) m_rowBytes = 0;
    // The memory of an earlier plane is kept (decoders resize one per image).
    m_bits.clear();
    m_bits.resize(m_rowBytes * m_height);
}

void BitPlane::Resize(int width, int height, bool fill) {
    ResizeForOverwrite(width, height);
    std::fill(m_bits.begin(), m_bits.end(), fill ? std::uint8_t{0xFF} : std::uint8_t{0});
    if (fill)
        for (int y = 0; y < m_height; ++y) ClearPadding(y);
}

void BitPlane::ClearPadding(int y) {
    if (const int spare = m_width & 7; spare != 0)
        MutableRow(y)[m_rowBytes - 1] &= static_cast<std::uint8_t>(0xFF00u >> spare);
}

void BitPlane::CopyRow(int y, const std::uint8_t* bits) {
    std::memcpy(MutableRow(y), bits, m_rowBytes);
    ClearPadding(y);
}

void BitPlane::PackRow(int y, const std::uint8_t* values) {
    std::uint8_t* row = MutableRow(y);
    int x = 0;
    for (; x + 8 <= m_width; x += 8) {
        // Eight bytes of 0 or 1, the first lowest: the multiply moves byte i's bit to bit
        // 63 - i, and no two products overlap, so the top byte is the eight bits in row order.
        std::uint64_t eight = 0;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&eight, values + x, sizeof eight);
        else
            for (int i = 0; i < 8; ++i) eight |= std::uint64_t{values[x + i]} << (8 * i);
        row[x >> 3] = static_cast<std::uint8_t>((eight * 0x8040201008040201ull) >> 56);
    }
    if (x < m_width) {
        std::uint8_t last = 0;
        for (int i = 0; x + i < m_width; ++i)
            last |= static_cast<std::uint8_t>(values[x + i] << (7 - i));
        row[x >> 3] = last;
    }
}

void BitPlane::ClearRow(int y) {
    std::fill_n(MutableRow(y), m_rowBytes, std::uint8_t{0});
}

}  // namespace glora
