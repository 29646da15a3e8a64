#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/default_init_allocator.h"

namespace glora {

// A W x H plane of one-bit pixels, top row first. Each row is RowBytes() = ceil(W / 8) bytes with
// its leftmost pixel in the high bit of its first byte, the order icon masks are stored in, so
// their rows copy straight in. The bits past the width in a row's last byte are always clear.
class BitPlane {
  public:
    BitPlane() = default;
    BitPlane(int width, int height, bool fill = false);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    std::size_t RowBytes() const { return m_rowBytes; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // False outside the plane.
    bool Get(int x, int y) const {
        if (!Contains(x, y)) return false;
        return (Row(y)[x >> 3] >> (7 - (x & 7))) & 1u;
    }
    // Clipped: a pixel outside the plane is ignored.
    void Set(int x, int y, bool on);

    // Discards the content; every new pixel is `fill`.
    void Resize(int width, int height, bool fill = false);
    // Discards the content and leaves the rows unset, for a writer that sets every row
    // (CopyRow, PackRow or ClearRow) before anything reads them.
    void ResizeForOverwrite(int width, int height);

    const std::uint8_t* Row(int y) const { return m_bits.data() + y * m_rowBytes; }

    // Sets row y from RowBytes() bytes in this plane's bit order.
    void CopyRow(int y, const std::uint8_t* bits);
    // Sets row y from Width() bytes, one a pixel, each 1 (set) or 0 (clear).
    void PackRow(int y, const std::uint8_t* values);
    void ClearRow(int y);

    friend bool operator==(const BitPlane& a, const BitPlane& b) {
        return a.m_width == b.m_width && a.m_height == b.m_height && a.m_bits == b.m_bits;
    }

  private:
    std::uint8_t* MutableRow(int y) { return m_bits.data() + y * m_rowBytes; }
    // Clears the bits past the width in row y's last byte.
    void ClearPadding(int y);

    int m_width = 0;
    int m_height = 0;
    std::size_t m_rowBytes = 0;
    std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>> m_bits;
};

}  // namespace glora
