#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/raster/surface.h"

namespace glora {

// Decodes rows of four-bit palette indices (two pixels a byte, the first in the high nibble)
// into colours. Where the processor has AVX2 each index is looked up by byte shuffles, 64 pixels
// at a time; elsewhere a large image goes through a table of every byte's two pixels.
class FourBitRows {
  public:
    // `palette` (indices past the real palette black) must outlive this.
    FourBitRows(const std::array<Color, 256>& palette, std::size_t pixels);

    // One row of `width` pixels from its (width + 1) / 2 bytes at `src`; reads nothing past them.
    void Row(const std::uint8_t* src, int width, Color* dst) const;

    // The channels of the first 16 palette entries, a byte each.
    struct Channels {
        alignas(16) std::array<std::uint8_t, 16> red, green, blue;
    };

  private:
    const std::array<Color, 256>& m_palette;
    bool m_shuffles = false;
    bool m_pairs = false;
    Channels m_channels{};
    std::array<std::uint64_t, 256> m_pairTable;  // filled only when m_pairs
};

}  // namespace glora
